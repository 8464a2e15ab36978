#include "geo/LongPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geo/Ie1924GreatEllipse.h"
#include "geo/SphericModel.h"
#include "support/GeoTestSupport.h"

namespace qadrix {
namespace {

using test::CentreOf;
using test::TCentre;

// --- Sphere ---------------------------------------------------------------

// Reference: the direct problem on the sphere, written out here: from
// (Lat, Lon) along the azimuth Azimuth for Km kilometres of 111.2 km per
// degree, where does one arrive? (Spherical trigonometry: sin lat2 = sin lat1
// cos d + cos lat1 sin d cos az, and lon2 from the two-argument arctangent.)
TCentre TravelOnSphere(TCentre From, long double AzimuthDeg, long double Km) {
  const long double Rad = 3.14159265358979323846264338327950288L / 180;
  const long double D = Km / 111.2L * Rad, Az = AzimuthDeg * Rad, Lat = From.Lat * Rad;
  const long double SinLat2 = std::sin(Lat) * std::cos(D) + std::cos(Lat) * std::sin(D) * std::cos(Az);
  const long double DLon =
      std::atan2(std::sin(Az) * std::sin(D) * std::cos(Lat), std::cos(D) - std::sin(Lat) * SinLat2);
  TCentre To{std::asin(SinLat2) / Rad, From.Lon + DLon / Rad};
  To.Lon = std::remainder(To.Lon, 360.0L);
  return To;
}

struct TSpherePair {
  const char* A;
  const char* B;
};

class SphericLongPath : public testing::TestWithParam<TSpherePair> {};

TEST_P(SphericLongPath, LeadsTheOtherWayRoundToTheTarget) {
  const TCentre A = CentreOf(GetParam().A), B = CentreOf(GetParam().B);
  const TModelResult ShortPath = GeodesicSpheric(A.Lat, A.Lon, B.Lat, B.Lon);
  const TModelResult LongPath = LongPathSpheric(ShortPath);
  ASSERT_TRUE(LongPath.Azimuths);
  const Extended Short = ShortPath.Distance, Long = LongPath.Distance;
  const Extended LongAB = LongPath.Azimuths->AB, LongBA = LongPath.Azimuths->BA;

  EXPECT_EQ(Long + Short, 40032);
  for (const Extended Azimuth : {LongAB, LongBA}) {
    EXPECT_GE(Azimuth, 0);
    EXPECT_LT(Azimuth, 360);
  }
  // 1e-7 degree is 1 cm on the ground.
  const TCentre ArrivedAtB = TravelOnSphere(A, LongAB, Long);
  EXPECT_NEAR(ArrivedAtB.Lat, B.Lat, 1e-7);
  EXPECT_NEAR(ArrivedAtB.Lon, B.Lon, 1e-7);
  const TCentre ArrivedAtA = TravelOnSphere(B, LongBA, Long);
  EXPECT_NEAR(ArrivedAtA.Lat, A.Lat, 1e-7);
  EXPECT_NEAR(ArrivedAtA.Lon, A.Lon, 1e-7);
}

// Pairs of the short path's worked values: east and west, across the
// meridian of 180 (RR to AR) and the long way over a pole (JO65FR to FN31PR).
INSTANTIATE_TEST_SUITE_P(Pairs, SphericLongPath,
                         testing::Values(TSpherePair{"JO65FR", "JO55TT"}, TSpherePair{"JO", "KO"},
                                         TSpherePair{"JO65FR", "FN31PR"}, TSpherePair{"RR", "AR"},
                                         TSpherePair{"JO65", "QF56"}),
                         [](const testing::TestParamInfo<TSpherePair>& Info) {
                           return std::string(Info.param.A) + "_" + Info.param.B;
                         });

TEST(SphericLongPath, TurnsEveryAzimuthIntoOneTurn) {
  const struct {
    Extended Short, Long;
  } Cases[] = {{0, 180}, {90, 270}, {179.5L, 359.5L}, {180, 0}, {359.9L, 179.9L}, {360, 180}};
  for (const auto& Case : Cases) {
    const TModelResult Long = LongPathSpheric({1000, TAzimuths{Case.Short, Case.Short}});
    ASSERT_TRUE(Long.Azimuths);
    EXPECT_EQ(Long.Azimuths->AB, Case.Long) << static_cast<double>(Case.Short);
  }
}

TEST(SphericLongPath, IdenticalPointsGoOnceRoundInNoDirection) {
  const TCentre A = CentreOf("JO65FR");
  const TModelResult Long = LongPathSpheric(GeodesicSpheric(A.Lat, A.Lon, A.Lat, A.Lon));
  EXPECT_EQ(Long.Distance, 40032);
  EXPECT_FALSE(Long.Azimuths);
}

// --- International 1924 ------------------------------------------------------

constexpr long double A1924 = 6378.388L;
constexpr long double B1924 = 6356.912L;

// Reference: the perimeter of the section of the ellipsoid
// (x^2 + y^2) / a^2 + z^2 / b^2 = 1 by the plane through the centre and the
// two points, measured as an inscribed polygon: the points on the ellipsoid
// from their geodetic latitudes (prime vertical radius N), the plane's normal
// from their cross product, and N and 2N vertices spaced evenly in angle
// around the normal, whose perimeters Richardson's extrapolation combines to
// remove the error of order 1/N^2. No geocentric latitude, no elliptic
// integral.
struct TVector {
  long double X, Y, Z;
};
TVector Cross(TVector U, TVector V) { return {U.Y * V.Z - U.Z * V.Y, U.Z * V.X - U.X * V.Z, U.X * V.Y - U.Y * V.X}; }
TVector Unit(TVector U) {
  const long double Length = std::sqrt(U.X * U.X + U.Y * U.Y + U.Z * U.Z);
  return {U.X / Length, U.Y / Length, U.Z / Length};
}

TVector OnEllipsoid(long double LatDeg, long double LonDeg) {
  const long double Rad = 3.14159265358979323846264338327950288L / 180;
  const long double E2 = 1 - (B1924 / A1924) * (B1924 / A1924);
  const long double Lat = LatDeg * Rad, Lon = LonDeg * Rad;
  const long double N = A1924 / std::sqrt(1 - E2 * std::sin(Lat) * std::sin(Lat));
  return {N * std::cos(Lat) * std::cos(Lon), N * std::cos(Lat) * std::sin(Lon), N * (1 - E2) * std::sin(Lat)};
}

long double PolygonPerimeter(TVector E1, TVector E2, int Vertices) {
  const long double Step = 2 * 3.14159265358979323846264338327950288L / Vertices;
  long double Perimeter = 0;
  TVector Previous{};
  for (int I = 0; I <= Vertices; ++I) {
    const long double T = Step * I;
    const TVector D{std::cos(T) * E1.X + std::sin(T) * E2.X, std::cos(T) * E1.Y + std::sin(T) * E2.Y,
                    std::cos(T) * E1.Z + std::sin(T) * E2.Z};
    const long double R =
        1 / std::sqrt((D.X * D.X + D.Y * D.Y) / (A1924 * A1924) + D.Z * D.Z / (B1924 * B1924));
    const TVector P{R * D.X, R * D.Y, R * D.Z};
    if (I > 0)
      Perimeter += std::hypot(P.X - Previous.X, P.Y - Previous.Y, P.Z - Previous.Z);
    Previous = P;
  }
  return Perimeter;
}

long double SectionPerimeter(TCentre A, TCentre B) {
  const TVector Normal = Unit(Cross(OnEllipsoid(A.Lat, A.Lon), OnEllipsoid(B.Lat, B.Lon)));
  // In the plane: any unit vector and the one at right angles to it.
  const TVector E1 = Unit(Cross(Normal, std::abs(Normal.Z) < 0.9L ? TVector{0, 0, 1} : TVector{1, 0, 0}));
  const TVector E2 = Cross(Normal, E1);
  constexpr int Vertices = 4096;
  return (4 * PolygonPerimeter(E1, E2, 2 * Vertices) - PolygonPerimeter(E1, E2, Vertices)) / 3;
}

struct TEllipsePair {
  const char* Name;
  TCentre A;
  TCentre B;
};

class Ie1924Perimeter : public testing::TestWithParam<TEllipsePair> {};

TEST_P(Ie1924Perimeter, MatchesThePolygonOfTheSectionToAMillimetre) {
  const TEllipsePair& Pair = GetParam();
  const Extended Perimeter = GreatEllipsePerimeterIE1924(Pair.A.Lat, Pair.A.Lon, Pair.B.Lat, Pair.B.Lon);
  EXPECT_NEAR(Perimeter, SectionPerimeter(Pair.A, Pair.B), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, Ie1924Perimeter,
    testing::Values(TEllipsePair{"JO65_FN31", CentreOf("JO65"), CentreOf("FN31")},
                    TEllipsePair{"JO65_QF56", CentreOf("JO65"), CentreOf("QF56")},
                    TEllipsePair{"HL29_JC57", CentreOf("HL29"), CentreOf("JC57")},
                    TEllipsePair{"JO65FR_JO55TT", CentreOf("JO65FR"), CentreOf("JO55TT")},
                    TEllipsePair{"SameMeridian", {60.5L, 25}, {61.5L, 25}},
                    TEllipsePair{"Equator", {0, 10}, {0, 50}},
                    TEllipsePair{"NearlyEquatorial", {0.01L, -170}, {-0.02L, 100}}),
    [](const testing::TestParamInfo<TEllipsePair>& Info) { return std::string(Info.param.Name); });

TEST(Ie1924Perimeter, EquatorAndMeridianAreTheExtremes) {
  // The equator is a circle of radius a; the meridian's perimeter is four
  // quarter meridians of a = 6378388 m, b = 6356912 m (GeodSolve -i -e
  // 6378388 0.00336700336700336700 -p 9 on "0 0 90 0" gives 10002288.299 m),
  // 0.17 m longer than that of the ellipsoid's defining f = 1/297.
  EXPECT_NEAR(GreatEllipsePerimeterIE1924(0, 10, 0, 50), 2 * 3.14159265358979323846L * 6378.388L, 1e-9);
  EXPECT_NEAR(GreatEllipsePerimeterIE1924(60.5L, 25, 61.5L, 25), 40009.153L, 0.001);
}

TEST(Ie1924LongPath, AddsUpWithTheShortPathToThePerimeter) {
  const TCentre A = CentreOf("JO65"), B = CentreOf("FN31");
  Extended Short = 0, Long = 0;
  GreatEllipseIE1924(A.Lat, A.Lon, B.Lat, B.Lon, Short);
  LongPathIE1924(A.Lat, A.Lon, B.Lat, B.Lon, Short, Long);
  EXPECT_NEAR(Long, 33910.668, 0.0005);
  EXPECT_EQ(Long + Short, GreatEllipsePerimeterIE1924(A.Lat, A.Lon, B.Lat, B.Lon));
}

// Where no one plane holds the points, the meridian is taken, the shortest
// great ellipse: exact antipodes go half of it either way, identical points
// all of it.
TEST(Ie1924LongPath, AntipodesAndIdenticalPointsTakeTheMeridian) {
  const Extended HalfMeridian = 20004.5765979788927L;
  const TCentre A = CentreOf("JO65"), Antipode = CentreOf("AD64");
  Extended Short = 0, Long = 0;
  GreatEllipseIE1924(A.Lat, A.Lon, Antipode.Lat, Antipode.Lon, Short);
  LongPathIE1924(A.Lat, A.Lon, Antipode.Lat, Antipode.Lon, Short, Long);
  EXPECT_EQ(Short, HalfMeridian);
  EXPECT_EQ(Long, HalfMeridian);

  GreatEllipseIE1924(A.Lat, A.Lon, A.Lat, A.Lon, Short);
  LongPathIE1924(A.Lat, A.Lon, A.Lat, A.Lon, Short, Long);
  EXPECT_EQ(Long, 2 * HalfMeridian);
}

}  // namespace
}  // namespace qadrix
