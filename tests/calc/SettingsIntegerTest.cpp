/*
 * Runs SettingsInteger over a table of texts and checks for one of two outcomes: a 32-bit value,
 * or a TConversionError that carries the text. Each row becomes a test of its own; a row with a
 * value compares it and returns, a row without one must end in the exception. Together the rows
 * fix the syntax: leading blanks, at most one sign, then decimal digits or a hexadecimal prefix
 * with its digits, and nothing after them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "calc/SettingsFile.h"
#include "files/FileErrors.h"

namespace qadrix {
namespace {

// Text is a std::string rather than a C string so that a row can hold a NUL byte; "EmbeddedNul"
// passes the length 4 for that.
struct TIntegerCase {
  const char* Name;
  std::string Text;
  std::optional<std::int32_t> Expected;  // nothing: a conversion error
};

class SettingsIntegerTest : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(SettingsIntegerTest, ReadsTheIntegerOrQuotesTheText) {
  const TIntegerCase& Case = GetParam();
  if (Case.Expected) {
    EXPECT_EQ(SettingsInteger(Case.Text), *Case.Expected);
    return;
  }
  try {
    SettingsInteger(Case.Text);
    FAIL() << "accepted";
  } catch (const TConversionError& Error) {
    EXPECT_EQ(Error.Text(), Case.Text);
    // what() is a C string and ends at its first NUL, so the full message can be compared only for
    // a text without one.
    if (Case.Text.find('\0') == std::string::npos) {
      EXPECT_STREQ(Error.what(), ("'" + Case.Text + "' is not a valid integer value").c_str());
    }
  }
}

const std::optional<std::int32_t> Error;

// Decimal text is held to the signed range, hexadecimal text is a bit pattern: "2147483648" fails,
// but "$80000000" gives INT32_MIN, and negating that wraps to the same value. Leading zeros do not
// count towards the eight digits, so "$000000001" is 1 while "$100000000" fails. The names become
// parts of test names and must stay unique, without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Syntax, SettingsIntegerTest,
    ::testing::Values(
        // Decimal.
        TIntegerCase{"Plain", "127", 127}, TIntegerCase{"LeadingBlank", " 120", 120},
        TIntegerCase{"Plus", "+120", 120}, TIntegerCase{"Minus", "-1200", -1200},
        TIntegerCase{"BlanksThenSign", "   -5", -5}, TIntegerCase{"LeadingZeros", "000120", 120},
        TIntegerCase{"ManyLeadingZeros", "0000000000000000000007", 7}, TIntegerCase{"MinusZero", "-0", 0},
        TIntegerCase{"Largest", "2147483647", 2147483647}, TIntegerCase{"Smallest", "-2147483648", INT32_MIN},
        TIntegerCase{"AboveLargest", "2147483648", Error}, TIntegerCase{"BelowSmallest", "-2147483649", Error},
        TIntegerCase{"FarAboveLargest", "99999999999999999999999", Error},
        TIntegerCase{"TrailingBlank", "120 ", Error}, TIntegerCase{"BlankAfterSign", "- 1", Error},
        TIntegerCase{"DecimalPoint", "1.5", Error}, TIntegerCase{"Empty", "", Error},
        TIntegerCase{"BlanksOnly", "   ", Error}, TIntegerCase{"SignOnly", "-", Error},
        TIntegerCase{"TwoSigns", "+-1", Error}, TIntegerCase{"LeadingTab", "\t120", Error},
        TIntegerCase{"TrailingCarriageReturn", "120\r", Error}, TIntegerCase{"Exponent", "1e3", Error},
        TIntegerCase{"EmbeddedNul", std::string("12\0" "3", 4), Error},
        TIntegerCase{"Latin1Byte", "12\xB2", Error},
        // Hexadecimal: a 32-bit pattern, at most 8 significant digits.
        TIntegerCase{"Dollar", "$78", 120}, TIntegerCase{"LowerX", "x78", 120}, TIntegerCase{"UpperX", "X78", 120},
        TIntegerCase{"ZeroX", "0x7FFFFFFF", 2147483647}, TIntegerCase{"ZeroUpperX", "0X7fffffff", 2147483647},
        TIntegerCase{"MixedCaseDigits", "$aBcD", 0xABCD}, TIntegerCase{"BlanksThenHex", "  $10", 16},
        TIntegerCase{"NegatedPattern", "-$1", -1}, TIntegerCase{"PlusHex", "+$10", 16},
        TIntegerCase{"AllOnesIsMinusOne", "$FFFFFFFF", -1}, TIntegerCase{"NegatedAllOnes", "-$FFFFFFFF", 1},
        TIntegerCase{"SignBitPattern", "$80000000", INT32_MIN},
        TIntegerCase{"NegatedSignBitWraps", "-$80000000", INT32_MIN},
        TIntegerCase{"NineDigits", "$100000000", Error},
        TIntegerCase{"LeadingZerosNotSignificant", "$000000001", 1},
        TIntegerCase{"NineDigitsWithLeadingZero", "$0FFFFFFFF", -1}, TIntegerCase{"DollarOnly", "$", Error},
        TIntegerCase{"ZeroXOnly", "0x", Error}, TIntegerCase{"NotAHexDigit", "$1G", Error},
        TIntegerCase{"BlankAfterDollar", "$ 1", Error}, TIntegerCase{"TwoPrefixes", "$0x1", Error},
        TIntegerCase{"PrefixAfterZeros", "00x1", Error}, TIntegerCase{"HexTrailingBlank", "$1 ", Error}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qadrix
