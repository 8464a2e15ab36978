#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/Utf8.h"

#ifndef QADRIX_VERSION
#error "QADRIX_VERSION must be defined by the build"
#endif

namespace qadrix::cli {

namespace {

constexpr std::string_view SeparatorOption = "--decimal-separator";

// A character that cannot be taken for part of a number or of the output's
// layout: ISO 8859-1 punctuation and symbols, but not a sign. Letters would
// read as the exponent's "E" of a full value or as words; digits, blanks and
// control characters break the fixed-width log line and the tab-separated
// texts, and a sign would read as one.
bool IsSeparatorCharacter(char32_t Character) {
  if (Character < 0x80) {
    const bool Punctuation = Character > 0x20 && Character < 0x7F && !(Character >= '0' && Character <= '9') &&
                             !(Character >= 'A' && Character <= 'Z') && !(Character >= 'a' && Character <= 'z');
    return Punctuation && Character != '+' && Character != '-';
  }
  // Above ASCII: the punctuation and symbols from U+00A1 to U+00BF, without the
  // soft hyphen, the plus-minus sign, the ordinal letters, micro and the
  // superscript digits and fractions; and the multiplication and division signs.
  constexpr std::u32string_view Refused = U"\u00AA\u00AD\u00B1\u00B2\u00B3\u00B5\u00B9\u00BA\u00BC\u00BD\u00BE";
  if (Character >= 0xA1 && Character <= 0xBF) return Refused.find(Character) == std::u32string_view::npos;
  return Character == 0xD7 || Character == 0xF7;
}

// The separator for the option's argument, read as UTF-8.
char SeparatorFor(std::string_view Argument) {
  const auto CodePoints = Utf8CodePoints(Argument);
  if (!CodePoints || CodePoints->size() != 1 || !IsSeparatorCharacter((*CodePoints)[0]))
    throw TUsageError("option '--decimal-separator' needs one punctuation character of ISO 8859-1 such as '.', "
                      "',' or '\u00B7' (no letter, digit, sign, blank or control character), not '" +
                      std::string(Argument) + "'");
  return static_cast<char>((*CodePoints)[0]);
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
  if (StandardInputNamed && Operands.size() > 1)
    throw TUsageError("'-' reads the pairs from standard input and stands alone; give either two locators or '-'");
  if (Operands.size() == 2) {
    Options.FromStandardInput = false;
    Options.TextA = Operands[0];
    Options.TextB = Operands[1];
  } else if (!(Operands.empty() || StandardInputNamed)) {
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
separated by blanks or a comma; LF, CR LF or CR ends a line; a line may
hold at most 4096 bytes), and one line is written for each line read, as
soon as it is calculated; the three models then share that line, separated
by " | ", after the two locators. A blank line gives an empty line.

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
                   '.'): one punctuation character of ISO 8859-1 such as ','
                   or '·', not a letter, digit, sign or blank
  -h, --help       show this help and exit
      --version    show the version and exit

Output is UTF-8. Distances are in kilometres, azimuths in degrees.

A line that cannot be calculated (an invalid locator, a line too long, or a
model whose arithmetic faults, as for nearly antipodal points) gives a line
beginning with "error: " (in the JSON form an object with "Error") that
tells why, and the run goes on; for a pair given as arguments the message
goes to standard error. Bytes of the input that are not UTF-8, control
characters and backslashes are repeated in messages as \xHH and \\.
Where Vincenty's method does not converge (nearly antipodal points), the
summary says so in words for WGS 84; the log line and the JSON record hold
its marker -1, the texts show 0 as the window does.

Exit status: 0 when every pair was calculated, 1 when some could not be,
2 for a wrong command line or when reading or writing failed.
)";
}

std::string VersionText() {
  return std::string(ProgramName) + " (Qadrix) " + QADRIX_VERSION + "\n";
}

}  // namespace qadrix::cli
