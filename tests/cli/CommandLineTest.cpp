// The command line of qadrix-cli as ParseCommandLine reads it: the pair
// form, the decimal separator, the subcommands and the usage errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/args/CommandLine.h"
#include "cli/help/CommandTexts.h"
#include "cli/values/DecimalSeparatorOption.h"
#include "cli/values/ValueError.h"

namespace qadrix::cli {
namespace {

// The command line of the arguments after the program's name.
TCommandLine Parsed(std::vector<const char*> Arguments) {
  // The parser expects the layout of main's argv, where index 0 is the program's name; without
  // this line the first real argument would be taken for it. The vector is a copy, so the caller's
  // list stays as it was.
  Arguments.insert(Arguments.begin(), "qadrix-cli");
  return ParseCommandLine(static_cast<int>(Arguments.size()), Arguments.data());
}

// The usage error that the arguments give, "" when they give none.
std::string UsageErrorOf(std::vector<const char*> Arguments) {
  // Only TUsageError is turned into text. Another exception leaves this function and fails the
  // calling test, so it cannot pass for a command line without errors.
  try {
    Parsed(Arguments);
  } catch (const TUsageError& Error) {
    return Error.what();
  }
  return "";
}

TEST(ParseCommandLine, PairFormOptionsAndOperands) {
  const TCommandLine Pair = Parsed({"--log", "JO65FR", "--decimal-separator", ",", "JO55TT"});
  EXPECT_EQ(Pair.Command, TCommand::CalculatePairs);
  EXPECT_EQ(Pair.Pairs.Form, forms::TOutputForm::Log);
  EXPECT_EQ(Pair.Pairs.DecimalSeparator, ',');
  EXPECT_FALSE(Pair.Pairs.FromStandardInput);
  EXPECT_EQ(Pair.Pairs.TextA, "JO65FR");
  EXPECT_EQ(Pair.Pairs.TextB, "JO55TT");

  EXPECT_TRUE(Parsed({}).Pairs.FromStandardInput);
  EXPECT_TRUE(Parsed({"--json", "-"}).Pairs.FromStandardInput);
  // Repeating the same form is allowed; two different forms are a conflict, as the usage error
  // tests show.
  EXPECT_EQ(Parsed({"--json", "--json"}).Pairs.Form, forms::TOutputForm::Json);
  // The separator behaves differently from the form: a second one replaces the first, so ':' wins
  // over ';'. Both spellings, with '=' and with a separate word, set the same value.
  EXPECT_EQ(Parsed({"--decimal-separator=;", "--decimal-separator", ":"}).Pairs.DecimalSeparator, ':');
  // After "--" every word is a locator text, even one that looks like an option.
  const TCommandLine AfterDoubleDash = Parsed({"--texts", "--", "-x", "--log"});
  EXPECT_EQ(AfterDoubleDash.Pairs.Form, forms::TOutputForm::Texts);
  EXPECT_EQ(AfterDoubleDash.Pairs.TextA, "-x");
  EXPECT_EQ(AfterDoubleDash.Pairs.TextB, "--log");
  // Just the first "--" ends the options; the second is already an operand and becomes a locator
  // text.
  EXPECT_EQ(Parsed({"--", "--", "JO55TT"}).Pairs.TextA, "--");
}

// --help and --version win over everything after them, not over a usage
// error before them.
TEST(ParseCommandLine, HelpAndVersionWinOverWhatFollows) {
  // The words are read from left to right, and the number of operands is judged only at the end.
  // That is why --version after a single locator, or --help after '-' and a locator, still wins,
  // although both lines would be errors without it.
  const struct {
    const char* Name;
    std::vector<const char*> Arguments;
    TCommand Command;
  } Cases[] = {
      {"help before unknown option", {"--help", "--frob"}, TCommand::ShowHelp},
      {"short help", {"JO65FR", "-h", "--log", "--json"}, TCommand::ShowHelp},
      {"version after one locator", {"JO65FR", "--version"}, TCommand::ShowVersion},
      {"version before a missing argument", {"--version", "--decimal-separator"}, TCommand::ShowVersion},
      {"help after '-' and a locator", {"-", "JO65", "--help"}, TCommand::ShowHelp},
      {"version of edi", {"edi", "--version", "a.edi"}, TCommand::ShowVersion},
      {"version of adif before a wrong word", {"adif", "--version", "--frob"}, TCommand::ShowVersion},
      {"version of map", {"map", "--version"}, TCommand::ShowVersion},
      {"version of locator", {"locator", "--version"}, TCommand::ShowVersion},
      {"version of square", {"square", "--version"}, TCommand::ShowVersion},
      {"version of sun", {"sun", "--version"}, TCommand::ShowVersion},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Parsed(Case.Arguments).Command, Case.Command) << Case.Name;
  EXPECT_EQ(Parsed({"--help"}).HelpText.substr(0, 50), "Usage: qadrix-cli [OPTION]... LOCATOR_A LOCATOR_B\n");
  EXPECT_EQ(UsageErrorOf({"--frob", "--help"}), "unknown option '--frob'");
  // Two forms conflict at the moment the second is read, so this error comes before --version is
  // reached. The count of locators, by contrast, would have waited.
  EXPECT_EQ(UsageErrorOf({"--log", "--json", "--version"}), "choose only one of --texts, --log and --json");
  // The word after --decimal-separator is its argument, whatever it is.
  EXPECT_EQ(UsageErrorOf({"--decimal-separator", "--help"}).substr(0, 67),
            "option '--decimal-separator': the argument has 6 characters, not 1;");
}

TEST(ParseCommandLine, PairFormUsageErrors) {
  // A word that starts with a dash, other than '-' and "--", is taken as an option, so "-5" is
  // unknown rather than a negative number. A subcommand's name in the wrong place is reported
  // before the operand count: "JO65FR edi contest.edi" has three operands but gets the message
  // about 'edi'. Even "--" does not turn that name into a locator text.
  const struct {
    const char* Name;
    std::vector<const char*> Arguments;
    const char* Message;
  } Cases[] = {
      {"unknown long option", {"--frob", "JO65FR", "JO55TT"}, "unknown option '--frob'"},
      {"unknown short option", {"JO65FR", "-x", "JO55TT"}, "unknown option '-x'"},
      {"digit after a dash", {"-5", "JO55TT"}, "unknown option '-5'"},
      {"three dashes", {"JO65FR", "---x", "JO55TT"}, "unknown option '---x'"},
      {"flag with a value", {"--log=1", "JO65FR", "JO55TT"}, "option '--log' takes no argument"},
      {"one locator", {"JO65FR"}, "expected two locators, or '-' for pairs on standard input, not 1 argument"},
      {"three locators", {"JO65FR", "JO55TT", "JO65"},
       "expected two locators, or '-' for pairs on standard input, not 3 arguments"},
      {"'-' with a locator", {"-", "JO65"},
       "'-' reads pairs from standard input and takes no locator; give two locators or '-' alone"},
      {"a locator with '-'", {"JO65", "-"},
       "'-' reads pairs from standard input and takes no locator; give two locators or '-' alone"},
      {"separator without argument", {"--log", "--decimal-separator"},
       "option '--decimal-separator' needs an argument"},
      {"two forms", {"--log", "--json"}, "choose only one of --texts, --log and --json"},
      {"texts and log", {"--texts", "--log"}, "choose only one of --texts, --log and --json"},
      {"subcommand after a locator", {"JO65FR", "edi", "contest.edi"},
       "'edi' must be the first argument, and no locator or option of the pair form goes with it"},
      {"subcommand after a pair option", {"--json", "adif", "log.adi"},
       "'adif' must be the first argument, and no locator or option of the pair form goes with it"},
      {"subcommand after \"--\"", {"--", "edi", "contest.edi"},
       "'edi' must be the first argument, and no locator or option of the pair form goes with it"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(UsageErrorOf(Case.Arguments), Case.Message) << Case.Name;
}

// A separator goes into the full distances and the fixed-width log line; one
// that could be read as part of a number, a field border or a line end is
// refused. Expected problems from the rule the option states in --help.
TEST(DecimalSeparatorOption, RefusesWhatBreaksANumberOrAField) {
  // The separator is kept as one ISO 8859-1 byte although the argument is UTF-8, so U+00B7 comes
  // back as 0xB7. The division sign, 0xF7, lies in the middle of the accented letters of that
  // character set; a check by a plain range of letters would refuse it.
  const struct {
    const char* Name;
    const char* Argument;  // UTF-8
    char Separator;        // ISO 8859-1
  } Accepted[] = {
      {"comma", ",", ','},
      {"full stop", ".", '.'},
      {"middle dot", "\u00B7", '\xB7'},
      {"apostrophe", "'", '\''},
      {"division sign", "\u00F7", '\xF7'},
  };
  for (const auto& Case : Accepted) EXPECT_EQ(DecimalSeparatorOption(Case.Argument), Case.Separator) << Case.Name;

  // The classes go beyond ASCII: superscript two counts as a digit, plus-minus as a sign, and the
  // no-break space and soft hyphen as blanks. Blanks and control characters are named by code
  // point, because quoting them would show nothing or break the message. Length is counted in
  // characters, and bytes that are not UTF-8 get a problem of their own.
  const struct {
    const char* Name;
    const char* Argument;
    const char* Problem;
  } Refused[] = {
      {"digit", "5", "'5' is a digit"},
      {"superscript two", "\u00B2", "'\u00B2' is a digit"},
      {"space", " ", "U+0020 is a blank"},
      {"no-break space", "\u00A0", "U+00A0 is a blank"},
      {"soft hyphen", "\u00AD", "U+00AD is a blank"},
      {"tab", "\t", "U+0009 is a control character"},
      {"line feed", "\n", "U+000A is a control character"},
      {"carriage return", "\r", "U+000D is a control character"},
      {"delete", "\x7F", "U+007F is a control character"},
      {"C1 control", "\u0085", "U+0085 is a control character"},
      {"plus", "+", "'+' is a sign"},
      {"minus", "-", "'-' is a sign"},
      {"plus-minus", "\u00B1", "'\u00B1' is a sign"},
      {"exponent letter", "e", "'e' is a letter"},
      {"accented letter", "\u00E9", "'\u00E9' is a letter"},
      {"beyond ISO 8859-1", "\u2024", "'\u2024' is outside ISO 8859-1, in which the log is written"},
      {"empty", "", "the argument is empty"},
      {"two characters", ",,", "the argument has 2 characters, not 1"},
      {"not UTF-8", "\xB7", "the argument is not UTF-8 text"},
  };
  for (const auto& Case : Refused) {
    // The two functions must agree: a text for which the first gives a problem has to make the
    // second throw.
    EXPECT_EQ(DecimalSeparatorProblem(Case.Argument), Case.Problem) << Case.Name;
    EXPECT_THROW(DecimalSeparatorOption(Case.Argument), TValueError) << Case.Name;
  }
  // On the command line the problem is wrapped: the option's name goes before it and the rule for
  // a valid separator after it, and the whole arrives as a TUsageError.
  EXPECT_EQ(UsageErrorOf({"--decimal-separator=5"}),
            "option '--decimal-separator': '5' is a digit; give one character of ISO 8859-1 that is not a letter, "
            "digit, blank, sign or control character, such as ',' or '\u00B7'");
}

TEST(ParseCommandLine, EdiCommand) {
  // Options may stand between the files, and the files keep the order in which they were given.
  const TCommandLine Check = Parsed({"edi", "a.edi", "--json", "b.edi"});
  EXPECT_EQ(Check.Command, TCommand::Edi);
  EXPECT_EQ(Check.Edi.Files, (std::vector<std::string>{"a.edi", "b.edi"}));
  EXPECT_TRUE(Check.Edi.Json);
  // An empty FixOutput means that --fix was not given.
  EXPECT_EQ(Check.Edi.FixOutput, "");

  const TCommandLine Fix = Parsed({"edi", "--fix", "fixed.edi", "contest.edi"});
  EXPECT_EQ(Fix.Edi.FixOutput, "fixed.edi");
  EXPECT_EQ(Fix.Edi.Files, std::vector<std::string>{"contest.edi"});
  EXPECT_FALSE(Fix.Edi.Json);

  // "--" keeps its meaning after the first file, and the other subcommand's
  // name is a file name here.
  EXPECT_EQ(Parsed({"edi", "a.edi", "--", "-b.edi", "--json"}).Edi.Files,
            (std::vector<std::string>{"a.edi", "-b.edi", "--json"}));
  EXPECT_EQ(Parsed({"edi", "adif"}).Edi.Files, std::vector<std::string>{"adif"});
  // '-' is handed on unchanged as the output name; here it is the argument of --fix and does not
  // count as an unknown option or an input file.
  EXPECT_EQ(Parsed({"edi", "--fix", "-", "contest.edi"}).Edi.FixOutput, "-");
  // 0 stands for "no --threads given". It cannot be confused with a user's number, since the
  // option accepts 1 to 256 only.
  EXPECT_EQ(Parsed({"edi", "contest.edi"}).Edi.Threads, 0u);
  // Decimal, not octal, with any number of leading zeros.
  for (const auto& [Text, Threads] : std::vector<std::pair<const char*, unsigned>>{
           {"010", 10}, {"001", 1}, {"0001", 1}, {"000000256", 256}, {"00100", 100}})
    EXPECT_EQ(Parsed({"edi", "--threads", Text, "contest.edi"}).Edi.Threads, Threads) << Text;

  const TCommandLine Help = Parsed({"edi", "--help", "--frob"});
  EXPECT_EQ(Help.Command, TCommand::ShowHelp);
  // The 61 characters are the first usage line, 39 with its line end, and the start of the second,
  // 22. Changing the usage text means changing this length too.
  EXPECT_EQ(Help.HelpText.substr(0, 61), "Usage: qadrix-cli edi [--json] FILE...\n  or:  qadrix-cli edi ");
  for (const char* Word : {"--json", "--fix OUT", "--help", "CQSOP", "Exit status"})
    EXPECT_NE(Help.HelpText.find(Word), std::string::npos) << Word;
}

TEST(ParseCommandLine, AdifCommand) {
  // With just a file, the other fields keep their defaults. An empty OwnLocator or OutputFile
  // means that its option was not given.
  const TCommandLine Defaults = Parsed({"adif", "log.adi"});
  EXPECT_EQ(Defaults.Command, TCommand::Adif);
  EXPECT_EQ(Defaults.Adif.File, "log.adi");
  EXPECT_EQ(Defaults.Adif.Fill.Model, TEarthModel::Wgs84);
  EXPECT_EQ(Defaults.Adif.Fill.Decimals, 1);
  EXPECT_FALSE(Defaults.Adif.Fill.Overwrite);
  EXPECT_EQ(Defaults.Adif.Fill.OwnLocator, "");
  EXPECT_EQ(Defaults.Adif.OutputFile, "");

  const TCommandLine All = Parsed({"adif", "--model", "sphere", "--decimals=3", "--overwrite-distance",
                                   "--my-locator", "JO65FR", "-o", "out.adi", "log.adi"});
  EXPECT_EQ(All.Adif.Fill.Model, TEarthModel::Spheric);
  EXPECT_EQ(All.Adif.Fill.Decimals, 3);
  EXPECT_TRUE(All.Adif.Fill.Overwrite);
  EXPECT_EQ(All.Adif.Fill.OwnLocator, "JO65FR");
  // The own locator is accepted in small letters and stored in capitals, so code that uses the
  // field sees one spelling.
  EXPECT_EQ(Parsed({"adif", "--my-locator", "jo65fr", "log.adi"}).Adif.Fill.OwnLocator, "JO65FR");
  EXPECT_EQ(All.Adif.OutputFile, "out.adi");
  EXPECT_EQ(Parsed({"adif", "--model=1924", "log.adi"}).Adif.Fill.Model, TEarthModel::Ie1924);
  EXPECT_EQ(Defaults.Adif.Threads, 0u);
  // 256 is the upper limit and still accepted; 257 is tested as a usage error further down.
  EXPECT_EQ(Parsed({"adif", "--threads", "256", "log.adi"}).Adif.Threads, 256u);

  const TCommandLine Help = Parsed({"adif", "log.adi", "-h"});
  EXPECT_EQ(Help.Command, TCommand::ShowHelp);
  EXPECT_EQ(Help.HelpText.substr(0, 44), "Usage: qadrix-cli adif [OPTION]... FILE\nFill");
  for (const char* Word : {"--model MODEL", "--decimals N", "--overwrite-distance", "--my-locator LOCATOR",
                           "-o, --output OUT", "MY_GRIDSQUARE"})
    EXPECT_NE(Help.HelpText.find(Word), std::string::npos) << Word;
}

// Every command's help, asked with --help (-h for one): each command of the
// help's own list, so that none is left out.
std::vector<std::vector<const char*>> EveryHelpArguments() {
  std::vector<std::vector<const char*>> Every;
  // The lists keep pointers into the command names, and callers use them after this loop has
  // ended. The names must therefore live in storage that outlasts the loop, or the pointers would
  // dangle.
  for (const help::TCommandText& Command : help::CommandTexts()) {
    // An empty name stands for the pair form, which has no subcommand word, so --help becomes the
    // first argument.
    if (Command.Name.empty()) Every.push_back({"--help"});
    else Every.push_back({Command.Name.c_str(), Command.Name == "adif" ? "-h" : "--help"});
  }
  return Every;
}

// Every help fits a terminal of 80 columns; the degree and middle-dot signs
// count as one column each.
TEST(ParseCommandLine, HelpLinesFitEightyColumns) {
  for (const auto& Arguments : EveryHelpArguments()) {
    const std::string Help = Parsed(Arguments).HelpText;
    std::size_t Columns = 0;
    for (const char Byte : Help) {
      // The column count starts again after a line end. Bytes of the form 10xxxxxx continue a
      // UTF-8 character and add nothing: the degree sign, C2 B0, counts once, for its first byte.
      if (Byte == '\n') Columns = 0;
      else if ((static_cast<unsigned char>(Byte) & 0xC0) != 0x80) ++Columns;
      // The limit is 79, so the last of the 80 columns stays free. The check runs after each byte
      // and stops at the first line that is too long.
      ASSERT_LE(Columns, 79u) << Arguments[0] << ": " << Help;
    }
    EXPECT_EQ(Help.back(), '\n') << Arguments[0];
  }
}

// Each option's description begins in one column, the same in every help,
// whatever the length of the option's name; every command has --version.
TEST(ParseCommandLine, HelpOptionDescriptionsShareOneColumn) {
  // Counted from 0, as the string searches below do. "      --version" is 15 characters long, so
  // four blanks follow it before its description.
  constexpr std::size_t DescriptionColumn = 19;
  for (const auto& Arguments : EveryHelpArguments()) {
    const std::string Help = Parsed(Arguments).HelpText;
    EXPECT_NE(Help.find("      --version"), std::string::npos) << Arguments[0];
    // Only the text up to the first blank line after "Options:" is examined, so later paragraphs
    // that mention an option do not count as rows.
    std::istringstream Lines(Help.substr(0, Help.find("\n\n", Help.find("Options:"))));
    std::string Line;
    while (std::getline(Lines, Line)) {
      const std::size_t NameStart = Line.find_first_not_of(' ');
      // A line without any character but blanks gives npos, which is greater than the column; the
      // first condition then skips it before Line[NameStart] could read out of bounds. Description
      // lines that continue a row start at the column and are skipped as well.
      if (NameStart >= DescriptionColumn || Line[NameStart] != '-') continue;  // not an option's row
      // Two blanks end the name, because a single one may stand inside it, as between --model and
      // MODEL.
      const std::size_t NameEnd = Line.find("  ", NameStart);
      if (NameEnd == std::string::npos) {
        // The name fills the row; its description follows in the column.
        std::string Next;
        // Reading the next line here also takes it out of the loop, so the description is not
        // examined again as a row.
        ASSERT_TRUE(std::getline(Lines, Next)) << Line;
        EXPECT_EQ(Next.find_first_not_of(' '), DescriptionColumn) << Arguments[0] << ": " << Next;
      } else {
        EXPECT_EQ(Line.find_first_not_of(' ', NameEnd), DescriptionColumn) << Arguments[0] << ": " << Line;
      }
    }
  }
}

// The help of each command lists every option its words describe, with the
// name of its argument: no words are kept for an option a command lost.
TEST(ParseCommandLine, HelpListsEveryOptionOfItsWords) {
  for (const help::TCommandText& Text : help::CommandTexts()) {
    std::vector<const char*> Arguments = {"--help"};
    // The command's name must come before --help, since a subcommand is recognised only as the
    // first argument.
    if (!Text.Name.empty()) Arguments.insert(Arguments.begin(), Text.Name.c_str());
    const std::string Help = Parsed(Arguments).HelpText;
    // Of several names separated by commas the last one is searched. Without a comma rfind gives
    // npos, and adding 1 wraps to 0, so the whole name is kept: "--fix" with the value "OUT"
    // becomes " --fix OUT". The blank in front prevents a match in the middle of a longer word.
    for (const help::TOptionText& Option : Text.Options) {
      // The name and argument end at the blanks before the description, or
      // at the line end when they fill its column.
      const std::string Row = " " + Option.Names.substr(Option.Names.rfind(',') + 1) +
                              (Option.Value.empty() ? "" : " " + Option.Value);
      EXPECT_TRUE(Help.find(Row + "  ") != std::string::npos || Help.find(Row + "\n") != std::string::npos)
          << Text.Name << ": " << Row;
    }
  }
}

// Every number of every command is decimal: leading zeros are allowed and
// never make an octal number, and a base prefix is refused.
TEST(ParseCommandLine, EveryNumberIsDecimal) {
  // Read fetches the field that a row's option sets. The lambdas capture nothing, so they convert
  // to a plain function pointer, and double can hold the unsigned, integer and kilometre values
  // alike. For optional fields value_or(-1) turns a missing number into a value that no row
  // expects.
  const struct {
    std::vector<const char*> Arguments;  // the number stands at "N"
    const char* WithZeros;
    double Value;
    double (*Read)(const TCommandLine&);
  } Options[] = {
      {{"edi", "--threads", "N", "a.edi"}, "010", 10, [](const TCommandLine& C) { return double(C.Edi.Threads); }},
      {{"contest", "--threads", "N", "a.edi"}, "010", 10,
       [](const TCommandLine& C) { return double(C.Contest.Threads); }},
      {{"contest", "--tolerance", "N", "a.edi"}, "010", 10,
       [](const TCommandLine& C) { return double(C.Contest.ToleranceMinutes.value_or(-1)); }},
      {{"adif", "--threads", "N", "a.adi"}, "010", 10, [](const TCommandLine& C) { return double(C.Adif.Threads); }},
      {{"adif", "--decimals", "N", "a.adi"}, "007", 7,
       [](const TCommandLine& C) { return double(C.Adif.Fill.Decimals); }},
      {{"locator", "--length", "N", "1", "2"}, "010", 10,
       [](const TCommandLine& C) { return double(C.Locator.Length); }},
      {{"map", "-o", "a.png", "--size", "N", "JO65FR", "JO55TT"}, "0100", 100,
       [](const TCommandLine& C) { return double(C.Map.SizePx); }},
      {{"map", "-o", "a.svg", "--radius", "N", "JO65FR", "JO55TT"}, "0100", 100,
       [](const TCommandLine& C) { return C.Map.RadiusKm.value_or(-1); }},
      {{"--threads", "N", "-"}, "010", 10, [](const TCommandLine& C) { return double(C.Pairs.Threads); }},
  };
  for (const auto& Option : Options) {
    // Works on a copy of the row's arguments, so the row can be used again for the next number.
    // Only a word that is exactly "N" is replaced.
    auto With = [&Option](const char* Number) {
      std::vector<const char*> Arguments = Option.Arguments;
      for (const char*& Argument : Arguments)
        if (std::string(Argument) == "N") Argument = Number;
      return Arguments;
    };
    const std::string Name = std::string(Option.Arguments[0]) + " " + Option.Arguments[1];
    // Read as octal, "010" would give 8 and "0100" would give 64, so these rows tell the bases
    // apart. "007" is 7 in both and shows just that the zeros are allowed.
    EXPECT_EQ(Option.Read(Parsed(With(Option.WithZeros))), Option.Value) << Name << " " << Option.WithZeros;
    // The prefixes must not be read as a 0 followed by ignored text, and "1 0" and "10k" must not
    // pass for their leading digits. Any usage error will do here; the wording is checked
    // elsewhere.
    for (const char* Refused : {"0x10", "0X10", "0b1", "1 0", "10k"})
      EXPECT_NE(UsageErrorOf(With(Refused)), "") << Name << " " << Refused;
  }
}

TEST(ParseCommandLine, SubcommandUsageErrors) {
  // Command tells which help the message points to. It follows the subcommand that was named, even
  // where the line was read as the pair form: "-- edi a.edi" still leads to the help of edi. Zeros
  // do not get round the range check either, since "0000" is 0 and "000257" is 257, both outside 1
  // to 256.
  const struct {
    const char* Name;
    std::vector<const char*> Arguments;
    const char* Message;
    const char* Command;  // whose --help the user is pointed to
  } Cases[] = {
      {"edi without file", {"edi", "--json"}, "'edi' needs at least one FILE, the EDI log to check",
       "qadrix-cli edi"},
      {"edi unknown option", {"edi", "a.edi", "--log"}, "unknown option '--log'", "qadrix-cli edi"},
      {"edi unknown option before help", {"edi", "--frob", "--help"}, "unknown option '--frob'",
       "qadrix-cli edi"},
      {"edi fix without argument", {"edi", "a.edi", "--fix"}, "option '--fix' needs an argument",
       "qadrix-cli edi"},
      {"edi fix of two files", {"edi", "--fix", "out.edi", "a.edi", "b.edi"}, "--fix corrects one FILE, not 2",
       "qadrix-cli edi"},
      {"edi fix and json", {"edi", "--json", "--fix", "out.edi", "a.edi"}, "choose only one of --json and --fix",
       "qadrix-cli edi"},
      {"edi standard input twice", {"edi", "-", "a.edi", "-"}, "'-' (standard input) may be given only once",
       "qadrix-cli edi"},
      {"edi negative number", {"edi", "-5"}, "unknown option '-5'", "qadrix-cli edi"},
      {"edi threads", {"edi", "--threads", "0", "a.edi"}, "option '--threads' takes a whole number from 1 to 256",
       "qadrix-cli edi"},
      {"adif threads", {"adif", "--threads", "0x10", "a.adi"}, "option '--threads' takes a whole number from 1 to 256",
       "qadrix-cli adif"},
      {"threads zeros", {"edi", "--threads", "0000", "a.edi"}, "option '--threads' takes a whole number from 1 to 256",
       "qadrix-cli edi"},
      {"threads above 256 after zeros", {"adif", "--threads", "000257", "a.adi"},
       "option '--threads' takes a whole number from 1 to 256", "qadrix-cli adif"},
      {"subcommand after \"--\"", {"--", "edi", "a.edi"},
       "'edi' must be the first argument, and no locator or option of the pair form goes with it", "qadrix-cli edi"},
      {"adif without file", {"adif"}, "'adif' needs a FILE, the ADIF log to fill", "qadrix-cli adif"},
      {"adif two files", {"adif", "a.adi", "b.adi"}, "'adif' fills one FILE, not 2", "qadrix-cli adif"},
      {"adif model", {"adif", "--model", "WGS84", "a.adi"}, "option '--model' takes wgs84, 1924 or sphere",
       "qadrix-cli adif"},
      {"adif decimals", {"adif", "--decimals", "12", "a.adi"}, "option '--decimals' takes a whole number from 0 to 9",
       "qadrix-cli adif"},
      {"adif own locator", {"adif", "--my-locator", "JO6", "a.adi"},
       "option '--my-locator' is not a valid locator: it has 3 characters, not 2, 4, 6 or 8",
       "qadrix-cli adif"},
      {"adif empty output", {"adif", "--output=", "", "a.adi"}, "option '--output' needs an argument, not an empty one",
       "qadrix-cli adif"},
      {"adif flag with a value", {"adif", "--overwrite-distance=yes", "a.adi"},
       "option '--overwrite-distance' takes no argument", "qadrix-cli adif"},
  };
  for (const auto& Case : Cases) {
    // UsageErrorOf would return the message alone, but Command() is needed too, so the exception
    // is caught here.
    try {
      Parsed(Case.Arguments);
      // Reached only when nothing was thrown. ADD_FAILURE records the case and goes on with the
      // next one, where FAIL would leave the test.
      ADD_FAILURE() << Case.Name << ": no usage error";
    } catch (const TUsageError& Error) {
      // The std::string makes this a comparison of characters; with two const char* operands
      // EXPECT_EQ would compare addresses.
      EXPECT_EQ(Error.what(), std::string(Case.Message)) << Case.Name;
      EXPECT_EQ(Error.Command(), Case.Command) << Case.Name;
    }
  }
}

}  // namespace
}  // namespace qadrix::cli
