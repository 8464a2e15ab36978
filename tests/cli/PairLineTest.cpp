// The splitting of an input line into the two locator texts.
#include "cli/pairs/PairLine.h"

#include <gtest/gtest.h>

namespace qadrix::cli {
namespace {

TEST(SplitPairLine, TakesBlanksOrOneComma) {
  const struct {
    const char* Name;
    const char* Line;
    const char* TextA;
    const char* TextB;
  } Pairs[] = {
      {"OneSpace", "JO65FR JO55TT", "JO65FR", "JO55TT"},
      {"TabsAndSpacesAround", "  JO65FR\t\tJO55TT  ", "JO65FR", "JO55TT"},
      {"Comma", "JO65FR,JO55TT", "JO65FR", "JO55TT"},
      {"CommaWithBlanks", " JO65 , JO55TT ", "JO65", "JO55TT"},
      {"InnerBlankStays", "JO 65,JO55TT", "JO 65", "JO55TT"},  // an invalid locator
      {"NothingAfterTheComma", "JO65FR,", "JO65FR", ""},
  };
  for (const auto& Case : Pairs) {
    TPairTexts Pair;
    std::string Problem;
    ASSERT_TRUE(SplitPairLine(Case.Line, Pair, Problem)) << Case.Name;
    EXPECT_EQ(Pair.TextA, Case.TextA) << Case.Name;
    EXPECT_EQ(Pair.TextB, Case.TextB) << Case.Name;
  }
  const struct {
    const char* Name;
    const char* Line;
    const char* Problem;
  } Failures[] = {
      {"OneWord", "JO65FR", "the line holds 1 word; expected two locators separated by blanks or a comma"},
      {"ThreeWords", "JO65FR JO55TT JO65", "the line holds 3 words; expected two locators separated by blanks or a comma"},
      {"TwoCommas", "JO65FR,JO55TT,", "the line holds more than one comma; expected two locators"},
  };
  for (const auto& Case : Failures) {
    TPairTexts Pair;
    std::string Problem;
    EXPECT_FALSE(SplitPairLine(Case.Line, Pair, Problem)) << Case.Name;
    EXPECT_EQ(Problem, Case.Problem) << Case.Name;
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
