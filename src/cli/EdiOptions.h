// What `qadrix-cli edi` was asked to do: check EDI contest logs, or write a
// corrected copy of one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qadrix::cli {

struct TEdiOptions {
  std::vector<std::string> Files;        // the logs, as given; exactly one with FixOutput
  bool Json = false;                     // one JSON object per file instead of the report
  std::optional<std::string> FixOutput;  // --fix OUT: where the corrected log goes
};

}  // namespace qadrix::cli
