#include "cli/args/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "calc/LocatorProblem.h"
#include "cli/args/CommandSuggestion.h"
#include "cli/args/Commands.h"
#include "cli/args/HelpFormatter.h"
#include "cli/values/DecimalSeparatorOption.h"
#include "cli/values/ValueError.h"
#include "text/AsciiCase.h"

#ifndef QADRIX_VERSION
#error "QADRIX_VERSION must be defined by the build"
#endif

namespace qadrix::cli {

namespace {

// The choices of the summary go with the summary only: the other forms are
// stored formats, in kilometres. The JSON record always has the long path,
// so --long-path beside --json asks for what it holds anyway.
void CheckSummaryChoices(const TOptions& Options) {
  if (Options.Form == forms::TOutputForm::Summary) return;
  if (Options.LongPath && Options.Form != forms::TOutputForm::Json)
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
  const std::pair<const char*, forms::TOutputForm> Forms[] = {
      {"--texts", forms::TOutputForm::Texts}, {"--log", forms::TOutputForm::Log}, {"--json", forms::TOutputForm::Json}};
  std::vector<CLI::Option*> FormOptions;
  for (const auto& [Name, Form] : Forms) {
    CLI::Option* Option = Main.add_flag_callback(Name, [&Options, Form = Form] { Options.Form = Form; });
    for (CLI::Option* Other : FormOptions) Option->excludes(Other);
    FormOptions.push_back(Option);
  }
  Main.add_flag("--long-path", Options.LongPath);
  const std::map<std::string, TDistanceUnit> Units = {
      {"km", TDistanceUnit::Kilometres}, {"mi", TDistanceUnit::StatuteMiles}, {"nmi", TDistanceUnit::NauticalMiles}};
  Main.add_option("--unit", Options.Unit)
      ->transform(RefusedWith(CLI::CheckedTransformer(Units), "option '--unit' takes km, mi or nmi"));
  Main.add_option("--decimal-separator", Options.DecimalSeparator)->transform(DecimalSeparatorByte);
  AddThreadsOption(Main, Options.Threads);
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

// An unknown option read so far, in the main command or the subcommand.
std::optional<std::string> UnknownOptionRead(const CLI::App& Main) {
  const std::optional<std::string> Unknown = UnknownOption(Main);
  return Unknown ? Unknown : UnknownOption(CurrentCommand(Main));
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

// A wrong word before -h/--help or --version, which act as soon as they are
// read: CLI11 looks at unknown words and excluded options only when the whole
// line has been read, where "--frob --help" must say "unknown option
// '--frob'". (The output forms of the pair form are refused, those of a
// command are not.)
void RefuseWrongWordsSoFar(const CLI::App& Main) {
  if (const std::optional<std::string> Unknown = UnknownOptionRead(Main))
    throw TUsageError("unknown option '" + *Unknown + "'");
  for (const CLI::Option* Option : Main.get_options()) {
    const auto Excluded = Option->get_excludes();
    if (Option->count() > 0 && std::any_of(Excluded.begin(), Excluded.end(),
                                            [](const CLI::Option* Other) { return Other->count() > 0; }))
      throw TUsageError(ExclusionMessage(Main));
  }
}

// -h/--help and --version act as soon as they are read, so that they win
// over a wrong word after them: CLI11 shows the help only when the whole line
// has been read, and "--help --decimal-separator" would be an error. Added
// after Command's options, so that the help lists them last.
void AddHelpAndVersion(CLI::App& Command, const CLI::App& Main) {
  Command.set_version_flag("--version", VersionText())->each([&Main](const std::string&) {
    RefuseWrongWordsSoFar(Main);
  });
  Command.set_help_flag("-h,--help")->each([&Main](const std::string&) {
    RefuseWrongWordsSoFar(Main);
    throw CLI::CallForHelp();
  });
}

// CLI11's own errors in the words of this program: "choose only one of
// --json and --fix" for "--json excludes --fix", "option '--fix' needs an
// argument" for "--fix: 1 required TEXT missing", "unknown option '-x'".
std::string MessageOf(const CLI::ParseError& Error, const CLI::App& Main) {
  const CLI::App& Command = CurrentCommand(Main);
  const std::string What = Error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&Error)) {
    // Words of the pair form ahead of a subcommand
    if (UnknownOption(Main) && ChosenSubcommand(Main)) return NotFirstMessage(ChosenSubcommand(Main)->get_name());
    if (const std::optional<std::string> Unknown = UnknownOptionRead(Main)) return "unknown option '" + *Unknown + "'";
  }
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
// when one of them is read, TUsageError, TValueError or CLI::ParseError when
// the line is wrong. The operands of `locator` may be negative numbers.
void ParseWords(CLI::App& Main, int ArgumentCount, const char* const* Arguments) {
  const std::vector<std::string> Words(Arguments + 1, Arguments + ArgumentCount);
  // Before the commands read their operands.
  Main.parse_complete_callback([&Main, AfterDoubleDash = WordsAfterDoubleDash(Words)] {
    const CLI::App& Command = CurrentCommand(Main);
    RefuseDashedOperands(Command, AfterDoubleDash,
                         Command.get_name() == "locator" ? TNegativeNumbers::AreOperands : TNegativeNumbers::AreOptions);
  });
  // CLI11 would take the word after "--output=" for its value ("adif
  // --output= x.adi y.adi" would write over x.adi).
  if (const std::optional<std::string> Option = OptionWithEmptyValue(Words))
    throw TUsageError("option '" + *Option + "' needs an argument, not an empty one",
                      !Words.empty() && IsCommandName(Main, Words.front())
                          ? std::string(ProgramName) + " " + Words.front()
                          : std::string(ProgramName));
  Main.parse(ArgumentCount, Arguments);
}

}  // namespace

TCommandLine ParseCommandLine(int ArgumentCount, const char* const* Arguments) {
  TCommandLine Line;
  CLI::App Main("", ProgramName);
  Main.formatter(std::make_shared<THelpFormatter>());
  // "--log=1" is no way to give a flag; at most one subcommand.
  Main.option_defaults()->disable_flag_override();
  Main.require_subcommand(0, 1);

  AddPairOptions(Main, Line.Pairs);
  std::vector<std::string> PairOperands;
  Main.add_option(OperandsName, PairOperands)->group("");
  const std::pair<const CLI::App*, TCommand> Commands[] = {
      {&AddEdiCommand(Main, Line.Edi), TCommand::Edi},
      {&AddContestCommand(Main, Line.Contest), TCommand::Contest},
      {&AddAdifCommand(Main, Line.Adif), TCommand::Adif},
      {&AddEntryCommand(Main, Line.Entry), TCommand::Entry},
      {&AddMapCommand(Main, Line.Map), TCommand::Map},
      {&AddLocatorCommand(Main, Line.Locator), TCommand::Locator},
      {&AddSquareCommand(Main, Line.Square), TCommand::Square},
      {&AddSunCommand(Main, Line.Sun), TCommand::Sun},
  };
  for (CLI::App* Command : Main.get_subcommands({})) {
    AddHelpAndVersion(*Command, Main);
    DescribeCommand(*Command);
  }
  AddHelpAndVersion(Main, Main);
  DescribeCommand(Main);
  Main.final_callback([&Main, &PairOperands, &Line] { CheckMainWords(Main, PairOperands, Line.Pairs); });

  try {
    ParseWords(Main, ArgumentCount, Arguments);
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
  } catch (const TValueError& Error) {
    throw TUsageError(Error.what(), CommandPath(CurrentCommand(Main)));
  } catch (const CLI::ParseError& Error) {
    throw TUsageError(MessageOf(Error, Main), CommandPath(CurrentCommand(Main)));
  }
  for (const auto& [Command, Name] : Commands)
    if (Command->parsed()) Line.Command = Name;
  return Line;
}

std::string VersionText() {
  return std::string(ProgramName) + " (Qadrix) " + QADRIX_VERSION + "\n";
}

}  // namespace qadrix::cli
