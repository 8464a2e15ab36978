// index.html: the results per band and section, each entry a row of class
// "entry" whose call links to its page (entries/STEM.html), then the notes
// on the logs (warnings, logs left out).
#pragma once

#include <string>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// Stems: the entries' file stems (EntryFileStems), in the order of the
// entries.
std::string ResultsPage(const jobs::TContestResult& Result, const std::vector<std::string>& Stems);

}  // namespace qadrix::forms
