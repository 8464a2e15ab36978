// The options and operands of qadrix-cli.
#pragma once

#include <stdexcept>
#include <string>

#include "cli/OutputForms.h"

namespace qadrix::cli {

inline constexpr const char* ProgramName = "qadrix-cli";

enum class TAction { Calculate, ShowHelp, ShowVersion };

struct TOptions {
  TAction Action = TAction::Calculate;
  TOutputForm Form = TOutputForm::Summary;
  char DecimalSeparator = '.';  // ISO 8859-1 byte
  bool FromStandardInput = true;  // no pair, or "-"
  std::string TextA;  // the pair given as operands, bytes as given
  std::string TextB;
};

// A command line that cannot be followed: unknown option, missing option
// argument, two output forms, a wrong count of operands. Exit status 2.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Options may stand anywhere
// before "--"; --help and --version win over everything after them.
TOptions ParseCommandLine(int ArgumentCount, const char* const* Arguments);

std::string HelpText();
std::string VersionText();

}  // namespace qadrix::cli
