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
  unsigned Threads = 0;  // 0: one for each processor
  bool ProgressOnTerminal = false;  // standard error is a terminal: show the pages written
};

// Judges the contest; the results (or JSON) to Out, the messages about the
// logs to Err; with OutputFolder also the result files there
// (forms/ContestOutput.h). Exit status: 0 when every log was judged, 2
// when a log was left out (the others are judged), the rules file is wrong,
// no log can be read, a result file cannot be written, or memory runs out.
int RunContestCommand(const TContestCommandOptions& Options, std::ostream& Out, std::ostream& Err);

}  // namespace qadrix::cli
