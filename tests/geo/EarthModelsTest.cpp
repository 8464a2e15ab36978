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
#include <optional>
#include <string>

#include "support/GeoTestSupport.h"
#include "geo/ArithmeticFault.h"
#include "geo/Ie1924GreatEllipse.h"
#include "geo/SphericModel.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {
namespace {

constexpr double AnyDirection = std::numeric_limits<double>::quiet_NaN();

// What one model must give for a pair: a value, a distance without azimuths,
// no result, or a fault.
struct TOutcome {
  bool NoResult = false;
  bool DistanceOnly = false;
  const char* Fault = nullptr;  // the fault's name, e.g. "floating-point invalid operation"
  double Km = 0;
  double WithinKm = 0;
  double DegAB = AnyDirection;  // AnyDirection: every azimuth from 0 to 360 is right
  double DegBA = AnyDirection;
  double WithinDeg = 0;
};

TOutcome Value(double Km, double WithinKm, double DegAB, double DegBA, double WithinDeg) {
  return {false, false, nullptr, Km, WithinKm, DegAB, DegBA, WithinDeg};
}
TOutcome Distance(double Km, double WithinKm) { return {false, true, nullptr, Km, WithinKm}; }
TOutcome NoResult() { return {true}; }
TOutcome Fault(const char* Name) { return {false, false, Name}; }

struct TPoint {
  Extended Lat = 0;
  Extended Lon = 0;
};

TPoint At(Extended Lat, Extended Lon) { return {Lat, Lon}; }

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

void ExpectOutcome(const char* Model, const std::optional<TModelResult>& Result, const TOutcome& Expected) {
  ASSERT_EQ(Result.has_value(), !Expected.NoResult) << Model;
  if (!Result) return;
  EXPECT_NEAR(Result->Distance, Expected.Km, Expected.WithinKm) << Model;
  ASSERT_EQ(Result->Azimuths.has_value(), !Expected.DistanceOnly) << Model;
  if (!Result->Azimuths) return;
  const std::string Where = std::string(Model) + " azimuth";
  ExpectAzimuth(Result->Azimuths->AB, Expected.DegAB, Expected.WithinDeg, (Where + " AB").c_str());
  ExpectAzimuth(Result->Azimuths->BA, Expected.DegBA, Expected.WithinDeg, (Where + " BA").c_str());
}

// Runs one model and checks its outcome, a fault included.
template <typename TRun>
void ExpectModel(const char* Model, TRun Run, const TOutcome& Expected) {
  std::optional<TModelResult> Result;
  try {
    Result = Run();
  } catch (const TArithmeticFault& Fault) {
    EXPECT_TRUE(Expected.Fault != nullptr) << Model << " faulted: " << Fault.what();
    if (Expected.Fault != nullptr) {
      EXPECT_EQ(Fault.Fault(), Expected.Fault) << Model;
    }
    return;
  }
  EXPECT_TRUE(Expected.Fault == nullptr) << Model << " did not fault";
  if (Expected.Fault == nullptr) ExpectOutcome(Model, Result, Expected);
}

void PrintTo(const TPairCase& Case, std::ostream* Out) { *Out << Case.Name; }

class EarthModels : public testing::TestWithParam<TPairCase> {};

TEST_P(EarthModels, GiveTheOneOutcomeOfTheirRow) {
  const TPairCase& Case = GetParam();
  const TPoint A = Case.A, B = Case.B;
  ExpectModel("WGS 84", [&] { return GeodesicWGS84(A.Lat, A.Lon, B.Lat, B.Lon); }, Case.Wgs84);
  // The 1924 model gives no azimuths.
  ExpectModel("International 1924", [&] {
    TModelResult R;
    GreatEllipseIE1924(A.Lat, A.Lon, B.Lat, B.Lon, R.Distance);
    return std::optional<TModelResult>(R);
  }, Case.Ie1924);
  ExpectModel("Spheric", [&] { return std::optional<TModelResult>(GeodesicSpheric(A.Lat, A.Lon, B.Lat, B.Lon)); },
              Case.Spheric);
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

constexpr const char* Invalid = "floating-point invalid operation";
constexpr const char* DivisionByZero = "floating-point division by zero";

const TPairCase Cases[] = {
    // The same locator twice: 0 km on every model and no direction (hand
    // calculation, nothing to compute).
    {"IdenticalPoints", Centre("JO65FR"), Centre("JO65FR"), Distance(0, 0), Distance(0, 0), Distance(0, 0)},
    // Exact poles, which no locator centre reaches. At exactly 90 degrees
    // the radian value rounds past pi/2, so the tangent of the ellipsoid
    // models is a huge number of the wrong sign: WGS 84 takes the pole for
    // the other one (its values are GeodSolve's from the other pole, e.g.
    // `echo "-90 0 45 20" | GeodSolve -i -p 9`), and the 1924 series meets
    // 0/0 or a zero divisor. The sphere gives the distance by hand,
    // 111.2 km per degree, and the azimuth of its pole rule: 180 from the
    // north pole, 0 from the south pole.
    {"NorthPoleTo45N20E", At(90, 0), At(45, 20), Value(14986.910107290467, Mm, 20, 180, 1e-9),
     Fault(DivisionByZero), Value(45 * 111.2, SphereKm, 180, 0, SphereDeg)},
    {"SouthPoleTo45N20E", At(-90, 0), At(45, 20), Value(5017.021351334979, Mm, 160, 0, 1e-9),
     Distance(5017.251161907305, SeriesKm), Value(135 * 111.2, SphereKm, 0, 180, SphereDeg)},
    // Pole to pole: WGS 84 nudges point A by 1e-5 degree, 1.1 m (GeodSolve on
    // "89.99999 0 -90 0"); the 1924 cosine is -1 exactly: half the meridian.
    {"PoleToPole", At(90, 0), At(-90, 0), Value(20003.930341685653, Mm, 0, 180, 1e-9),
     Distance(HalfMeridianKm, Mm), Value(180 * 111.2, SphereKm, 180, 0, SphereDeg)},
    // One pole, two longitudes: the nudge moves A 1.1 m; the sphere sees one
    // point. From the south pole the nudged A lies at -89.99999 and B is
    // taken for the north pole: GeodSolve on "-89.99999 0 90 40".
    {"BothAtTheNorthPole", At(90, 0), At(90, 40), Value(0.00111693979559248, Mm, 180, 320, 1e-9),
     Fault(Invalid), Value(0, 0, 180, 180, 0)},
    {"BothAtTheSouthPole", At(-90, 0), At(-90, 40), Value(20003.930341685653, Mm, 0, 220, 1e-9), Fault(Invalid),
     Value(0, 0, 0, 0, 0)},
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
    {"ExactAntipodesJO65AD64", Centre("JO65"), Centre("AD64"), NoResult(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    // AA07 (-82.5, -179) and JR02 (82.5, 1): the sphere's cosine sum rounds below -1.
    {"ExactAntipodesAA07JR02", Centre("AA07"), Centre("JR02"), NoResult(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    // The two pairs that gave 19785 km and 19656 km, shorter than any path.
    {"ExactAntipodesBG01AHKL08AQ", Centre("BG01AH"), Centre("KL08AQ"), NoResult(), Distance(HalfMeridianKm, Mm),
     Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
    {"ExactAntipodesOP56FT54FC53FE55", Centre("OP56FT54"), Centre("FC53FE55"), NoResult(),
     Distance(HalfMeridianKm, Mm), Value(180 * 111.2, AntipodeSphereKm, AnyDirection, AnyDirection, 0)},
};

INSTANTIATE_TEST_SUITE_P(Pairs, EarthModels, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TPairCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qadrix
