// The options and operands of the command line.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace qadrix::cli {
namespace {

TOptions Parsed(std::vector<const char*> Arguments) {
  return ParseCommandLine(static_cast<int>(Arguments.size()), Arguments.data());
}

TEST(ParseCommandLine, OptionsAndOperands) {
  const TOptions Pair = Parsed({"--log", "JO65FR", "--decimal-separator", ",", "JO55TT"});
  EXPECT_EQ(Pair.Form, TOutputForm::Log);
  EXPECT_EQ(Pair.DecimalSeparator, ',');
  EXPECT_FALSE(Pair.FromStandardInput);
  EXPECT_EQ(Pair.TextA, "JO65FR");
  EXPECT_EQ(Pair.TextB, "JO55TT");

  EXPECT_TRUE(Parsed({}).FromStandardInput);
  EXPECT_TRUE(Parsed({"--json", "-"}).FromStandardInput);
  EXPECT_EQ(Parsed({"--json", "--json"}).Form, TOutputForm::Json);
  EXPECT_EQ(Parsed({"--", "-x", "JO55TT"}).TextA, "-x");
  EXPECT_EQ(Parsed({"--help", "--frob"}).Action, TAction::ShowHelp);
  EXPECT_EQ(Parsed({"JO65FR", "--version"}).Action, TAction::ShowVersion);
}

TEST(ParseCommandLine, DecimalSeparatorIsOnePunctuationCharacter) {
  const struct {
    const char* Name;
    const char* Argument;  // UTF-8
    char Separator;        // ISO 8859-1
  } Accepted[] = {
      {"FullStop", ".", '.'},       {"Comma", ",", ','},         {"Apostrophe", "'", '\''},
      {"MiddleDot", "\xC2\xB7", '\xB7'}, {"Slash", "/", '/'}, {"DivisionSign", "\xC3\xB7", '\xF7'},
  };
  for (const auto& Case : Accepted) {
    EXPECT_EQ(Parsed({"--decimal-separator", Case.Argument}).DecimalSeparator, Case.Separator) << Case.Name;
    EXPECT_EQ(Parsed({(std::string("--decimal-separator=") + Case.Argument).c_str()}).DecimalSeparator,
              Case.Separator)
        << Case.Name;
  }
  const struct {
    const char* Name;
    const char* Argument;
  } Refused[] = {
      {"Digit", "5"},
      {"Space", " "},
      {"Tab", "\t"},
      {"LineFeed", "\n"},
      {"Control", "\x1B"},
      {"Delete", "\x7F"},
      {"Plus", "+"},
      {"Minus", "-"},
      {"LetterOfTheExponent", "E"},
      {"LowerCaseLetter", "x"},
      {"NoBreakSpace", "\xC2\xA0"},
      {"SoftHyphen", "\xC2\xAD"},
      {"PlusMinus", "\xC2\xB1"},
      {"SuperscriptTwo", "\xC2\xB2"},
      {"Latin1Letter", "\xC3\xA9"},
      {"C1Control", "\xC2\x85"},
      {"BeyondIso8859_1", "\xE2\x80\xA4"},
      {"NotUtf8", "\xB7"},
      {"TwoCharacters", ",,"},
      {"Empty", ""},
  };
  for (const auto& Case : Refused) EXPECT_THROW(Parsed({"--decimal-separator", Case.Argument}), TUsageError) << Case.Name;
}

TEST(ParseCommandLine, UsageErrors) {
  const std::vector<std::vector<const char*>> Wrong = {
      {"--frob"}, {"-x"}, {"JO65FR"}, {"JO65FR", "JO55TT", "JO65"}, {"-", "JO65FR"}, {"JO65FR", "-"}, {"-", "-"},
      {"--decimal-separator"}, {"--log", "--json"}, {"--texts", "--log"},
  };
  for (const auto& Arguments : Wrong) EXPECT_THROW(Parsed(Arguments), TUsageError) << Arguments[0];
}

}  // namespace
}  // namespace qadrix::cli
