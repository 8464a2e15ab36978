// Every numeric constant of the three earth models and the half steps of
// the locator grid (whose sizes are LocatorGrid.h's table), each defined
// once, with its unit and where its value comes from.
//
// The compiler folds these at compile time with correct rounding, so each
// quotient below is the 80-bit (or double) value nearest to the exact
// quotient of its operands. A test checks every one against its decimal digits.
#pragma once

#include <cstdint>

#include "geo/Extended.h"
#include "geo/LocatorGrid.h"

namespace qadrix::constants {

// --- Angles -------------------------------------------------------------
// The 80-bit value nearest to pi, and the factors derived from it: each is the
// 80-bit value nearest to the exact product or quotient of that value, so that
// TwoPi * RadToDeg is exactly 360 and HalfPi * RadToDeg exactly 90.
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;
inline constexpr Extended DegToRad = Pi / 180;  // 0.0174532925199432957691
inline constexpr Extended RadToDeg = 180 / Pi;  // 57.2957795130823208767
inline constexpr Extended TwoPi = 2 * Pi;       // 6.28318530717958647703
inline constexpr Extended HalfPi = Pi / 2;      // 1.57079632679489661926

// --- Locator grid -------------------------------------------------------
// Half steps of the subsquare (1/24 degree of latitude, 1/12 of longitude),
// deliberately held in double precision: the centres of 6-character locators
// take the last bits of these doubles.
inline constexpr double HalfSubsquareLat = 1.0 / (2 * LocatorStepsPerDegree(LocatorLat, 2));  // c48 = 1/48, degrees
inline constexpr double HalfSubsquareLon = 1.0 / (2 * LocatorStepsPerDegree(LocatorLon, 2));  // c24 = 1/24, degrees
// Half steps of the extended square, in extended precision (degrees).
inline constexpr Extended HalfExtSquareLon = 1.0L / (2 * LocatorStepsPerDegree(LocatorLon, 3));  // 1/240
inline constexpr Extended HalfExtSquareLat = 1.0L / (2 * LocatorStepsPerDegree(LocatorLat, 3));  // 1/480

// --- WGS 84 ellipsoid, Vincenty's inverse -------------------------------
// The ellipsoid's defining values (NIMA TR8350.2, World Geodetic System 1984):
// a = 6378137 m, 1/f = 298.257223563.
inline constexpr Extended Wgs84SemiMajorAxisKm = 6378.137L;             // A
inline constexpr Extended Wgs84Flattening = 1.0L / 298.257223563L;      // F, 0.00335281066474748072
// R = 1 - F, rounded once to double (bits 3FEFE488A57B0C1F).
inline constexpr double Wgs84AxisRatio = Narrowed(1 - Wgs84Flattening);
// Radians of longitude on the auxiliary sphere: 5e-11 x 6378 km = 0.3 mm
// along the equator, below the method's own 0.5 mm.
inline constexpr Extended VincentyTolerance = 5e-11L;
inline constexpr std::int32_t VincentyPassLimit = 100;  // the counter value that means "did not settle"
// Moves point A off the pole when both are at one: 1e-5 degree of latitude
// is 1.1 m on the ground.
inline constexpr Extended PoleNudgeDeg = 1e-5L;

// --- International Ellipsoid of 1924 -------------------------------------
// Hayford's ellipsoid, adopted by the IUGG in 1924: its defining values are
// a = 6378388 m and f = 1/297. The polar radius b = a (1 - f) = 6356911.946 m
// is tabulated rounded to the metre, 6356.912 km, and the series takes that.
inline constexpr Extended Ie1924EquatorialRadiusKm = 6378.388L;  // a
// k = (6356.912 / 6378.388)^2 rounded once: both squares are exact integers
// (in square metres), so the one division is the only rounding.
inline constexpr Extended Ie1924AxisRatioSquared =
    static_cast<Extended>(6356912LL * 6356912LL) / static_cast<Extended>(6378388LL * 6378388LL);
// e^2 = 1 - k, exact since k lies between 1/2 and 1.
inline constexpr Extended Ie1924EccentricitySquared = 1 - Ie1924AxisRatioSquared;
// Half the meridian, pole to pole, of the ellipsoid's defining values
// a = 6378388 m and f = 1/297, in km: the length of the shortest path between
// exactly antipodal points. 2 a E(e), with E the complete elliptic integral
// of the second kind and e^2 = f (2 - f), evaluated to 30 digits (mpmath):
// 20004.5765979788927 km; `echo "90 0 -90 0" | GeodSolve -i -e 6378388 1/297 -p 9`
// gives 20004576.597978890 m.
inline constexpr Extended Ie1924HalfMeridianKm = 20004.5765979788927L;
// Where 1 + cos(sigma) of the central angle sigma is at most this, the
// plane of the great ellipse through the points is lost in the rounding.
// The series' rounding error grows as 3.3e-15 m / (1 + cos sigma) (measured
// against the same series in 113-bit arithmetic): 0.9 m at this bound, and
// kilometres below 1e-16, where the divisor of the first arc angle is
// rounding noise. The points then lie within sqrt(2 x 2^-48) = 8.4e-8
// radian, 0.54 m on the ground, of antipodal, so half the meridian is within
// 0.54 m of their geodesic: both sides of the bound stay within 1 m.
inline constexpr Extended Ie1924UndeterminedPlaneResidue = 0x1p-48L;

// --- Spheric model -------------------------------------------------------
// Kilometres per degree of central angle: the figure of the VHF contest rules
// (IARU Region 1) and of the classic locator programs. It is the sphere of
// radius 111.2 x 180 / pi = 6371.29 km, the mean earth radius of 6371 km
// (2 pi x 6371 km / 360 = 111.19 km per degree) rounded to 0.1 km.
inline constexpr Extended SphericKmPerDegree = 111.2L;  // 111.199999999999999997
// 360 degrees of 111.2 km, exact: the way once round, short and long path together.
inline constexpr Extended SphericCircumferenceKm = 40032;
// A start point whose latitude has a cosine below this lies at a pole:
// within 5e-11 radian, 0.3 mm on the ground.
inline constexpr Extended SphericPoleCosine = 5e-11L;

// --- Both models with a central angle ------------------------------------
// A cosine of the central angle at or below -1 + 1e-6 marks two points as
// antipodal or nearly so, for the message of a fault: within
// sqrt(2 x 1e-6) = 1.4e-3 radian, 9 km on the ground, of antipodal.
inline constexpr Extended NearlyAntipodalCosine = -1 + 1e-6L;
inline constexpr const char* NearlyAntipodalCause = "the two points are antipodal or nearly so";

}  // namespace qadrix::constants
