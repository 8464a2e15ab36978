#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/DisplayTexts.h"
#include "cli/Utf8.h"

#ifndef QADRIX_VERSION
#error "QADRIX_VERSION must be defined by the build"
#endif

namespace qadrix::cli {

namespace {

constexpr std::string_view SeparatorOption = "--decimal-separator";

// The separator for the option's argument, read as UTF-8: one character of
// ISO 8859-1, else '.' (as for the user's decimal symbol).
char SeparatorFor(std::string_view Argument) {
  const auto CodePoints = Utf8CodePoints(Argument);
  return CodePoints ? DecimalSeparatorFor(*CodePoints) : '.';
}

void ChooseForm(TOptions& Options, TOutputForm Form, bool& FormChosen) {
  if (FormChosen && Options.Form != Form) throw TUsageError("choose only one of --texts, --log and --json");
  Options.Form = Form;
  FormChosen = true;
}

}  // namespace

TOptions ParseCommandLine(int ArgumentCount, const char* const* Arguments) {
  TOptions Options;
  bool FormChosen = false;
  bool OptionsEnded = false;
  std::vector<std::string> Operands;
  for (int Index = 0; Index < ArgumentCount; ++Index) {
    const std::string_view Argument = Arguments[Index];
    if (OptionsEnded || Argument == "-" || Argument.empty() || Argument[0] != '-') {
      Operands.emplace_back(Argument);
    } else if (Argument == "--") {
      OptionsEnded = true;
    } else if (Argument == "--help" || Argument == "-h") {
      Options.Action = TAction::ShowHelp;
      return Options;
    } else if (Argument == "--version") {
      Options.Action = TAction::ShowVersion;
      return Options;
    } else if (Argument == "--texts") {
      ChooseForm(Options, TOutputForm::Texts, FormChosen);
    } else if (Argument == "--log") {
      ChooseForm(Options, TOutputForm::Log, FormChosen);
    } else if (Argument == "--json") {
      ChooseForm(Options, TOutputForm::Json, FormChosen);
    } else if (Argument == SeparatorOption) {
      if (Index + 1 == ArgumentCount) throw TUsageError("option '--decimal-separator' needs an argument");
      Options.DecimalSeparator = SeparatorFor(Arguments[++Index]);
    } else if (Argument.substr(0, SeparatorOption.size() + 1) == std::string(SeparatorOption) + "=") {
      Options.DecimalSeparator = SeparatorFor(Argument.substr(SeparatorOption.size() + 1));
    } else {
      throw TUsageError("unknown option '" + std::string(Argument) + "'");
    }
  }
  const bool StandardInputNamed = std::find(Operands.begin(), Operands.end(), "-") != Operands.end();
  if (Operands.size() == 2 && !StandardInputNamed) {
    Options.FromStandardInput = false;
    Options.TextA = Operands[0];
    Options.TextB = Operands[1];
  } else if (!(Operands.empty() || (Operands.size() == 1 && Operands[0] == "-"))) {
    throw TUsageError("expected two locators, or '-' for pairs on standard input, not " +
                      std::to_string(Operands.size()) + (Operands.size() == 1 ? " argument" : " arguments"));
  }
  return Options;
}

std::string HelpText() {
  return R"(Usage: qadrix-cli [OPTION]... LOCATOR_A LOCATOR_B
  or:  qadrix-cli [OPTION]... [-]
Distance and azimuths between the centres of two Maidenhead locators
(2, 4, 6 or 8 characters, such as JO65FR) on three earth models: the WGS 84
ellipsoid, the International Ellipsoid of 1924 and a sphere of 111.2 km per
degree with the contest rule of commenced kilometres.

With two locators, the three models are written one a line, as the Qadrix
window shows them, with the full distance in brackets. With '-' or no
locators, pairs are read from standard input, one pair a line (two locators
separated by blanks or a comma; CR LF line ends are accepted), and one line
is written for each line read; the three models then share that line,
separated by " | ", after the two locators.

Output forms:
      --texts      the eleven texts of the window, separated by tabs: WGS 84
                   distance, azimuth A->B, azimuth B->A and full distance;
                   International 1924 distance and full distance; spheric
                   distance, contest distance, azimuth A->B, azimuth B->A and
                   full distance
      --log        the 150-character line that "Qadrix.txt" gets for the pair,
                   ending with LF instead of the file's CR LF
      --json       the record as one JSON object: LocatorA, LocatorB, the
                   eleven numbers (LatA, LonA, LatB, LonB, DistanceWGS84,
                   AzimuthABWGS84, AzimuthBAWGS84, DistanceIE1924,
                   DistanceSpheric, AzimuthABSpheric, AzimuthBASpheric) as
                   strings of 21 significant digits, which keep the 80-bit
                   values whole, and CommencedKm as an integer

Options:
      --decimal-separator C   the decimal separator of the full distances and
                   the log line (default '.'; the JSON numbers always use
                   '.'); anything but one character of ISO 8859-1 gives '.'
  -h, --help       show this help and exit
      --version    show the version and exit

Output is UTF-8. Distances are in kilometres, azimuths in degrees.

A line that cannot be calculated (an invalid locator, or a model whose
arithmetic faults, as for nearly antipodal points) gives a line beginning
with "error: " (in the JSON form an object with "Error") that tells why, and
the run goes on; for a pair given as arguments the message goes to standard
error.

Exit status: 0 when every pair was calculated, 1 when some could not be,
2 for a wrong command line or when reading or writing failed.
)";
}

std::string VersionText() {
  return std::string(ProgramName) + " (Qadrix) " + QADRIX_VERSION + "\n";
}

}  // namespace qadrix::cli
