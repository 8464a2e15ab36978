// The manager's notes of a judged contest (--notes FILE): every message
// about the logs as standard error shows it, then the log each entry came
// from. Paths and the reader's warnings belong to the manager alone, never
// to the result files a society publishes.
//
//   qadrix-cli: logs/oz1def.edi: warning: line 2: ...
//
//   The entries' logs:
//   S50AAA, 144 MHz: logs/s50aaa.edi
#pragma once

#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::cli {

std::string ContestNotesText(const jobs::TContestResult& Ranked);

// "347 warnings and 2 other messages about the logs"; "1 message about the
// logs" without warnings.
std::string MessageCountText(const jobs::TContestResult& Ranked);

// Where the notes go when -o DIR is given on a terminal without --notes:
// beside DIR, never inside it, "results.notes.txt" for "results/" (for "."
// or "..", beside the folder they name, by its absolute path).
std::string NotesBesideFolder(const std::string& Folder);

}  // namespace qadrix::cli
