#include "geo/SphericModel.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "geo/ArithmeticFault.h"
#include "geo/Constants.h"
#include "GeoTestSupport.h"

namespace qadrix {
namespace {


using TSphericResult = test::TModelResult;

TSphericResult Spheric(const std::string& A, const std::string& B) { return test::Between(GeodesicSpheric, A, B); }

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

TEST(SphericModel, IdenticalPointsGiveTheMarker) {
  const TSphericResult Same = Spheric("JO65FR", "JO65FR");
  EXPECT_EQ(Same.Distance, -1);
  EXPECT_EQ(Same.AzimuthAB, -1);
  EXPECT_EQ(Same.AzimuthBA, -1);
}

TEST(SphericModel, OneMeridianGivesThreeDegreesOfArcAndWesternBranches) {
  const TSphericResult Result = Spheric("JO65", "JO62");
  EXPECT_NEAR(Result.Distance, 333.6L, 1e-9L);
  // Both calls take the western branch: the azimuths lie from 180 to 360.
  EXPECT_GE(Result.AzimuthAB, 180);
  EXPECT_LE(Result.AzimuthAB, 360);
  EXPECT_GE(Result.AzimuthBA, 180);
  EXPECT_LE(Result.AzimuthBA, 360);
}

TEST(SphericModel, ClosestCentresAtThePoleKeepTheirTinyDistance) {
  // 1 - X is about 1.4e-17 here: 80-bit arithmetic keeps it.
  const TSphericResult Result = Spheric("RR99XX89", "RR99XX99");
  EXPECT_NEAR(Result.Distance, 3.4e-5L, 0.1e-5L);
  EXPECT_GT(Result.Distance, 0);
}

TEST(SphericModel, StartAtAPoleLooksSouthOrNorth) {
  using constants::HalfPi;
  EXPECT_EQ(AzimuthSpheric(HalfPi, 0, 0.5L, 1, 1), 180);
  EXPECT_EQ(AzimuthSpheric(-HalfPi, 0, 0.5L, 1, 1), 0);
}

TEST(SphericModel, AntipodesGiveFiniteValuesOrAFaultThatSaysSo) {
  for (const auto& [A, B] : {std::pair{"AA", "JR"}, {"JO65", "AD64"}, {"JO65MM", "AD64LM"}}) {
    try {
      const TSphericResult Result = Spheric(A, B);
      EXPECT_TRUE(std::isfinite(Result.Distance) && std::isfinite(Result.AzimuthAB) &&
                  std::isfinite(Result.AzimuthBA))
          << A << " " << B;
    } catch (const TArithmeticFault& Fault) {
      EXPECT_NE(std::string(Fault.what()).find("antipodal"), std::string::npos) << Fault.what();
    }
  }
}

TEST(SphericModel, ExactPolesGiveFiniteValuesOrAFault) {
  const Extended Cases[][4] = {{90, 0, 45, 20}, {-90, 0, 45, 20}, {90, 0, -90, 0}, {90, 0, 90, 40}};
  for (const auto& Case : Cases) {
    TSphericResult Result;
    try {
      GeodesicSpheric(Case[0], Case[1], Case[2], Case[3], Result.Distance, Result.AzimuthAB, Result.AzimuthBA);
    } catch (const TArithmeticFault&) {
      continue;
    }
    EXPECT_TRUE(std::isfinite(Result.Distance) && std::isfinite(Result.AzimuthAB) &&
                std::isfinite(Result.AzimuthBA));
  }
}

struct TArcCosCase {
  Extended X;
  Extended Angle;
  Extended Within;
};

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
