#include "geo/Ie1924GreatEllipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geo/ArithmeticFault.h"
#include "GeoTestSupport.h"

namespace qadrix {
namespace {

using test::CentreOf;
using test::Whole;

Extended Distance(const std::string& A, const std::string& B) {
  const test::TCentre From = CentreOf(A), To = CentreOf(B);
  Extended Result = -999;
  GreatEllipseIE1924(From.Lat, From.Lon, To.Lat, To.Lon, Result);
  return Result;
}

struct TDistanceCase {
  const char* A;
  const char* B;
  double Km;  // to the digits given
  double Within;
};

class Ie1924Distances : public testing::TestWithParam<TDistanceCase> {};

TEST_P(Ie1924Distances, MatchInWholeKilometresAndAreSymmetric) {
  const TDistanceCase& Case = GetParam();
  const Extended Forward = Distance(Case.A, Case.B);
  EXPECT_NEAR(Forward, Case.Km, Case.Within);
  EXPECT_EQ(Whole(Forward), std::llround(Case.Km));
  // The ordering of the two latitudes makes the routine exactly symmetric.
  EXPECT_EQ(Distance(Case.B, Case.A), Forward);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Ie1924Distances,
                         testing::Values(TDistanceCase{"JO65FR", "JO55TT", 53.120, 0.0005},
                                         TDistanceCase{"JO65", "FN31", 6116.66, 0.005},
                                         TDistanceCase{"JO65", "QF56", 15971.07, 0.005},
                                         TDistanceCase{"HL29", "JC57", 10988.52, 0.005},
                                         TDistanceCase{"KP20", "KP21", 111.43, 0.005},
                                         TDistanceCase{"JO65", "JN65", 1112.42, 0.005}),
                         [](const testing::TestParamInfo<TDistanceCase>& Info) {
                           return std::string(Info.param.A) + "_" + Info.param.B;
                         });

TEST(Ie1924GreatEllipse, IdenticalPointsGiveZero) { EXPECT_EQ(Distance("JO65FR", "JO65FR"), 0); }

// Near the antipode the formula meets a zero divisor or the square root of a
// negative number, or gives a value near half the meridian, depending on the
// last bits of the trigonometric values. It never returns NaN or infinity.
TEST(Ie1924GreatEllipse, AntipodalPointsGiveAHalfTurnOrAFaultThatSaysSo) {
  for (const auto& [A, B] : {std::pair{"JO65", "AD64"}, {"AD64", "JO65"}, {"AA", "JR"}, {"JO65MM", "AD64LM"}}) {
    try {
      const Extended Km = Distance(A, B);
      EXPECT_TRUE(std::isfinite(Km)) << A << " " << B;
      EXPECT_NEAR(Km, 20000, 50) << A << " " << B;
    } catch (const TArithmeticFault& Fault) {
      EXPECT_EQ(Fault.Model(), "International 1924 distance");
      EXPECT_NE(std::string(Fault.what()).find("antipodal"), std::string::npos) << Fault.what();
    }
  }
}

TEST(Ie1924GreatEllipse, ExactAntipodesFaultWithAMessageNamingModelAndFault) {
  // With the platform's functions JO65 and AD64 meet a zero divisor.
  try {
    Distance("JO65", "AD64");
    GTEST_SKIP() << "these trigonometric functions give a distance here";
  } catch (const TArithmeticFault& Fault) {
    EXPECT_STREQ(Fault.what(),
                 "International 1924 distance: floating-point division by zero "
                 "(the two points are antipodal or nearly so)");
  }
}

TEST(Ie1924GreatEllipse, ExactPolesGiveFiniteValuesOrAFault) {
  const Extended Cases[][4] = {{90, 0, 45, 20}, {-90, 0, 45, 20}, {90, 0, -90, 0}, {90, 0, 90, 40}};
  for (const auto& Case : Cases) {
    Extended Km = 0;
    try {
      GreatEllipseIE1924(Case[0], Case[1], Case[2], Case[3], Km);
    } catch (const TArithmeticFault&) {
      continue;
    }
    EXPECT_TRUE(std::isfinite(Km)) << Case[0] << " " << Case[2];
  }
}

}  // namespace
}  // namespace qadrix
