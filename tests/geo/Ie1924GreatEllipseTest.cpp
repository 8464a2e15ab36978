#include "geo/Ie1924GreatEllipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geo/ArithmeticFault.h"
#include "support/GeoTestSupport.h"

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

// Reference: the same series evaluated on the exact centres with 30 digits
// (Python's mpmath): 53.1204499, 6116.6554617, 15971.0737697, 10988.5238618,
// 111.4343117 and 1112.4241910 km. Away from the antipode GeodSolve -i
// -e 6378388 1/297 agrees with each to within the series' error.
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

// Two points on the equator leave the plane of the ellipse to a quotient 0/0.
TEST(Ie1924GreatEllipse, AFaultNamesModelAndFault) {
  Extended Km = 0;
  try {
    GreatEllipseIE1924(0, 0, 0, 10, Km);
    FAIL() << "no fault, " << Km << " km";
  } catch (const TArithmeticFault& Fault) {
    EXPECT_STREQ(Fault.what(), "International 1924 distance: floating-point invalid operation");
  }
}

}  // namespace
}  // namespace qadrix
