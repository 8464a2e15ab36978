// Runs qadrix-cli as a process with given arguments and standard input.
#pragma once

#include <string>
#include <vector>

namespace qadrix::cli::testing {

struct TToolRun {
  int ExitStatus = -1;  // -1 when the tool did not exit normally
  std::string Out;      // standard output (empty when sent to OutputPath)
  std::string Err;      // standard error
};

// Standard output goes to OutputPath when it is given (e.g. "/dev/full").
TToolRun RunTool(const std::vector<std::string>& Arguments, const std::string& Input = "",
                 const char* OutputPath = nullptr);

}  // namespace qadrix::cli::testing
