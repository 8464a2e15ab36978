#include "geo/SphericModel.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "geo/ArithmeticFault.h"
#include "geo/Constants.h"
#include "support/GeoTestSupport.h"

namespace qadrix {
namespace {


using TSphericResult = test::TModelValues;

TSphericResult Spheric(const std::string& A, const std::string& B) {
  return test::ValuesOf(test::Between(GeodesicSpheric, A, B));
}

// Within the tenth significant digit.
void ExpectTenDigits(Extended Actual, double Expected) {
  EXPECT_NEAR(Actual, Expected, std::fabs(Expected) * 6e-10);
}

struct TSphericCase {
  const char* A;
  const char* B;
  double Km;
  double DegAB;
  double DegBA;
};

class SphericWorkedValues : public testing::TestWithParam<TSphericCase> {};

TEST_P(SphericWorkedValues, MatchToTenDigits) {
  const TSphericCase& Case = GetParam();
  const TSphericResult Result = Spheric(Case.A, Case.B);
  ExpectTenDigits(Result.Distance, Case.Km);
  ExpectTenDigits(Result.AzimuthAB, Case.DegAB);
  ExpectTenDigits(Result.AzimuthBA, Case.DegBA);
  // Exchanged: the products group differently, so equal to the last places.
  const TSphericResult Back = Spheric(Case.B, Case.A);
  ExpectTenDigits(Back.Distance, Case.Km);
  ExpectTenDigits(Back.AzimuthAB, Case.DegBA);
  ExpectTenDigits(Back.AzimuthBA, Case.DegAB);
}

// Reference: the spherical law of cosines and the azimuth formula
// atan2(sin dLon cos LatB, cos LatA sin LatB - sin LatA cos LatB cos dLon),
// evaluated on the exact centres with 30 digits (Python's mpmath), 111.2 km
// per degree, e.g. for JO65FR (55 + 35/48, 12 + 11/24) to JO55TT (55.8125, 11.625).
INSTANTIATE_TEST_SUITE_P(Pairs, SphericWorkedValues,
                         testing::Values(TSphericCase{"JO65FR", "JO55TT", 52.94234864, 280.4248466, 99.73584733},
                                         TSphericCase{"JO", "KO", 1271.275348, 81.78111839, 278.2188816},
                                         TSphericCase{"JO65", "KO85", 1504.088170, 80.06411330, 279.9358867},
                                         TSphericCase{"JO65FR", "FN31PR", 6023.098721, 293.4674816, 43.79817146},
                                         // Across the meridian of 180: AR lies east of RR.
                                         TSphericCase{"RR", "AR", 192.8591438, 80.03728921, 279.9627108}),
                         [](const testing::TestParamInfo<TSphericCase>& Info) {
                           return std::string(Info.param.A) + "_" + Info.param.B;
                         });

TEST(SphericModel, OneMeridianGivesThreeDegreesOfArcAndWesternBranches) {
  const TSphericResult Result = Spheric("JO65", "JO62");
  EXPECT_NEAR(Result.Distance, 333.6L, 1e-9L);  // by hand: 3 degrees x 111.2 km
  // Both calls take the western branch: the azimuths lie from 180 to 360.
  EXPECT_GE(Result.AzimuthAB, 180);
  EXPECT_LE(Result.AzimuthAB, 360);
  EXPECT_GE(Result.AzimuthBA, 180);
  EXPECT_LE(Result.AzimuthBA, 360);
}

TEST(SphericModel, ClosestCentresAtThePoleKeepTheirTinyDistance) {
  // 1 - X is about 1.4e-17 here: 80-bit arithmetic keeps it. By hand: the
  // centres lie 1/240 degree apart in latitude at 89.99 N, with longitudes
  // 1/120 degree apart: about 5.3e-9 radian, 3.4e-5 km.
  const TSphericResult Result = Spheric("RR99XX89", "RR99XX99");
  EXPECT_NEAR(Result.Distance, 3.4e-5L, 0.1e-5L);
  EXPECT_GT(Result.Distance, 0);
}

TEST(SphericModel, StartAtAPoleLooksSouthOrNorth) {
  using constants::HalfPi;
  EXPECT_EQ(AzimuthSpheric(HalfPi, 0, 0.5L, 1, 1), 180);
  EXPECT_EQ(AzimuthSpheric(-HalfPi, 0, 0.5L, 1, 1), 0);
}

struct TArcCosCase {
  Extended X;
  Extended Angle;
  Extended Within;
};

// Reference: arccos 0.5 = pi/3 and arccos -0.5 = 2 pi/3 (by hand).
TEST(ArcCosGuarded, GivesTheArcCosineOrTheGuardValue) {
  using constants::HalfPi;
  using constants::Pi;
  const TArcCosCase Cases[] = {
      {0, HalfPi, 0},
      {0.5L, 1.047197551L, 1e-9L},
      {-0.5L, 2.094395102L, 1e-9L},
      {1.5L, 0, 0},
      {-1.5L, Pi, 0},
      {std::nextafter(1.0L, 2.0L), 0, 0},
      {std::nextafter(-1.0L, -2.0L), Pi, 0},  // rounded past -1: still pi, not 0
      {1, 0, 0},   // the limit, not a division by zero
      {-1, Pi, 0},
  };
  for (const TArcCosCase& Case : Cases) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended Angle = ArcCosGuarded(Case.X);
    EXPECT_NEAR(Angle, Case.Angle, Case.Within) << Case.X;
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << "flag left by " << Case.X;
  }
}

}  // namespace
}  // namespace qadrix
