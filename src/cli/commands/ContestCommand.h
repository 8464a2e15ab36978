// qadrix-cli contest: judges a whole contest, every log cross-checked
// against the others, and writes the results.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace qadrix::cli {

struct TContestCommandOptions {
  std::vector<std::string> Logs;       // EDI files or folders of them
  std::vector<std::string> Checklogs;  // --checklog
  std::optional<std::string> RulesFile;  // --rules
  std::optional<int> ToleranceMinutes;   // --tolerance
  std::optional<std::string> ReceivedFile;  // --received
  bool Json = false;
  std::optional<std::string> OutputFolder;  // -o: the result files, besides the results
  std::optional<std::string> NotesFile;     // --notes: the messages and the entries' logs, for the manager
  unsigned Threads = 0;  // 0: one for each processor
  // Standard error is a terminal: with -o, the pages written shown as they
  // go, and the messages about the logs counted there and written into the
  // notes (--notes FILE, else NotesBesideFolder).
  bool ErrorIsTerminal = false;
};

// Judges the contest; the results (or JSON) to Out, the messages about the
// logs to Err (or their count, see ErrorIsTerminal); with OutputFolder also
// the result files there (forms/ContestOutput.h); with NotesFile the
// notes (ContestNotes.h). Exit status: 0 when every log was judged or left
// out only for a band the rules do not have, 2 when a log could not be read
// (the others are judged), the rules file is wrong, no log can be judged, a
// file cannot be written, or memory runs out.
int RunContestCommand(const TContestCommandOptions& Options, std::ostream& Out, std::ostream& Err);

}  // namespace qadrix::cli
