#include "geo/Locator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "geo/Constants.h"
#include "support/GeoTestSupport.h"

namespace qadrix {
namespace {

using test::Exact;

struct TWorkedCentre {
  const char* Text;
  int Kind;
  const char* Lat;  // 21 significant digits or exact
  const char* Lon;
};

class WorkedCentres : public testing::TestWithParam<TWorkedCentre> {};

// Reference, by hand: south-west corner plus half the last step, with the
// half steps of the subsquare rounded to double (1/48 and 1/24) and the 80-bit
// sums rounded to nearest; printed to 21 digits with printf("%.21Lg").

TEST_P(WorkedCentres, KindAndCentreToTheBit) {
  const TWorkedCentre& Case = GetParam();
  Extended Lat = -999, Lon = -999;
  LocatorToLatLon(Case.Text, Lat, Lon);
  EXPECT_EQ(LocatorKind(Case.Text), Case.Kind);
  EXPECT_EQ(Lat, Exact(Case.Lat));
  EXPECT_EQ(Lon, Exact(Case.Lon));
}

INSTANTIATE_TEST_SUITE_P(
    Locators, WorkedCentres,
    testing::Values(TWorkedCentre{"JO", 1, "55", "10"}, TWorkedCentre{"JO65", 2, "55.5", "13"},
                    TWorkedCentre{"JO65FR", 3, "55.7291666666666666644", "12.4583333333333333313"},
                    TWorkedCentre{"JO55TT", 3, "55.8125", "11.6249999999999999974"},
                    TWorkedCentre{"JO65FR42", 4, "55.71875", "12.4541666666666666656"},
                    TWorkedCentre{"JJ00AA", 3, "0.0208333333333333321768510160154619370587170124053955078125",
                                  "0.041666666666666664353702032030923874117434024810791015625"},
                    TWorkedCentre{"JJ00AA00", 4, "0.00208333333333333330442", "0.00416666666666666660884"},
                    TWorkedCentre{"AA", 1, "-85", "-170"}, TWorkedCentre{"RR", 1, "85", "170"},
                    TWorkedCentre{"AA00AA00", 4, "-89.9979166666666666671", "-179.995833333333333334"},
                    TWorkedCentre{"RR99XX99", 4, "89.9979166666666666671", "179.995833333333333334"}),
    [](const testing::TestParamInfo<TWorkedCentre>& Info) { return std::string(Info.param.Text); });

// By hand: the 80-bit values next to the exact fractions (std::nextafter).
TEST(Locator, ExactFractionsWouldGiveOtherLastBits) {
  // The double-precision half steps leave JO65FR one unit in the last place
  // below 55 + 35/48, and JO55TT three units below 11.625.
  const test::TCentre Fr = test::CentreOf("JO65FR");
  const test::TCentre Tt = test::CentreOf("JO55TT");
  EXPECT_EQ(Fr.Lat, std::nextafter(55.0L + 35.0L / 48, 0.0L));
  EXPECT_EQ(Tt.Lon, std::nextafter(std::nextafter(std::nextafter(11.625L, 0.0L), 0.0L), 0.0L));
}

TEST(Locator, LowerCaseIsRejectedButConvertsLikeCapitals) {
  const test::TCentre Upper = test::CentreOf("JO65FR");
  for (const char* Text : {"jo65fr", "JO65fr", "jO65Fr"}) {
    EXPECT_EQ(LocatorKind(Text), 0) << Text;
    const test::TCentre Centre = test::CentreOf(Text);
    EXPECT_EQ(Centre.Lat, Upper.Lat) << Text;
    EXPECT_EQ(Centre.Lon, Upper.Lon) << Text;
  }
}

// By hand: Z is letter 25, 10 x 25 - 90 + 5 = 165 and 20 x 25 - 180 + 10 = 330.
TEST(Locator, RejectedTextsOfALocatorLengthStillGiveNumbers) {
  const test::TCentre Zz = test::CentreOf("ZZ");
  EXPECT_EQ(Zz.Lat, 165);
  EXPECT_EQ(Zz.Lon, 330);
}

TEST(Locator, OtherLengthsAreRejectedAndGiveZero) {
  for (const char* Text : {"", "J", "JO6", "JO65F", "JO65FR4", "JO65FR42A", "JO65FR42AA"}) {
    EXPECT_EQ(LocatorKind(Text), 0) << '"' << Text << '"';
    const test::TCentre Centre = test::CentreOf(Text);
    EXPECT_EQ(Centre.Lat, 0) << Text;
    EXPECT_EQ(Centre.Lon, 0) << Text;
  }
}

TEST(Locator, BlanksAndOutOfRangeCharactersAreRejected) {
  for (const char* Text : {"JS", "JO65FY", "JOA5", "JO6F", "JO65FR4A", " JO65", "JO65 ", "JO 65"}) {
    EXPECT_EQ(LocatorKind(Text), 0) << '"' << Text << '"';
  }
}

// The published definition of the grid (IARU Region 1, the Maidenhead
// Locator System): fields A to R, squares 0 to 9, subsquares A to X, and the
// extended squares 0 to 9.
TEST(Locator, TheTableHoldsThePublishedRanges) {
  const char Published[8][2] = {{'A', 'R'}, {'A', 'R'}, {'0', '9'}, {'0', '9'},
                                {'A', 'X'}, {'A', 'X'}, {'0', '9'}, {'0', '9'}};
  for (std::size_t Position = 0; Position < LocatorMaxLength; ++Position) {
    EXPECT_EQ(LocatorCharacters[Position].First, Published[Position][0]) << "position " << Position + 1;
    EXPECT_EQ(LocatorCharacters[Position].Last, Published[Position][1]) << "position " << Position + 1;
  }
}

// The published sizes of the grid's areas (IARU Region 1): fields of 20 x 10
// degrees, squares of 2 x 1, subsquares of 5 x 2.5 minutes, extended squares
// of 30 x 15 seconds; ADIF's split of the extended square, letters A to X, in
// areas of 1.25 x 0.625 seconds.
TEST(Locator, TheTableHoldsThePublishedSizes) {
  const struct {
    double LonDeg, LatDeg;
  } Published[LocatorPairCount] = {{20, 10}, {2, 1}, {5.0 / 60, 2.5 / 60}, {30.0 / 3600, 15.0 / 3600},
                                   {1.25 / 3600, 0.625 / 3600}};
  for (std::size_t Pair = 0; Pair < LocatorPairCount; ++Pair) {
    EXPECT_DOUBLE_EQ(LocatorStepDegrees(LocatorLon, Pair), Published[Pair].LonDeg) << "pair " << Pair + 1;
    EXPECT_DOUBLE_EQ(LocatorStepDegrees(LocatorLat, Pair), Published[Pair].LatDeg) << "pair " << Pair + 1;
  }
  EXPECT_EQ(LocatorPairs[LocatorSplitPair].Characters.First, 'A');
  EXPECT_EQ(LocatorPairs[LocatorSplitPair].Characters.Last, 'X');
  // The fields cover the earth once: 18 of them round a parallel, 18 from pole to pole.
  EXPECT_EQ(LocatorPairs[0].Characters.Count() * LocatorStepDegrees(LocatorLon, 0), 360);
  EXPECT_EQ(LocatorPairs[0].Characters.Count() * LocatorStepDegrees(LocatorLat, 0), 180);
}

// Every code at every position of every length: LocatorKind and the reason
// of LocatorFault follow the table.
TEST(Locator, EveryCharacterAtEveryPositionIsJudgedByTheTable) {
  const std::string Valid = "JO65FR42";
  for (std::size_t Length = 2; Length <= 8; Length += 2) {
    for (std::size_t Position = 0; Position < Length; ++Position) {
      for (int Code = 0; Code < 256; ++Code) {
        std::string Text = Valid.substr(0, Length);
        Text[Position] = static_cast<char>(Code);
        const bool Accepted = LocatorCharacters[Position].Holds(static_cast<unsigned char>(Code));
        ASSERT_EQ(LocatorKind(Text), Accepted ? static_cast<int>(Length / 2) : 0)
            << "length " << Length << ", position " << Position + 1 << ", code " << Code;
        const TLocatorFault Fault = LocatorFault(Text);
        ASSERT_EQ(Fault.Kind, Accepted ? TLocatorFault::TKind::None : TLocatorFault::TKind::Character) << Code;
        if (!Accepted) {
          ASSERT_EQ(Fault.Position, Position + 1);
          ASSERT_EQ(Fault.Expected.First, LocatorCharacters[Position].First);
          ASSERT_EQ(Fault.Expected.Last, LocatorCharacters[Position].Last);
        }
      }
    }
  }
}

struct TFaultCase {
  const char* Name;
  const char* Text;
  TLocatorFault::TKind Kind;
  std::size_t Position;
  char First;
};

// Hand-made: the first fault found, the length before the characters.
TEST(LocatorFault, NamesTheFirstFault) {
  using enum TLocatorFault::TKind;
  const TFaultCase Cases[] = {
      {"Empty", "", Length, 0, 0},
      {"OddLength", "JO6", Length, 0, 0},
      {"TooLong", "JO65FR42A", Length, 0, 0},
      {"WrongLengthBeforeWrongCharacter", "Z", Length, 0, 0},
      {"FieldBeyondR", "JS", Character, 2, 'A'},
      {"LetterForDigit", "JO6A", Character, 4, '0'},
      {"SubsquareBeyondX", "JO65FY", Character, 6, 'A'},
      {"FirstOfTwoFaults", "jo65fr", Character, 1, 'A'},
      {"Valid", "JO65FR42", None, 0, 0},
  };
  for (const TFaultCase& Case : Cases) {
    const TLocatorFault Fault = LocatorFault(Case.Text);
    EXPECT_EQ(Fault.Kind, Case.Kind) << Case.Name;
    if (Case.Kind != Character) continue;
    EXPECT_EQ(Fault.Position, Case.Position) << Case.Name;
    EXPECT_EQ(Fault.Expected.First, Case.First) << Case.Name;
  }
}

// The centre by its definition: south-west corner plus half the last step.
// Counted in exact integer units of the smallest half step, then divided once.
struct TReferenceCentre {
  Extended Lat;
  Extended Lon;
};

TReferenceCentre ReferenceCentre(const std::string& Text) {
  const long L1 = Text[0] - 'A', L2 = Text[1] - 'A';
  long LatUnits = -90 + 10 * L2, LonUnits = -180 + 20 * L1;  // degrees so far
  long LatScale = 1, LonScale = 1;                            // units per degree
  if (Text.size() == 2) return {LatUnits + 5.0L, LonUnits + 10.0L};
  LatUnits += Text[3] - '0';
  LonUnits += 2 * (Text[2] - '0');
  if (Text.size() == 4) return {LatUnits + 0.5L, LonUnits + 1.0L};
  LatScale = 48;  // 1/48 degree: half a subsquare of latitude
  LonScale = 24;
  LatUnits = LatUnits * 48 + 2 * (Text[5] - 'A');
  LonUnits = LonUnits * 24 + 2 * (Text[4] - 'A');
  if (Text.size() == 8) {
    LatScale = 480;
    LonScale = 240;
    LatUnits = LatUnits * 10 + 2 * (Text[7] - '0');
    LonUnits = LonUnits * 10 + 2 * (Text[6] - '0');
  }
  return {static_cast<Extended>(LatUnits + 1) / LatScale, static_cast<Extended>(LonUnits + 1) / LonScale};
}

// The centres carry the rounding of the double-precision half steps (at most
// half a unit in the last place of the double) and a few roundings of the
// 80-bit sums.
Extended Tolerance(Extended Exact, std::size_t Length) {
  const Extended UnitOfValue = std::nextafter(std::fabs(Exact), 1000.0L) - std::fabs(Exact);
  const Extended UnitOfHalfStep = Length >= 6 ? std::ldexp(1.0L, -57) : 0;  // half steps below 1/16
  return 4 * UnitOfValue + UnitOfHalfStep;
}

void ExpectDefinedCentre(const std::string& Text) {
  ASSERT_EQ(LocatorKind(Text), static_cast<int>(Text.size() / 2)) << Text;
  const test::TCentre Centre = test::CentreOf(Text);
  const TReferenceCentre Reference = ReferenceCentre(Text);
  ASSERT_LE(std::fabs(Centre.Lat - Reference.Lat), Tolerance(Reference.Lat, Text.size())) << Text;
  ASSERT_LE(std::fabs(Centre.Lon - Reference.Lon), Tolerance(Reference.Lon, Text.size())) << Text;
}

TEST(Locator, EveryLocatorUpToSixCharactersHasItsDefinedCentre) {
  std::string Text(6, ' ');
  for (char F1 = LocatorCharacters[0].First; F1 <= LocatorCharacters[0].Last; ++F1)
    for (char F2 = LocatorCharacters[1].First; F2 <= LocatorCharacters[1].Last; ++F2) {
      Text[0] = F1;
      Text[1] = F2;
      ExpectDefinedCentre(Text.substr(0, 2));
      for (char D3 = LocatorCharacters[2].First; D3 <= LocatorCharacters[2].Last; ++D3)
        for (char D4 = LocatorCharacters[3].First; D4 <= LocatorCharacters[3].Last; ++D4) {
          Text[2] = D3;
          Text[3] = D4;
          ExpectDefinedCentre(Text.substr(0, 4));
          for (char S5 = LocatorCharacters[4].First; S5 <= LocatorCharacters[4].Last; ++S5)
            for (char S6 = LocatorCharacters[5].First; S6 <= LocatorCharacters[5].Last; ++S6) {
              Text[4] = S5;
              Text[5] = S6;
              ExpectDefinedCentre(Text);
            }
        }
    }
}

TEST(Locator, SampledEightCharacterLocatorsHaveTheirDefinedCentres) {
  std::mt19937_64 Random(20261215);
  for (int Sample = 0; Sample < 2'000'000; ++Sample) {
    std::string Text;
    for (const TCharacterRange& Accepted : LocatorCharacters)
      Text += static_cast<char>(Accepted.First + std::uniform_int_distribution<int>(0, Accepted.Count() - 1)(Random));
    ExpectDefinedCentre(Text);
  }
}

}  // namespace
}  // namespace qadrix
