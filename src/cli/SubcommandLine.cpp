#include "cli/SubcommandLine.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/AdifCommand.h"
#include "cli/CommandLine.h"
#include "cli/EdiCommand.h"
#include "cli/LocatorProblem.h"
#include "cli/ShownBytes.h"
#include "cli/SubcommandStatus.h"

namespace qadrix::cli {

namespace {

constexpr const char* EdiHelp = R"(Usage: qadrix-cli edi [--json] FILE...
       qadrix-cli edi --fix OUT FILE
Checks EDI (REG1TEST) contest logs against the IARU Region 1 rule for QSO
points: one point per commenced kilometre on the sphere of 111.2 km per
degree from PWWLo to the QSO's locator, times the band multiplier of CQSOs;
0 for a duplicate, a call ERROR, or a locator that is missing or has 4
characters; 1 in PWWLo's own square. The report lists the QSOs whose claim
differs, then the totals, the best DX and warnings on the format.

  --json       one JSON object per file (one a line) in place of the report
  --fix OUT    also write the corrected log of the one FILE to OUT: only
               the QSO points that differ, CQSOP, CToSc (when it was the
               plain sum of the QSO points) and CODXC change; OUT is written
               whole or not at all and never over FILE
  -h, --help   show this help and exit

Exit status: 0 when every claim agrees with the rule, 1 when something
differs, 2 when a file cannot be read or written or the command line is wrong.
)";

constexpr const char* AdifHelp = R"(Usage: qadrix-cli adif [OPTION]... FILE
Writes the ADI log FILE again with DISTANCE (km) filled in for each record
that has GRIDSQUARE and MY_GRIDSQUARE. Every other byte stays as it was;
locators longer than 8 characters count with their first 8. A summary
(records, filled, kept, skipped with reasons) goes to standard error.

  --model MODEL      wgs84 (the default), sphere (111.2 km per degree) or
                     ie1924 (International 1924, great ellipse)
  --decimals N       decimals of the distance, 0 to 9 (default 1)
  --overwrite        replace an existing DISTANCE (kept by default)
  --my-locator LOC   own locator for records without MY_GRIDSQUARE
  -o, --output OUT   write to OUT (whole or not at all, never over FILE)
                     instead of standard output
  -h, --help         show this help and exit

Exit status: 0 when every record with locators has a distance, 1 when some
could not get one (invalid locator, no own locator, no convergence), 2 when
the log cannot be read or written or the command line is wrong.
)";

// The arguments of a subcommand: options with a value ("--fix OUT" or
// "--fix=OUT"), switches, and operands.
class TArguments {
 public:
  TArguments(int Count, const char* const* Values) : Values_(Values, Values + Count) {}

  // Calls OnOption(Name, Value) for each option; Takes(Name) says whether it
  // needs a value. Returns the operands.
  std::vector<std::string> Walk(const std::function<bool(std::string_view)>& Takes,
                                const std::function<void(std::string_view, const std::string&)>& OnOption) {
    std::vector<std::string> Operands;
    bool OptionsEnded = false;
    for (std::size_t Index = 0; Index < Values_.size(); ++Index) {
      const std::string_view Argument = Values_[Index];
      if (OptionsEnded || Argument == "-" || Argument.size() < 2 || Argument[0] != '-') {
        Operands.emplace_back(Argument);
        continue;
      }
      if (Argument == "--") {
        OptionsEnded = true;
        continue;
      }
      const std::size_t Equals = Argument.find('=');
      const std::string_view Name = Argument.substr(0, Equals);
      if (!Takes(Name)) {
        if (Equals != std::string_view::npos) throw TUsageError("option '" + std::string(Name) + "' takes no value");
        OnOption(Name, "");
      } else if (Equals != std::string_view::npos) {
        OnOption(Name, std::string(Argument.substr(Equals + 1)));
      } else if (Index + 1 < Values_.size()) {
        OnOption(Name, Values_[++Index]);
      } else {
        throw TUsageError("option '" + std::string(Name) + "' needs a value");
      }
    }
    return Operands;
  }

 private:
  std::vector<std::string> Values_;
};

[[noreturn]] void UnknownOption(std::string_view Name) {
  throw TUsageError("unknown option '" + ShownBytes(Name) + "'");
}

struct THelpRequest {};

TEdiOptions ParseEdiArguments(int Count, const char* const* Values) {
  TEdiOptions Options;
  Options.Files = TArguments(Count, Values).Walk(
      [](std::string_view Name) { return Name == "--fix"; },
      [&Options](std::string_view Name, const std::string& Value) {
        if (Name == "--help" || Name == "-h") throw THelpRequest{};
        if (Name == "--json") {
          Options.Json = true;
        } else if (Name == "--fix") {
          if (Value.empty()) throw TUsageError("option '--fix' needs a file name");
          Options.FixOutput = Value;
        } else {
          UnknownOption(Name);
        }
      });
  if (Options.Files.empty()) throw TUsageError("edi: name at least one EDI log");
  if (!Options.FixOutput.empty() && Options.Files.size() != 1)
    throw TUsageError("edi --fix corrects one log: name one FILE, not " + std::to_string(Options.Files.size()));
  return Options;
}

TEarthModel ModelNamed(const std::string& Name) {
  if (Name == "wgs84") return TEarthModel::Wgs84;
  if (Name == "sphere") return TEarthModel::Spheric;
  if (Name == "ie1924") return TEarthModel::Ie1924;
  throw TUsageError("adif: --model is wgs84, sphere or ie1924, not '" + ShownBytes(Name) + "'");
}

int DecimalsNamed(const std::string& Text) {
  if (Text.size() != 1 || Text[0] < '0' || Text[0] > '9')
    throw TUsageError("adif: --decimals is a number from 0 to 9, not '" + ShownBytes(Text) + "'");
  return Text[0] - '0';
}

std::string OwnLocatorNamed(const std::string& Text) {
  std::string Locator = Text;
  for (char& Character : Locator)
    if (Character >= 'a' && Character <= 'z') Character = static_cast<char>(Character - 32);
  const std::string Problem = LocatorProblem(Locator);
  if (!Problem.empty()) throw TUsageError("adif: --my-locator '" + ShownBytes(Text) + "' is invalid: " + Problem);
  return Locator;
}

TAdifOptions ParseAdifArguments(int Count, const char* const* Values) {
  TAdifOptions Options;
  const std::vector<std::string> Files = TArguments(Count, Values).Walk(
      [](std::string_view Name) {
        return Name == "--model" || Name == "--decimals" || Name == "--my-locator" || Name == "--output" ||
               Name == "-o";
      },
      [&Options](std::string_view Name, const std::string& Value) {
        if (Name == "--help" || Name == "-h") throw THelpRequest{};
        if (Name == "--model") {
          Options.Fill.Model = ModelNamed(Value);
        } else if (Name == "--decimals") {
          Options.Fill.Decimals = DecimalsNamed(Value);
        } else if (Name == "--overwrite") {
          Options.Fill.Overwrite = true;
        } else if (Name == "--my-locator") {
          Options.Fill.OwnLocator = OwnLocatorNamed(Value);
        } else if (Name == "--output" || Name == "-o") {
          if (Value.empty()) throw TUsageError("option '--output' needs a file name");
          Options.OutputFile = Value;
        } else {
          UnknownOption(Name);
        }
      });
  if (Files.size() != 1)
    throw TUsageError("adif: name one ADI log, not " + std::to_string(Files.size()) + " files");
  Options.File = Files[0];
  return Options;
}

}  // namespace

std::optional<int> RunSubcommand(int ArgumentCount, const char* const* Arguments, std::ostream& Out,
                                 std::ostream& Err) {
  if (ArgumentCount < 2) return std::nullopt;
  const std::string_view Name = Arguments[1];
  if (Name != "edi" && Name != "adif") return std::nullopt;
  const bool Edi = Name == "edi";
  try {
    return Edi ? RunEdiCommand(ParseEdiArguments(ArgumentCount - 2, Arguments + 2), Out, Err)
               : RunAdifCommand(ParseAdifArguments(ArgumentCount - 2, Arguments + 2), Out, Err);
  } catch (const THelpRequest&) {
    Out << (Edi ? EdiHelp : AdifHelp) << std::flush;
    return Out ? ExitAllAgree : ExitTrouble;
  } catch (const TUsageError& Error) {
    Err << ProgramName << ": " << Error.what() << "\nTry '" << ProgramName << " " << Name
        << " --help' for more information.\n";
    return ExitTrouble;
  }
}

}  // namespace qadrix::cli
