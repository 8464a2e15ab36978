#include "cli/args/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cli/args/AdifCommandLine.h"
#include "cli/args/CommandSuggestion.h"
#include "cli/args/ContestCommandLine.h"
#include "cli/args/DecimalSeparatorOption.h"
#include "cli/args/EdiCommandLine.h"
#include "cli/args/HelpFormatter.h"
#include "cli/args/MapCommandLine.h"
#include "cli/args/PlaceCommandLines.h"
#include "cli/pairs/StreamIo.h"
#include "calc/LocatorProblem.h"
#include "text/AsciiCase.h"

#ifndef QADRIX_VERSION
#error "QADRIX_VERSION must be defined by the build"
#endif

namespace qadrix::cli {

namespace {

const std::vector<std::string> PairUsage = {
    "[OPTION]... LOCATOR_A LOCATOR_B",
    "[OPTION]... [-]",
    "COMMAND [OPTION]... FILE...",
};

const std::string PairDescription =
    "Distance and azimuths between the centres of two Maidenhead locators (2, 4, 6 or 8 characters, such as "
    "JO65FR) on three earth models: the WGS 84 ellipsoid, the International Ellipsoid of 1924 and a sphere of "
    "111.2 km per degree with the contest rule of commenced kilometres. Case does not matter: jo65fr and JO65fr "
    "are JO65FR, and what is shown or logged holds the capitals.\n"
    "\n"
    "With two locators, the three models are written one a line, as the Qadrix window shows them, with the "
    "full distance in brackets. With '-' or no locators, pairs are read from standard input, one pair a line "
    "(two locators separated by blanks or a comma; LF, CR LF or CR ends a line; a line may hold at most " +
    std::to_string(TCappedLineReader::MaxLineBytes) +
    " bytes), and one line is written for each line read, as soon as it is calculated; the three models then "
    "share that line, separated by \" | \", after the two locators. A blank line gives an empty line. "
    "Options may stand anywhere before '--'; every word after it is a locator.\n"
    "\n"
    "The long path is the other way round the earth along the same great circle or great ellipse, for a beam "
    "turned by 180 degrees. On the sphere it is 40032 km less the short path, with each azimuth turned by 180 "
    "degrees; on International 1924 it is the perimeter of the great ellipse (the plane through the centre of "
    "the earth and both points) less the short path. Exact antipodes have two equal ways: 20016 km on the "
    "sphere, half the meridian (20004.577 km) on International 1924. Identical points give once round: 40032 km "
    "in any direction on the sphere (the azimuths' marker -1 in JSON), the meridian (40009.153 km) on "
    "International 1924. WGS 84 has no long path: a geodesic on the ellipsoid does not close on itself, so "
    "there is no rest of the way round to measure.";

constexpr const char* PairFooter =
    "Output is UTF-8. Distances are in kilometres, azimuths in degrees.\n"
    "\n"
    "A line that cannot be calculated (an invalid locator, a line too long, or a model whose arithmetic "
    "faults, as for nearly antipodal points) gives a line beginning with \"error: \" (in the JSON form an "
    "object with \"Error\") that tells why, and the run goes on; for a pair given as arguments the message "
    "goes to standard error. Bytes of the input that are not UTF-8, control characters and backslashes are "
    "repeated in messages as \\xHH and \\\\. Where Vincenty's method does not converge (nearly antipodal "
    "points), the summary says so in words for WGS 84; the log line and the JSON record hold its marker -1, "
    "the texts show 0 as the window does.\n"
    "\n"
    "Exit status: 0 when every pair was calculated, 1 when some could not be, 2 for a wrong command line or "
    "when reading or writing failed.";

// The choices of the summary go with the summary only: the other forms are
// stored formats, in kilometres. The JSON record always has the long path,
// so --long-path beside --json asks for what it holds anyway.
void CheckSummaryChoices(const TOptions& Options) {
  if (Options.Form == TOutputForm::Summary) return;
  if (Options.LongPath && Options.Form != TOutputForm::Json)
    throw TUsageError("--long-path goes with the summary and --json only; --texts and --log have no long path");
  if (Options.Unit != TDistanceUnit::Kilometres)
    throw TUsageError("--unit goes with the summary only; --texts, --log and --json are in kilometres");
}

// The separator as the ISO 8859-1 byte that CLI11 stores in a char.
const CLI::Validator DecimalSeparatorByte(
    [](std::string& Text) {
      Text = std::string(1, DecimalSeparatorOption(Text));
      return std::string();
    },
    "");

void AddPairOptions(CLI::App& Main, TOptions& Options) {
  const struct {
    const char* Name;
    TOutputForm Form;
    const char* Description;
  } Forms[] = {
      {"--texts", TOutputForm::Texts,
       "the eleven texts of the window, separated by tabs: WGS 84 distance, azimuth A->B, azimuth B->A and full "
       "distance; International 1924 distance and full distance; spheric distance, contest distance, azimuth "
       "A->B, azimuth B->A and full distance"},
      {"--log", TOutputForm::Log,
       "the 150-character line that \"Qadrix.txt\" gets for the pair, ending with LF instead of the file's CR LF"},
      {"--json", TOutputForm::Json,
       "the record as one JSON object: LocatorA, LocatorB, the eleven numbers (LatA, LonA, LatB, LonB, "
       "DistanceWGS84, AzimuthABWGS84, AzimuthBAWGS84, DistanceIE1924, DistanceSpheric, AzimuthABSpheric, "
       "AzimuthBASpheric) as strings of 21 significant digits, which keep the 80-bit values whole, "
       "CommencedKm as an integer, and the long path as four more such strings: DistanceSphericLongPath, "
       "AzimuthABSphericLongPath, AzimuthBASphericLongPath and DistanceIE1924LongPath"},
  };
  std::vector<CLI::Option*> FormOptions;
  for (const auto& Form : Forms) {
    CLI::Option* Option =
        Main.add_flag_callback(Form.Name, [&Options, Form = Form.Form] { Options.Form = Form; }, Form.Description)
            ->group("Output forms")
            ->trigger_on_parse();
    for (CLI::Option* Other : FormOptions) Option->excludes(Other);
    FormOptions.push_back(Option);
  }
  Main.add_flag("--long-path", Options.LongPath,
                "add the long path to the summary: the other way round the earth, on the sphere (40032 km less the "
                "short path, each azimuth turned by 180 degrees) and on International 1924 (the perimeter of the "
                "great ellipse less the short path); --json always holds it, and is the same with this option")
      ->group("Summary")
      ->trigger_on_parse();
  const std::map<std::string, TDistanceUnit> Units = {
      {"km", TDistanceUnit::Kilometres}, {"mi", TDistanceUnit::StatuteMiles}, {"nmi", TDistanceUnit::NauticalMiles}};
  Main.add_option("--unit", Options.Unit,
                  "the unit of the summary's distances: km (the default), mi (statute miles of 1609.344 m) or nmi "
                  "(nautical miles of 1852 m); the contest distance stays in commenced kilometres. In km the summary "
                  "shows the window's texts, which give identical locators a spheric full distance of -1 km, the "
                  "marker of no result; in mi and nmi that distance shows as 0")
      ->option_text("UNIT")
      ->group("Summary")
      ->transform(RefusedWith(CLI::CheckedTransformer(Units), "option '--unit' takes km, mi or nmi"))
      ->trigger_on_parse();
  Main.add_option("--decimal-separator", Options.DecimalSeparator,
                  "the decimal separator of the full distances and the log line (default '.'; the JSON numbers "
                  "always use '.'): one character of ISO 8859-1 that is not a letter, digit, blank, sign or "
                  "control character, such as ',' or '\u00B7'")
      ->option_text("C")
      ->transform(DecimalSeparatorByte)
      ->trigger_on_parse();
  AddThreadsOption(Main, Options.Threads, "calculate the pairs read from standard input",
                   "; the answers keep the order of the input");
}

// --version, in the main command and in each command alike.
void AddVersionFlag(CLI::App& Command) {
  Command.set_version_flag("--version", VersionText(), "show the version and exit")->trigger_on_parse();
}

bool IsCommandName(const CLI::App& Main, const std::string& Word) {
  const auto Subcommands = Main.get_subcommands({});
  return std::any_of(Subcommands.begin(), Subcommands.end(),
                     [&Word](const CLI::App* Subcommand) { return Subcommand->get_name() == Word; });
}

std::string NotFirstMessage(const std::string& Command) {
  return "'" + Command + "' must be the first argument, and no locator or option of the pair form goes with it";
}

// A first word that is no locator but a mistyped command ("edj log.edi")
// is refused with the command it is near, not read as a pair.
void RefuseMistypedCommand(const CLI::App& Main, const std::vector<std::string>& Operands) {
  if (Operands.empty() || Operands.front() == "-" || LocatorProblem(AsciiCapitals(Operands.front())).empty()) return;
  // A command's name after "--" is an operand.
  if (IsCommandName(Main, Operands.front()))
    throw TUsageError(NotFirstMessage(Operands.front()), std::string(ProgramName) + " " + Operands.front());
  std::vector<std::string> Names;
  for (const CLI::App* Subcommand : Main.get_subcommands({})) Names.push_back(Subcommand->get_name());
  if (const std::optional<std::string> Command = NearestCommand(Operands.front(), Names))
    throw TUsageError("'" + Operands.front() + "' is neither a locator nor a command; did you mean '" + *Command +
                      "'?");
}

void ReadPairOperands(const std::vector<std::string>& Operands, TOptions& Options) {
  const bool StandardInputNamed = std::find(Operands.begin(), Operands.end(), "-") != Operands.end();
  if (Operands.empty() || (Operands.size() == 1 && StandardInputNamed)) return;
  if (StandardInputNamed)
    throw TUsageError("'-' reads pairs from standard input and takes no locator; give two locators or '-' alone");
  if (Operands.size() != 2)
    throw TUsageError("expected two locators, or '-' for pairs on standard input, not " +
                      std::to_string(Operands.size()) + (Operands.size() == 1 ? " argument" : " arguments"));
  Options.FromStandardInput = false;
  Options.TextA = Operands[0];
  Options.TextB = Operands[1];
}

bool AnyOptionGiven(const CLI::App& Command) {
  const auto Options = Command.get_options();
  return std::any_of(Options.begin(), Options.end(),
                     [](const CLI::Option* Option) { return Option->nonpositional() && Option->count() > 0; });
}

// The subcommand read, if any.
const CLI::App* ChosenSubcommand(const CLI::App& Main) {
  const auto Chosen = Main.get_subcommands([](const CLI::App* Subcommand) { return Subcommand->parsed(); });
  return Chosen.empty() ? nullptr : Chosen.front();
}

// The pair form's operands, or nothing of the pair form beside a subcommand.
void CheckMainWords(const CLI::App& Main, const std::vector<std::string>& Operands, TOptions& Options) {
  const CLI::App* Subcommand = ChosenSubcommand(Main);
  if (!Subcommand) {
    CheckSummaryChoices(Options);
    RefuseMistypedCommand(Main, Operands);
    return ReadPairOperands(Operands, Options);
  }
  if (!Operands.empty() || AnyOptionGiven(Main)) throw TUsageError(NotFirstMessage(Subcommand->get_name()));
}

// The command being read when the parse stopped.
const CLI::App& CurrentCommand(const CLI::App& Main) {
  const CLI::App* Subcommand = ChosenSubcommand(Main);
  return Subcommand ? *Subcommand : Main;
}

// The first word that Command took for an option it does not know.
std::optional<std::string> UnknownOption(const CLI::App& Command) {
  for (const std::string& Word : Command.remaining())
    if (Word != "--") return Word;
  return std::nullopt;
}

// An unknown option read before the parse stopped, in the main command or
// the subcommand.
void RefuseUnknownOption(const CLI::App& Main) {
  std::optional<std::string> Unknown = UnknownOption(Main);
  if (!Unknown) Unknown = UnknownOption(CurrentCommand(Main));
  if (Unknown) throw TUsageError("unknown option '" + *Unknown + "'");
}

// "choose only one of --texts, --log and --json": the options of Command
// that exclude others.
std::string ExclusionMessage(const CLI::App& Command) {
  std::vector<std::string> Names;
  for (const CLI::Option* Option : Command.get_options())
    if (!Option->get_excludes().empty()) Names.push_back(Option->get_name());
  std::string Message = "choose only one of ";
  for (std::size_t Index = 0; Index < Names.size(); ++Index)
    Message += (Index == 0 ? "" : Index + 1 == Names.size() ? " and " : ", ") + Names[Index];
  return Message;
}

// Options read that exclude each other. (CLI11 checks it only when the
// whole line has been read, after --help or --version have acted; the
// output forms of the pair form are refused before them.)
void RefuseExcludedOptions(const CLI::App& Command) {
  for (const CLI::Option* Option : Command.get_options()) {
    const auto Excluded = Option->get_excludes();
    if (Option->count() > 0 && std::any_of(Excluded.begin(), Excluded.end(),
                                            [](const CLI::Option* Other) { return Other->count() > 0; }))
      throw TUsageError(ExclusionMessage(Command));
  }
}

// CLI11's own errors in the words of this program.
std::string MessageOf(const CLI::ParseError& Error, const CLI::App& Main) {
  const CLI::App& Command = CurrentCommand(Main);
  const std::string What = Error.what();
  if (dynamic_cast<const CLI::ExcludesError*>(&Error)) return ExclusionMessage(Command);
  // "--model: option '--model' takes wgs84, 1924 or sphere": the validators' messages name the option.
  if (dynamic_cast<const CLI::ValidationError*>(&Error)) return What.substr(What.find(": ") + 2);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&Error)) {
    // "--fix: 1 required TEXT missing", "--log was given a disallowed flag override"
    std::string Name = What.substr(0, What.find_first_of(": "));
    if (!Name.empty() && Name[0] != '-') Name = "--" + Name;  // the flag's name as read, without its dashes
    if (const CLI::Option* Option = Command.get_option_no_throw(Name)) {
      const bool IsFlag = Option->get_items_expected_max() == 0;
      return "option '" + Name + (IsFlag ? "' takes no argument" : "' needs an argument");
    }
  }
  return What;
}

// The words after the first "--".
std::size_t WordsAfterDoubleDash(const std::vector<std::string>& Words) {
  const auto DoubleDash = std::find(Words.begin(), Words.end(), "--");
  return DoubleDash == Words.end() ? 0 : static_cast<std::size_t>(Words.end() - DoubleDash - 1);
}

// Reads the whole line; throws CLI::CallForHelp or CLI::CallForVersion
// when one of them is read, TUsageError or CLI::ParseError when the line is
// wrong. The operands of Locator may be negative numbers.
void ParseWords(CLI::App& Main, const CLI::App& Locator, int ArgumentCount, const char* const* Arguments) {
  const std::vector<std::string> Words(Arguments + 1, Arguments + ArgumentCount);
  // Before the commands read their operands.
  Main.parse_complete_callback([&Main, &Locator, AfterDoubleDash = WordsAfterDoubleDash(Words)] {
    const CLI::App& Command = CurrentCommand(Main);
    RefuseDashedOperands(Command, AfterDoubleDash,
                         &Command == &Locator ? TNegativeNumbers::AreOperands : TNegativeNumbers::AreOptions);
  });
  if (const std::optional<std::string> Option = OptionWithEmptyValue(Words))
    throw TUsageError("option '" + *Option + "' needs an argument, not an empty one",
                      !Words.empty() && IsCommandName(Main, Words.front())
                          ? std::string(ProgramName) + " " + Words.front()
                          : std::string(ProgramName));
  try {
    Main.parse(ArgumentCount, Arguments);
  } catch (const CLI::ExtrasError&) {
    // Words of the pair form ahead of a subcommand
    if (UnknownOption(Main) && ChosenSubcommand(Main))
      throw TUsageError(NotFirstMessage(ChosenSubcommand(Main)->get_name()));
    RefuseUnknownOption(Main);
    throw;
  } catch (const CLI::Success&) {
    // a wrong word before --help or --version
    RefuseUnknownOption(Main);
    RefuseExcludedOptions(Main);
    throw;
  }
}

}  // namespace

TCommandLine ParseCommandLine(int ArgumentCount, const char* const* Arguments) {
  TCommandLine Line;
  CLI::App Main(PairDescription, ProgramName);
  auto Formatter = std::make_shared<THelpFormatter>();
  Main.formatter(Formatter);
  Formatter->SetUsage(Main, PairUsage);
  // "--log=1" is no way to give a flag; at most one subcommand.
  Main.option_defaults()->disable_flag_override();
  Main.require_subcommand(0, 1);

  AddPairOptions(Main, Line.Pairs);
  AddHelpFlag(Main);
  std::vector<std::string> PairOperands;
  Main.add_option(OperandsName, PairOperands)->group("");
  const CLI::App& Edi = AddEdiCommand(Main, Line.Edi);
  const CLI::App& Contest = AddContestCommand(Main, Line.Contest);
  const CLI::App& Adif = AddAdifCommand(Main, Line.Adif);
  const CLI::App& Map = AddMapCommand(Main, Line.Map);
  const CLI::App& Locator = AddLocatorCommand(Main, Line.Locator);
  const CLI::App& Square = AddSquareCommand(Main, Line.Square);
  const CLI::App& Sun = AddSunCommand(Main, Line.Sun);
  AddVersionFlag(Main);
  for (CLI::App* Subcommand : Main.get_subcommands({})) AddVersionFlag(*Subcommand);
  Main.footer(PairFooter);
  Main.final_callback([&Main, &PairOperands, &Line] { CheckMainWords(Main, PairOperands, Line.Pairs); });

  try {
    ParseWords(Main, Locator, ArgumentCount, Arguments);
  } catch (const CLI::CallForHelp&) {
    Line.Command = TCommand::ShowHelp;
    Line.HelpText = CurrentCommand(Main).help();
    return Line;
  } catch (const CLI::CallForVersion&) {
    Line.Command = TCommand::ShowVersion;
    return Line;
  } catch (const TUsageError& Error) {
    if (Error.Command() != ProgramName) throw;
    throw TUsageError(Error.what(), CommandPath(CurrentCommand(Main)));
  } catch (const CLI::ParseError& Error) {
    throw TUsageError(MessageOf(Error, Main), CommandPath(CurrentCommand(Main)));
  }
  if (Edi.parsed()) Line.Command = TCommand::Edi;
  if (Contest.parsed()) Line.Command = TCommand::Contest;
  if (Adif.parsed()) Line.Command = TCommand::Adif;
  if (Map.parsed()) Line.Command = TCommand::Map;
  if (Locator.parsed()) Line.Command = TCommand::Locator;
  if (Square.parsed()) Line.Command = TCommand::Square;
  if (Sun.parsed()) Line.Command = TCommand::Sun;
  return Line;
}

std::string VersionText() {
  return std::string(ProgramName) + " (Qadrix) " + QADRIX_VERSION + "\n";
}

}  // namespace qadrix::cli
