// The three earth models side by side on the pairs where they are most
// easily wrong: targets due north or due south (on one meridian, or on the
// opposite one so that the path crosses a pole) and exactly antipodal points.
// Each row states the one outcome that each model must give.
//
// Reference values:
// - WGS 84: GeodSolve -i -p 9 (GeographicLib, geographiclib-tools) on the
//   centres, e.g. `echo "45.5 9 40.5 9" | GeodSolve -i -p 9`.
// - International 1924: GeodSolve -i -e 6378388 1/297 -p 9 on the centres.
//   On a meridian the great ellipse is the meridian itself, so the series
//   gives the geodesic to within its first-order error, which is at most
//   50 m (docs/accuracy.md).
// - Sphere: hand calculation, 111.2 km per degree of central angle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "GeoTestSupport.h"
#include "geo/ArithmeticFault.h"
#include "geo/Ie1924GreatEllipse.h"
#include "geo/SphericModel.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {
namespace {

constexpr double AnyDirection = std::numeric_limits<double>::quiet_NaN();

// What one model must give for a pair: a value, or the marker -1.
struct TOutcome {
  bool Marker = false;
  double Km = 0;
  double WithinKm = 0;
  double DegAB = AnyDirection;  // AnyDirection: every azimuth from 0 to 360 is right
  double DegBA = AnyDirection;
  double WithinDeg = 0;
};

TOutcome Value(double Km, double WithinKm, double DegAB, double DegBA, double WithinDeg) {
  return {false, Km, WithinKm, DegAB, DegBA, WithinDeg};
}
TOutcome Distance(double Km, double WithinKm) { return {false, Km, WithinKm}; }
TOutcome Marker() { return {true}; }

struct TPoint {
  Extended Lat = 0;
  Extended Lon = 0;
};

TPoint Centre(const char* Locator) {
  const test::TCentre Centre = test::CentreOf(Locator);
  return {Centre.Lat, Centre.Lon};
}

struct TPairCase {
  const char* Name;
  TPoint A;
  TPoint B;
  TOutcome Wgs84;
  TOutcome Ie1924;
  TOutcome Spheric;
};

// The smallest difference between two directions, modulo 360 degrees.
double DegreesApart(Extended Deg, double ExpectedDeg) {
  return std::fabs(std::remainder(static_cast<double>(Deg) - ExpectedDeg, 360.0));
}

void ExpectAzimuth(Extended Deg, double ExpectedDeg, double WithinDeg, const char* What) {
  if (std::isnan(ExpectedDeg)) {
    EXPECT_TRUE(Deg >= 0 && Deg <= 360) << What << " " << Deg;
    return;
  }
  EXPECT_LE(DegreesApart(Deg, ExpectedDeg), WithinDeg) << What << " " << Deg;
}

void ExpectOutcome(const char* Model, const test::TModelResult& Result, const TOutcome& Expected) {
  if (Expected.Marker) {
    EXPECT_EQ(Result.Distance, -1) << Model;
    EXPECT_EQ(Result.AzimuthAB, -1) << Model;
    EXPECT_EQ(Result.AzimuthBA, -1) << Model;
    return;
  }
  EXPECT_NEAR(Result.Distance, Expected.Km, Expected.WithinKm) << Model;
  const std::string Where = std::string(Model) + " azimuth";
  ExpectAzimuth(Result.AzimuthAB, Expected.DegAB, Expected.WithinDeg, (Where + " AB").c_str());
  ExpectAzimuth(Result.AzimuthBA, Expected.DegBA, Expected.WithinDeg, (Where + " BA").c_str());
}

void PrintTo(const TPairCase& Case, std::ostream* Out) { *Out << Case.Name; }

class EarthModels : public testing::TestWithParam<TPairCase> {};

TEST_P(EarthModels, GiveTheOneOutcomeOfTheirRow) {
  const TPairCase& Case = GetParam();
  const TPoint A = Case.A, B = Case.B;
  test::TModelResult Wgs84;
  GeodesicWGS84(A.Lat, A.Lon, B.Lat, B.Lon, Wgs84.Distance, Wgs84.AzimuthAB, Wgs84.AzimuthBA);
  ExpectOutcome("WGS 84", Wgs84, Case.Wgs84);
  test::TModelResult Ie1924;  // the model gives no azimuths: they stay 0
  GreatEllipseIE1924(A.Lat, A.Lon, B.Lat, B.Lon, Ie1924.Distance);
  ExpectOutcome("International 1924", Ie1924, Case.Ie1924);
  test::TModelResult Spheric;
  GeodesicSpheric(A.Lat, A.Lon, B.Lat, B.Lon, Spheric.Distance, Spheric.AzimuthAB, Spheric.AzimuthBA);
  ExpectOutcome("Spheric", Spheric, Case.Spheric);
}

// Tolerances: Vincenty's method is good to 0.5 mm, and gives exactly 0 and
// 180 on one meridian. Near +-1 the arccosine turns the rounding of the
// sphere's central angle to double (about 1e-16) into some 1e-8 radian of
// azimuth, hence 1e-5 degree. Azimuths compare modulo 360: 0 and 360 are both north.
constexpr double Mm = 1e-6;        // km
constexpr double SeriesKm = 0.05;  // km: first-order error of the 1924 series along a meridian
constexpr double SphereKm = 1e-9;  // km: a few units in the last place of the 80-bit result
constexpr double SphereDeg = 1e-5;
// Next to -1 the cosine sum resolves the central angle to about 2e-10 radian.
constexpr double AntipodeSphereKm = 1e-5;
constexpr double HalfMeridianKm = 20004.576597978890;

const TPairCase Cases[] = {
    // JN45 (45.5, 9) to JN40 (40.5, 9): 5 degrees of one meridian, 556 km on the sphere.
    {"DueSouthOnOneMeridian", Centre("JN45"), Centre("JN40"), Value(555.463958199336, Mm, 180, 0, 0),
     Distance(555.480996149850, SeriesKm), Value(556, SphereKm, 180, 0, SphereDeg)},
    {"DueNorthOnOneMeridian", Centre("JN40"), Centre("JN45"), Value(555.463958199336, Mm, 0, 180, 0),
     Distance(555.480996149850, SeriesKm), Value(556, SphereKm, 0, 180, SphereDeg)},
    // AD64 (-55.5, -167) to JD64 (-55.5, 13): over the south pole, 2 x 34.5 degrees.
    {"DueSouthOverTheSouthPole", Centre("AD64"), Centre("JD64"), Value(7698.142707732379, Mm, 180, 180, 1e-9),
     Distance(7698.518152159304, SeriesKm), Value(69 * 111.2, SphereKm, 180, 180, SphereDeg)},
    // JO65 (55.5, 13) to AP65 (65.5, -167): over the north pole, 34.5 + 24.5 degrees.
    {"DueNorthOverTheNorthPole", Centre("JO65"), Centre("AP65"), Value(6583.949788195007, Mm, 0, 0, 1e-9),
     Distance(6584.277180636509, SeriesKm), Value(59 * 111.2, SphereKm, 0, 0, SphereDeg)},
    // Exact antipodes: every direction is a shortest path; half a great
    // circle of 180 degrees is 20016 km on the sphere. Vincenty's iteration
    // does not settle.
    // does not settle. On the 1924 ellipsoid the shortest great ellipse runs
    // through the poles: half the meridian, GeodSolve -i -e 6378388 1/297 -p 9
    // on "90 0 -90 0" (and on every pair below) gives 20004576.597978890 m.
    {"ExactAntipodesJO65AD64", Centre("JO65"), Centre("AD64"), Marker(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    // AA07 (-82.5, -179) and JR02 (82.5, 1): the sphere's cosine sum rounds below -1.
    {"ExactAntipodesAA07JR02", Centre("AA07"), Centre("JR02"), Marker(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    // The two pairs that gave 19785 km and 19656 km, shorter than any path.
    {"ExactAntipodesBG01AHKL08AQ", Centre("BG01AH"), Centre("KL08AQ"), Marker(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    {"ExactAntipodesOP56FT54FC53FE55", Centre("OP56FT54"), Centre("FC53FE55"), Marker(),
     Distance(HalfMeridianKm, Mm), Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
};

INSTANTIATE_TEST_SUITE_P(Pairs, EarthModels, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TPairCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qadrix
