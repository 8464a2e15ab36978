// qadrix-cli edi: checks EDI contest logs against the rule for QSO points
// and writes a corrected log on request.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qadrix::cli {

struct TEdiOptions {
  std::vector<std::string> Files;  // the logs to check; "-": standard input
  bool Json = false;               // one JSON object a file, in place of the report
  std::string FixOutput;           // --fix OUT: the corrected log (one input file); empty: none; "-": standard output
  unsigned Threads = 0;  // 0: one for each processor
};

// Checks each file, the report (or JSON) to Out, a file that cannot be read
// to Err. Exit status: 0 when every claim of every file agrees with the
// rule, 1 when something differs, 2 when a file cannot be read or the
// corrected log cannot be written. Out throws when it cannot be written
// (TDescriptorStreamBuffer).
int RunEdiCommand(const TEdiOptions& Options, std::ostream& Out, std::ostream& Err);

}  // namespace qadrix::cli
