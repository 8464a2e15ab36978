// The parts of qadrix-cli that stand on their own: the reasons given for an
// invalid locator, the splitting of input lines, the encodings and the
// command line.
#include <gtest/gtest.h>

#include <random>

#include "cli/CommandLine.h"
#include "geo/Locator.h"
#include "cli/LocatorProblem.h"
#include "cli/PairLine.h"
#include "cli/Utf8.h"

namespace qadrix::cli {
namespace {

// The length is judged before the characters, so "\xE2\x80\xAEJO" is reported for its 3 characters
// and not for the first of them. With a valid length, the leftmost wrong character is named.
// Characters that would not show or would disturb the output appear as a code, such as U+202E,
// byte 0x1B or \xE4. Some literals are split, as in "\x85" "5", because a hex escape would
// otherwise take in the digit after it.
TEST(LocatorProblem, NamesTheFirstFault) {
  const struct {
    const char* Text;
    const char* Problem;
  } Cases[] = {
      {"", "it is empty"},
      {"J", "it has 1 character, not 2, 4, 6 or 8"},
      {"JO65FR1", "it has 7 characters, not 2, 4, 6 or 8"},
      {"JO65FR123", "it has 9 characters, not 2, 4, 6 or 8"},
      {"SA", "character 1 is 'S', not a capital letter from A to R"},
      {"jo65fr", "character 1 is 'j', not a capital letter from A to R (locators are written in capitals)"},
      {"JO6A", "character 4 is 'A', not a digit from 0 to 9"},
      {"JO 5", "character 3 is byte 0x20, not a digit from 0 to 9"},
      {"JO65FY", "character 6 is 'Y', not a capital letter from A to X"},
      {"JO65Fr", "character 6 is 'r', not a capital letter from A to X (locators are written in capitals)"},
      {"JO65FR5\xB0", "character 8 is byte \\xB0 (not UTF-8), not a digit from 0 to 9"},
      {"JO65FR55", ""},
      // UTF-8 input: characters, not bytes, are counted and named.
      {"J\xC3\x96", "character 2 is '\xC3\x96', not a capital letter from A to R"},
      {"J\xC3\x96\xC3\x96", "it has 3 characters, not 2, 4, 6 or 8"},
      {"\xE2\x80\xAEJO", "it has 3 characters, not 2, 4, 6 or 8"},
      {"JO6\xE2\x80\xAE", "character 4 is U+202E, not a digit from 0 to 9"},
      {"JO\xC2\x85" "5", "character 3 is U+0085, not a digit from 0 to 9"},
      {"J\x1B", "character 2 is byte 0x1B, not a capital letter from A to R"},
      {"JO\xE4" "5", "character 3 is byte \\xE4 (not UTF-8), not a digit from 0 to 9"},
      {"\xF0\x9F\x98\x80O", "character 1 is '\xF0\x9F\x98\x80', not a capital letter from A to R"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(LocatorProblem(Case.Text), Case.Problem) << '"' << Case.Text << '"';
}

// A reason is given exactly for the texts that LocatorKind rejects.
TEST(LocatorProblem, AgreesWithLocatorKind) {
  // A fixed seed repeats the same texts on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937 Random(7);
  // The set holds valid characters and their near misses: 'S' follows 'R', 'Y' follows 'X', and
  // '/' and ':' enclose the digits. \xB0 is a UTF-8 continuation byte with no lead byte in the
  // set, so it stands as one faulty character.
  const std::string Characters = "AJRSXYaorxy09:/ \t\x01\xB0";
  for (int Run = 0; Run < 200000; ++Run) {
    // Lengths 0 to 9 reach one past the longest locator, 8, and include the empty text.
    std::string Text(std::uniform_int_distribution<int>(0, 9)(Random), ' ');
    for (char& Character : Text)
      Character = Characters[std::uniform_int_distribution<std::size_t>(0, Characters.size() - 1)(Random)];
    // ASSERT ends the test at the first disagreement instead of printing up to 200000 of them.
    ASSERT_EQ(LocatorProblem(Text).empty(), LocatorKind(Text) != 0) << '"' << Text << '"';
  }
}

// Blanks are spaces, tabs and the carriage return left by a CRLF line end. When there is a comma,
// it alone separates, and blanks are trimmed only around the two texts. An empty text beside the
// comma is still a successful split, as in "JO65FR,".
TEST(SplitPairLine, TakesBlanksOrOneComma) {
  const struct {
    const char* Line;
    const char* TextA;
    const char* TextB;
  } Pairs[] = {
      {"JO65FR JO55TT", "JO65FR", "JO55TT"},
      {"  JO65FR\t\tJO55TT  \r", "JO65FR", "JO55TT"},
      {"JO65FR,JO55TT\r", "JO65FR", "JO55TT"},
      {" JO65 , JO55TT ", "JO65", "JO55TT"},
      {"JO 65,JO55TT", "JO 65", "JO55TT"},  // the inner blank stays: an invalid locator
      {"JO65FR,", "JO65FR", ""},
  };
  for (const auto& Case : Pairs) {
    TPairTexts Pair;
    std::string Problem;
    ASSERT_TRUE(SplitPairLine(Case.Line, Pair, Problem)) << Case.Line;
    EXPECT_EQ(Pair.TextA, Case.TextA) << Case.Line;
    EXPECT_EQ(Pair.TextB, Case.TextB) << Case.Line;
  }
  const struct {
    const char* Line;
    const char* Problem;
  } Failures[] = {
      {"", "the line is empty; expected two locators"},
      {" \t\r", "the line is empty; expected two locators"},
      {"JO65FR", "the line holds 1 word; expected two locators separated by blanks or a comma"},
      {"JO65FR JO55TT JO65", "the line holds 3 words; expected two locators separated by blanks or a comma"},
      {"JO65FR,JO55TT,", "the line holds more than one comma; expected two locators"},
  };
  // The comma count takes precedence over the word count: "JO65FR,JO55TT," is reported for its
  // second comma. A line of blanks gives the same message as an empty one.
  for (const auto& Case : Failures) {
    TPairTexts Pair;
    std::string Problem;
    EXPECT_FALSE(SplitPairLine(Case.Line, Pair, Problem)) << Case.Line;
    EXPECT_EQ(Problem, Case.Problem) << Case.Line;
  }
}

// Bytes from 0x80 up become two bytes, the upper two bits going into the first: 0xFF gives 0xC0 +
// 3 = 0xC3, then 0x80 + 0x3F = 0xBF. ASCII passes unchanged.
TEST(Utf8, Latin1BecomesUtf8) {
  EXPECT_EQ(Latin1ToUtf8("280\xB0"), "280\xC2\xB0");
  EXPECT_EQ(Latin1ToUtf8("a\xFF\x80z"), "a\xC3\xBF\xC2\x80z");
  EXPECT_EQ(Latin1ToUtf8("JO65FR"), "JO65FR");
}

TEST(Utf8, CodePointsOfValidTextsOnly) {
  EXPECT_EQ(Utf8CodePoints(","), std::u32string(U","));
  EXPECT_EQ(Utf8CodePoints("\xC2\xB7"), std::u32string(U"\u00B7"));
  EXPECT_EQ(Utf8CodePoints("\xE2\x80\xA4"), std::u32string(U"\u2024"));
  EXPECT_EQ(Utf8CodePoints("\xF0\x9F\x98\x80"), std::u32string(U"\U0001F600"));
  EXPECT_EQ(Utf8CodePoints(""), std::u32string());
  // In order: a lone continuation byte, a cut-off sequence, a comma encoded too long in two and in
  // three bytes, a surrogate, a value above U+10FFFF, and a lead byte followed by a plain comma.
  // The empty text above is valid, so it gives an empty string and not a missing result.
  for (const char* Invalid : {"\xB7", "\xC2", "\xC0\xAC", "\xE0\x80\xAC", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC2,"})
    EXPECT_FALSE(Utf8CodePoints(Invalid)) << Invalid;
}

// The array holds just the arguments, with no program name before them and no null pointer after
// them, so the parser must go by the count. For an empty list the count is 0 and the pointer may
// be null.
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
  // Help is decided as soon as it is read, so the unknown option after it raises no error.
  EXPECT_EQ(Parsed({"--help", "--frob"}).Action, TAction::ShowHelp);
  EXPECT_EQ(Parsed({"JO65FR", "--version"}).Action, TAction::ShowVersion);
}

// An unusable separator is no usage error here: the result falls back to '.'. The accepted middle
// dot arrives as the two bytes C2 B7 and is kept as the single byte B7.
TEST(ParseCommandLine, DecimalSeparatorIsOneCharacterElseFullStop) {
  EXPECT_EQ(Parsed({"--decimal-separator=,"}).DecimalSeparator, ',');
  EXPECT_EQ(Parsed({"--decimal-separator", "\xC2\xB7"}).DecimalSeparator, '\xB7');  // U+00B7 as ISO 8859-1
  EXPECT_EQ(Parsed({"--decimal-separator", ",,"}).DecimalSeparator, '.');
  EXPECT_EQ(Parsed({"--decimal-separator", ""}).DecimalSeparator, '.');
  EXPECT_EQ(Parsed({"--decimal-separator", "\xE2\x80\xA4"}).DecimalSeparator, '.');  // beyond ISO 8859-1
  EXPECT_EQ(Parsed({"--decimal-separator", "\xB7"}).DecimalSeparator, '.');          // not UTF-8
}

TEST(ParseCommandLine, UsageErrors) {
  const std::vector<std::vector<const char*>> Wrong = {
      {"--frob"}, {"-x"}, {"JO65FR"}, {"JO65FR", "JO55TT", "JO65"}, {"-", "JO65FR"},
      {"--decimal-separator"}, {"--log", "--json"}, {"--texts", "--log"},
  };
  // The first argument labels a failure, so no list in the table may be empty.
  for (const auto& Arguments : Wrong) EXPECT_THROW(Parsed(Arguments), TUsageError) << Arguments[0];
}

}  // namespace
}  // namespace qadrix::cli
