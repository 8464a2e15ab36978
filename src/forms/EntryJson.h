// The entries made and written as one JSON object, for the faces that hand
// a result to a program (the C library, the Python module):
//   {"Entries": [{"File", "Call", "Band", "Locator", "Records", "Qsos",
//     "Multiplier", "Points", "Locators", "Exchanges", "Dxccs", "Score",
//     "Odx": {"Call", "Locator", "Km"} or null}, ...],
//    "Warnings": [...], "Notes": [...], "AllScore": true or false}
// Texts that hold a log's bytes are shown as ShownBytes shows them.
#pragma once

#include <string>
#include <vector>

#include "jobs/EntryJob.h"

namespace qadrix::forms {

// Result's entries, each with the path it was written to (Paths, in the
// order of the entries).
std::string EntryJson(const jobs::TEntryResult& Result, const std::vector<std::string>& Paths);

}  // namespace qadrix::forms
