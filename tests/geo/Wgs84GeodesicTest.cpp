#include "geo/Wgs84Geodesic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "geo/ArithmeticFault.h"
#include "geo/Constants.h"
#include "support/GeoTestSupport.h"

namespace qadrix {
namespace {

using test::Whole;

using TWgs84Result = test::TModelValues;

TWgs84Result Geodesic(const std::string& A, const std::string& B) {
  return test::ValuesOf(test::Between(GeodesicWGS84, A, B));
}

struct TWholeCase {
  const char* A;
  const char* B;
  long long Km;
  long long DegAB;
  long long DegBA;
};

class Wgs84WholeValues : public testing::TestWithParam<TWholeCase> {};

TEST_P(Wgs84WholeValues, ShowTheirWholeKilometresAndDegreesBothWays) {
  const TWholeCase& Case = GetParam();
  const TWgs84Result Forward = Geodesic(Case.A, Case.B);
  EXPECT_EQ(Whole(Forward.Distance), Case.Km);
  EXPECT_EQ(Whole(Forward.AzimuthAB), Case.DegAB);
  EXPECT_EQ(Whole(Forward.AzimuthBA), Case.DegBA);
  // Exchanged: the same distance, the azimuths trade places.
  const TWgs84Result Backward = Geodesic(Case.B, Case.A);
  EXPECT_NEAR(Backward.Distance, Forward.Distance, 1e-9L);
  EXPECT_NEAR(Backward.AzimuthAB, Forward.AzimuthBA, 1e-9L);
  EXPECT_NEAR(Backward.AzimuthBA, Forward.AzimuthAB, 1e-9L);
}

// Reference: GeodSolve -i -p 9 (GeographicLib, WGS 84) on the same centres,
// e.g. `echo "55.729166666666667 12.458333333333333 55.8125 11.625" | GeodSolve -i -p 9`
// gives -79.596 (280.404), -80.285 (the forward direction at B, so 99.715
// back towards A) and 53117.464 m; every whole value below agrees with it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Wgs84WholeValues,
    testing::Values(TWholeCase{"JO65FR", "JO55TT", 53, 280, 100}, TWholeCase{"JO65", "FN31", 6116, 294, 44},
                    TWholeCase{"JO65", "QF56", 15970, 70, 320}, TWholeCase{"KP20", "KP21", 111, 0, 180},
                    TWholeCase{"JO65", "JN65", 1112, 180, 0}, TWholeCase{"JO65", "JO65FR", 43, 307, 127},
                    TWholeCase{"JO65FR55", "JO66FJ44", 74, 360, 180}),
    [](const testing::TestParamInfo<TWholeCase>& Info) {
      return std::string(Info.param.A) + "_" + Info.param.B;
    });

TEST(Wgs84Geodesic, JO65FRToJO55TTToTheMetre) {
  // GeodSolve -i -p 9 on the two centres: 53117.464 m.
  EXPECT_NEAR(Geodesic("JO65FR", "JO55TT").Distance, 53.117L, 0.0005L);
}

TEST(Wgs84Geodesic, OneMeridianGivesExactlyNorthAndSouth) {
  const TWgs84Result North = Geodesic("KP20", "KP21");
  EXPECT_EQ(North.AzimuthAB, 0);
  EXPECT_EQ(North.AzimuthBA, 180);
  EXPECT_NEAR(North.Distance, 111.43L, 0.005L);  // `echo "60.5 25 61.5 25" | GeodSolve -i -p 9`
  const TWgs84Result South = Geodesic("JO65", "JN65");
  EXPECT_EQ(South.AzimuthAB, 180);
  EXPECT_EQ(South.AzimuthBA, 0);
}

// Antipodal JO65 (55.5, 13) and AD64 (-55.5, -167), and nearly so: by hand,
// Vincenty's iteration swings there and never meets its tolerance.
TEST(Wgs84Geodesic, AntipodalAndNearlyAntipodalPointsGiveNoResult) {
  for (const auto& [A, B] : {std::pair{"JO65", "AD64"}, {"AA", "JR"}, {"JO65MM", "AD64LM"}}) {
    EXPECT_FALSE(test::Between(GeodesicWGS84, A, B)) << A << " " << B;
  }
}

TEST(Wgs84Geodesic, PoleToPoleIsHalfAMeridian) {
  const std::optional<TModelResult> PoleToPole = GeodesicWGS84(90, 0, -90, 0);
  ASSERT_TRUE(PoleToPole);
  EXPECT_NEAR(PoleToPole->Distance, 20003.93L, 0.01L);  // GeodSolve: 20003931.4586 m
}

struct TMod2PiCase {
  Extended Angle;
  Extended Reduced;
};

// By hand: x - 2 pi floor(x / 2 pi).
TEST(Mod2Pi, ReducesToOneTurn) {
  using constants::Pi;
  using constants::TwoPi;
  const TMod2PiCase Cases[] = {{0, 0}, {Pi, Pi}, {-Pi, Pi}, {TwoPi, 0}, {-Pi / 2, 3 * Pi / 2}, {1.5L * Pi, 1.5L * Pi}};
  for (const TMod2PiCase& Case : Cases) EXPECT_EQ(Mod2Pi(Case.Angle), Case.Reduced) << Case.Angle;
}

TEST(Mod2Pi, TinyNegativeAngleRoundsToAFullTurn) {
  EXPECT_EQ(Mod2Pi(-1e-30L), constants::TwoPi);
}

}  // namespace
}  // namespace qadrix
