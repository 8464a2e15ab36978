// The splitting of an input line into the two locator texts.
#include "cli/PairLine.h"

#include <gtest/gtest.h>

namespace qadrix::cli {
namespace {

TEST(SplitPairLine, TakesBlanksOrOneComma) {
  const struct {
    const char* Line;
    const char* TextA;
    const char* TextB;
  } Pairs[] = {
      {"JO65FR JO55TT", "JO65FR", "JO55TT"},
      {"  JO65FR\t\tJO55TT  ", "JO65FR", "JO55TT"},
      {"JO65FR,JO55TT", "JO65FR", "JO55TT"},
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
      {"JO65FR", "the line holds 1 word; expected two locators separated by blanks or a comma"},
      {"JO65FR JO55TT JO65", "the line holds 3 words; expected two locators separated by blanks or a comma"},
      {"JO65FR,JO55TT,", "the line holds more than one comma; expected two locators"},
  };
  for (const auto& Case : Failures) {
    TPairTexts Pair;
    std::string Problem;
    EXPECT_FALSE(SplitPairLine(Case.Line, Pair, Problem)) << Case.Line;
    EXPECT_EQ(Problem, Case.Problem) << Case.Line;
  }
}

TEST(IsBlankLine, OnlySpacesAndTabs) {
  EXPECT_TRUE(IsBlankLine(""));
  EXPECT_TRUE(IsBlankLine(" \t  "));
  EXPECT_FALSE(IsBlankLine(" , "));
  EXPECT_FALSE(IsBlankLine("\v"));
}

}  // namespace
}  // namespace qadrix::cli
