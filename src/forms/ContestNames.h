// The names of a judged contest as every written form shows them. A name of
// the rules file (the contest's, a section's) is its manager's UTF-8 text:
// shown as written, only invisible characters as \xHH (EscapedText). A
// name from a log (TName, PSect) is the log's bytes: printable ASCII kept,
// every other byte as \xHH, as the tool shows a log's bytes everywhere.
#pragma once

#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The rules' section name, else PSect whole as ShownBytes shows it (the
// section a results page is headed with is never cut).
std::string ShownSection(const jobs::TContestEntry& Entry);

// The rules' name, else TName as ShownBytes shows it.
std::string ShownContestName(const jobs::TContestResult& Result);

}  // namespace qadrix::forms
