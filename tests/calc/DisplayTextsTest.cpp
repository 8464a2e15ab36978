/*
 * Checks the functions that turn calculated distances and azimuths into display text: two
 * roundings to whole numbers, the whole-number and degree texts, the fifteen-digit text and the
 * choice of decimal separator. The roundings and the fifteen-digit text run over tables of named
 * cases, which favour the values on either side of a switch point. The fifteen-digit text is also
 * compared with printf over random magnitudes and computed again under another numeric locale.
 * That last test changes the locale of the whole process, so it has to put the old one back on
 * each way out.
 */
#include "calc/DisplayTexts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calc/NumberFormat.h"

namespace qadrix {
namespace {

struct TRoundingCase {
  const char* Name;
  Extended Value;
  std::int64_t Expected;
};

class RoundHalfUpTest : public ::testing::TestWithParam<TRoundingCase> {};

TEST_P(RoundHalfUpTest, AddsAHalfAndTruncates) {
  EXPECT_EQ(RoundHalfUp(GetParam().Value), GetParam().Expected);
}

// Truncation goes towards zero, which matters below zero: the marker -1 becomes -0.5 and then 0,
// whereas -1.5 becomes -1.0 and stays -1. The std::nextafter cases take the closest representable
// neighbour of a tie, so a sum that lost its last bit would show.
INSTANTIATE_TEST_SUITE_P(
    Ties, RoundHalfUpTest,
    ::testing::Values(TRoundingCase{"HalfGoesUp", 52.5L, 53}, TRoundingCase{"JustBelowHalf", std::nextafter(52.5L, 0.0L), 52},
                      TRoundingCase{"AzimuthHalfBelow360", 359.5L, 360},
                      TRoundingCase{"AzimuthJustBelow360", 359.99999L, 360},
                      TRoundingCase{"Zero", 0.0L, 0}, TRoundingCase{"JustBelowAHalf", 0.49999999L, 0},
                      TRoundingCase{"Marker", -1.0L, 0},
                      TRoundingCase{"JustAboveMinusOneAndAHalf", std::nextafter(-1.5L, 0.0L), 0},
                      TRoundingCase{"MinusOneAndAHalf", -1.5L, -1}, TRoundingCase{"LogTie", 12802.5L, 12803}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class CommencedKmTest : public ::testing::TestWithParam<TRoundingCase> {};

TEST_P(CommencedKmTest, CountsEveryStartedKilometre) {
  EXPECT_EQ(CommencedKm(GetParam().Value), GetParam().Expected);
}

// The expected values fit truncation plus one: 52.94 gives 52 + 1 = 53, an exact 53.0 gives 54,
// and the marker -1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Ties, CommencedKmTest,
    ::testing::Values(TRoundingCase{"Started", 52.94L, 53}, TRoundingCase{"Whole", 53.0L, 54},
                      TRoundingCase{"JustBelowWhole", std::nextafter(53.0L, 0.0L), 53},
                      TRoundingCase{"Zero", 0.0L, 1}, TRoundingCase{"Marker", -1.0L, 0},
                      TRoundingCase{"LongDistance", 12823.468L, 12824}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(WholeNumberTextTest, DigitsWithoutSeparatorsOrPlus) {
  EXPECT_EQ(WholeNumberText(0), "0");
  EXPECT_EQ(WholeNumberText(12803), "12803");
  EXPECT_EQ(WholeNumberText(-1), "-1");
  // The smallest 64-bit value has no positive counterpart, so a conversion that negated it first
  // would overflow.
  EXPECT_EQ(WholeNumberText(INT64_MIN), "-9223372036854775808");
}

TEST(DegreeTextTest, EndsWithTheLatin1DegreeSign) {
  EXPECT_EQ(DegreeText(280), "280\xB0");
  EXPECT_EQ(DegreeText(0), std::string("0\xB0"));
}

struct TFullValueCase {
  const char* Name;
  Extended Value;
  char Separator;
  const char* Expected;
};

class FifteenDigitTextTest : public ::testing::TestWithParam<TFullValueCase> {};

TEST_P(FifteenDigitTextTest, FifteenSignificantDigitsWithoutTrailingZeros) {
  EXPECT_EQ(FifteenDigitText(GetParam().Value, GetParam().Separator), GetParam().Expected);
}

// The choice between fixed and exponent form follows the rounded value. 999999999999999.6 is below
// 1e15 but rounds up to it, so it reads 1E15; 0.0000999999999999999999 rounds up to 0.0001 and
// stays fixed. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Forms, FifteenDigitTextTest,
    ::testing::Values(
        TFullValueCase{"Zero", 0.0L, '.', "0"}, TFullValueCase{"NegativeZero", -0.0L, '.', "0"},
        TFullValueCase{"Marker", -1.0L, '.', "-1"}, TFullValueCase{"Whole", 100.0L, '.', "100"},
        TFullValueCase{"FewDigits", 53.117L, '.', "53.117"},
        TFullValueCase{"RoundedAtFifteenthDigit", 53.11701832649134567L, '.', "53.1170183264913"},
        TFullValueCase{"RoundedUpAtFifteenthDigit", 53.11701832649137L, '.', "53.1170183264914"},
        TFullValueCase{"Comma", 53.117L, ',', "53,117"},
        TFullValueCase{"BelowOne", 0.3333333333333333333L, '.', "0.333333333333333"},
        TFullValueCase{"SmallestFixed", 0.0001L, '.', "0.0001"},
        TFullValueCase{"ZerosAfterSeparator", 0.00012345L, '.', "0.00012345"},
        TFullValueCase{"RoundsUpIntoFixed", 0.0000999999999999999999L, '.', "0.0001"},
        TFullValueCase{"Exponent", 0.0000337L, '.', "3.37E-5"},
        TFullValueCase{"ExponentWithComma", 0.0000337L, ',', "3,37E-5"},
        TFullValueCase{"ExponentSingleDigit", 0.00001L, '.', "1E-5"},
        TFullValueCase{"NegativeExponent", -0.0000337L, '.', "-3.37E-5"},
        TFullValueCase{"LargestFixed", 999999999999999.0L, '.', "999999999999999"},
        TFullValueCase{"FixedRoundedToWhole", 123456789012345.6L, '.', "123456789012346"},
        TFullValueCase{"RoundsUpIntoExponent", 999999999999999.6L, '.', "1E15"},
        TFullValueCase{"LargeExponent", 1.5e20L, ',', "1,5E20"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// printf's %.15Lg follows the same rule (15 significant digits, no trailing
// zeros, exponent form below 1e-4 and from 1e15), written "3.37e-05".
std::string GeneralFormOfPrintf(Extended Value) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.15Lg", Value);
  std::string Result = Text;
  const std::size_t E = Result.find('e');
  if (E == std::string::npos) return Result;
  // std::stoi drops the plus sign and the leading zero, so "-05" becomes -5 and "3.37e-05" ends up
  // as "3.37E-5".
  const int Exponent = std::stoi(Result.substr(E + 1));
  return Result.substr(0, E) + "E" + std::to_string(Exponent);
}

TEST(FifteenDigitTextTest, AgreesWithTheGeneralFormOfPrintf) {
  std::mt19937_64 Random(20261215);
  // Powers of ten from -9 to 18 fall on both sides of the two switches of form, at 1e-4 and 1e15.
  // None is zero, so printf's "-0" never enters the comparison.
  std::uniform_real_distribution<double> DecimalExponent(-9, 18);
  for (int Case = 0; Case < 200000; ++Case) {
    const Extended Magnitude = std::pow(10.0L, static_cast<Extended>(DecimalExponent(Random)));
    const Extended Value = Case % 2 ? -Magnitude : Magnitude;
    ASSERT_EQ(FifteenDigitText(Value, '.'), GeneralFormOfPrintf(Value)) << static_cast<double>(Value);
  }
}

// The C library writes its locale's decimal point into printf's output; the
// texts read only its digits, so a process whose numeric locale has another
// point (as a window program's may) gets the same texts. Pashto's point is
// U+066B, two bytes in UTF-8, which shifted every digit read by position.
// Needs such a locale installed (Debian's locales package); a comma locale
// is the weaker second choice.
TEST(FifteenDigitTextTest, SameUnderAnotherDecimalPoint) {
  const std::vector<Extended> Values = {53.117464086484936L, -1, 0, 3.37e-5L, 1.5e20L, 1.0L / 3, 20004.576597978893L};
  std::vector<std::string> InC;
  for (const Extended Value : Values)
    InC.push_back(FifteenDigitText(Value, '.') + " " + FixedDecimalsText(Value * 1e12L, 3, '.'));
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string Before = std::setlocale(LC_NUMERIC, nullptr);
  const char* Other = nullptr;
  for (const char* Name : {"ps_AF.UTF-8", "ps_AF.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_NUMERIC, Name) != nullptr && std::localeconv()->decimal_point != std::string(".")) {
      Other = Name;
      break;
    }
  // The search may have left a locale set whose point is a full stop, so the old one is restored
  // here too, before GTEST_SKIP returns from the test.
  if (Other == nullptr) {
    std::setlocale(LC_NUMERIC, Before.c_str());
    GTEST_SKIP() << "no locale with another decimal point is installed";
  }
  std::vector<std::string> InOther;
  for (const Extended Value : Values)
    InOther.push_back(FifteenDigitText(Value, '.') + " " + FixedDecimalsText(Value * 1e12L, 3, '.'));
  std::setlocale(LC_NUMERIC, Before.c_str());
  EXPECT_EQ(InOther, InC) << Other;
}

TEST(DecimalSeparatorForTest, OneLatin1CharacterElseFullStop) {
  EXPECT_EQ(DecimalSeparatorFor(U"."), '.');
  EXPECT_EQ(DecimalSeparatorFor(U","), ',');
  EXPECT_EQ(DecimalSeparatorFor(U"\u00B7"), '\xB7');  // middle dot, in ISO 8859-1
  EXPECT_EQ(DecimalSeparatorFor(U""), '.');
  EXPECT_EQ(DecimalSeparatorFor(U",,"), '.');
  EXPECT_EQ(DecimalSeparatorFor(U"\u066B"), '.');  // Arabic decimal separator: no byte of ISO 8859-1
  // The explicit length 1 makes a view holding one NUL character; built from the literal alone it
  // would be empty and repeat the earlier case.
  EXPECT_EQ(DecimalSeparatorFor(std::u32string_view(U"\0", 1)), '.');
}

}  // namespace
}  // namespace qadrix
