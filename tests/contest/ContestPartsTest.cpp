// The pieces the cross-check compares with: base calls, one-slip calls,
// bands, QSO times, serials and the rules' patterns.
#include <gtest/gtest.h>

#include "contest/ContestBand.h"
#include "contest/ContestCalls.h"
#include "contest/GlobPattern.h"
#include "contest/QsoFields.h"

namespace qadrix::contest {
namespace {

// Checks small functions that turn the texts of a log into values to compare, largely through
// tables of inputs and expected results. The tests share no state, so a row can be added or
// changed alone. A text that gives no band, minute or number is expected as std::nullopt and not
// as 0, since 0 is a real minute and a real serial. Each table streams its input after the
// comparison, so a failure names its row.
TEST(BaseCallTest, IsTheLongestPartBetweenSlashesInCapitals) {
  // The parts of "DL/S50AAA/P" have 2, 6 and 1 characters, so the middle one wins. In "9A/S5/P"
  // two parts of 2 characters tie and the first is taken.
  const std::pair<const char*, const char*> Cases[] = {
      {"DL/S50AAA/P", "S50AAA"}, {"S50AAA/P", "S50AAA"}, {"oe/s50aaa", "S50AAA"}, {" S50AAA ", "S50AAA"},
      {"S50AAA", "S50AAA"},      {"9A/S5/P", "9A"},      {"//", ""},               {"", ""},
  };
  for (const auto& [Call, Base] : Cases) EXPECT_EQ(BaseCall(Call), Base) << Call;
}

TEST(OneSlipApartTest, OneChangeAdditionDropOrSwapOfNeighbours) {
  // Equal calls are no slip, nor are two changes (S50AAA, S51AAB) or two drops (S50A). Only
  // neighbours may swap: S50BAC is one slip from S50ABC, S50CBA is not.
  const struct {
    const char* A;
    const char* B;
    bool Slip;
  } Cases[] = {
      {"S50AAA", "S50AAB", true},  {"S50AAA", "S50AA", true},   {"S50AA", "S50AAA", true},
      {"S50AAA", "S05AAA", true},  {"S50AAA", "S50AAA", false}, {"S50AAA", "S51AAB", false},
      {"S50AAA", "S50A", false},   {"S50ABC", "S50BAC", true},  {"S50ABC", "S50CBA", false},
      {"S50AAA", "XS50AAA", true}, {"S50AAA", "S50AAAX", true},
  };
  for (const auto& Case : Cases) EXPECT_EQ(OneSlipApart(Case.A, Case.B), Case.Slip) << Case.A << " " << Case.B;
}

// The spellings of PBand in real logs of one weekend.
TEST(BandOfPBandTest, MapsFrequenciesAsLogsWriteThemToTheirBand) {
  // A number without a unit counts as MHz, so "144" has a band and "1,3" has none.
  const std::pair<const char*, std::optional<int>> Cases[] = {
      {"144 MHz", 144}, {"145 MHz", 144}, {"144", 144},      {"145", 144},       {"432 MHz", 432},
      {"435 MHz", 432}, {"432MHz", 432},  {"430 MHz", 432},  {"1,3 GHz", 1296},  {"1.3 GHz", 1296},
      {"1296 MHz", 1296}, {"2,3 GHz", 2320}, {"10 GHz", 10368}, {"24 GHz", 24048}, {"50 MHz", 50},
      {"70 MHz", 70},   {"146 mhz", 144}, {"", std::nullopt}, {"MHz", std::nullopt}, {"100 MHz", std::nullopt},
      {"144 kHz", std::nullopt}, {"1,3", std::nullopt},
      // Written coarser than the band's edges: the band whose rounded range holds it.
      {"1,2 GHz", 1296}, {"1.2 GHz", 1296}, {"122 GHz", 122250}, {"2 GHz", 2320}, {"3 GHz", 3400},
      {"47 GHz", 47088}, {"1 GHz", 1296}, {"0 GHz", std::nullopt} /* every band up to 1 GHz */,
      {"1,4 GHz", std::nullopt}, {"5 GHz", std::nullopt}, {"121 GHz", std::nullopt},
  };
  for (const auto& [PBand, Band] : Cases) EXPECT_EQ(BandOfPBand(PBand), Band) << PBand;
}

TEST(QsoMinuteTest, ReadsYymmddAndYyyymmddWithBlanksAround) {
  const std::optional<std::int32_t> Minute = QsoMinute("260905", "1400");
  ASSERT_TRUE(Minute);
  EXPECT_EQ(QsoMinute("20260905", " 1400 "), Minute);
  EXPECT_EQ(QsoMinute(" 260905", "1401"), *Minute + 1);
  EXPECT_EQ(QsoMinute("260905\t", "\t1400\t"), Minute);  // tabs are blanks too
  EXPECT_EQ(QsoMinute("260906", "1400"), *Minute + 24 * 60);
  // Minutes count from the start of 2000, which fixes the zero that the periods of the rules
  // share.
  EXPECT_EQ(QsoMinute("000101", "0000"), 0);
  EXPECT_EQ(QsoMinute("240301", "0000"), QsoMinute("240228", "0000").value() + 2 * 24 * 60);  // a leap year
  // Shape alone is not enough: 31 September, month 13, hour 24, minute 60 and 29 February 2023
  // have the right digits and are still refused.
  for (const auto& [Date, Time] : std::vector<std::pair<const char*, const char*>>{
           {"260931", "1400"}, {"261305", "1400"}, {"260905", "2400"}, {"260905", "1460"}, {"2609", "1400"},
           {"260905", "140"}, {"26O905", "1400"}, {"", ""}, {"230229", "1200"}})
    EXPECT_FALSE(QsoMinute(Date, Time)) << Date << " " << Time;
}

TEST(SerialNumberTest, IsTheNumberOfTheLeadingDigits) {
  // Leading zeros do not use up the range, so fourteen digits can give 42, while 12345678901 does
  // not fit 32 bits and gives nothing.
  const std::pair<const char*, std::optional<std::int32_t>> Cases[] = {
      {"007", 7}, {"012/", 12}, {"12", 12}, {" 12 ", 12}, {"0", 0}, {"", std::nullopt}, {"/12", std::nullopt},
      {"ABC", std::nullopt}, {"00000000000042", 42}, {"12345678901", std::nullopt},
  };
  for (const auto& [Serial, Number] : Cases) EXPECT_EQ(SerialNumber(Serial), Number) << Serial;
}

TEST(GlobMatchesTest, StarAndQuestionMarkWithoutCase) {
  const struct {
    const char* Pattern;
    const char* Text;
    bool Matches;
  } Cases[] = {
      {"SINGLE*", "SINGLE-OP", true}, {"single*", "SINGLE", true}, {"S5*", "S50AAA", true},
      {"S5*", "OE3XYZ", false},       {"S?0*", "S50AAA", true},     {"*OP", "SINGLE-OP", true},
      {"", "", true},                 {"", "A", false},             {"*", "", true},
      {"A*B*C", "AXXBYYC", true},     {"A*B*C", "AXXBYY", false},
  };
  for (const auto& Case : Cases) EXPECT_EQ(GlobMatches(Case.Pattern, Case.Text), Case.Matches) << Case.Pattern;
}

// A pattern built to make a backtracking matcher take exponential time
// answers at once.
TEST(GlobMatchesTest, AHostilePatternTakesNoLongerThanTheProductOfTheLengths) {
  // The text holds neither B nor C, so no split among the stars can succeed. About 245 pattern
  // characters times 5000 is some 1.2 million steps; a matcher that tries every split would not
  // finish.
  const std::string Pattern = std::string(200, '*') + "*B";
  EXPECT_FALSE(GlobMatches(Pattern + std::string(30, '*') + "A*A*A*A*A*A*C", std::string(5000, 'A')));
}

}  // namespace
}  // namespace qadrix::contest
