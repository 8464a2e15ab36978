#include "sun/SunPosition.h"

#include <libnova/dynamical_time.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qadrix::sun {
namespace {

constexpr double Radian = std::numbers::pi / 180;

// The sun's horizontal parallax at 1 AU (degrees): a topocentric altitude is
// this much lower, times the cosine of the altitude.
constexpr double SolarParallax = 8.794 / 3600;

// The obliquity of the ecliptic of J2000 (IAU 1976), degrees.
constexpr double ObliquityJ2000 = 23.4392911;

// The constant of aberration over the distance in AU (degrees): the sun
// appears this much behind its geometric longitude.
constexpr double Aberration = 20.4898 / 3600;

// The sun's mean place on the equator of J2000: libnova's geometric place
// on the ecliptic of J2000 (VSOP87), less the aberration, turned to the
// equator with the obliquity of J2000. (libnova's own ln_get_solar_equ_coords
// turns the ecliptic of J2000 with the obliquity of the date, which puts
// the declination off by up to a minute of arc per two centuries.)
ln_equ_posn MeanPlaceJ2000(double DynamicalJulianDay) {
  ln_helio_posn Sun{};  // the sun seen from the earth, despite the type
  ln_get_solar_geom_coords(DynamicalJulianDay, &Sun);
  const double Longitude = (Sun.L - Aberration / Sun.R) * Radian;
  const double Latitude = Sun.B * Radian;
  const double Obliquity = ObliquityJ2000 * Radian;
  const double Ra = std::atan2(std::sin(Longitude) * std::cos(Obliquity) - std::tan(Latitude) * std::sin(Obliquity),
                               std::cos(Longitude));
  const double Dec = std::asin(std::sin(Latitude) * std::cos(Obliquity) +
                               std::cos(Latitude) * std::sin(Obliquity) * std::sin(Longitude));
  return {Ra / Radian, Dec / Radian};
}

// Precession carries the place to the mean equator of the date, and
// nutation in longitude and obliquity to the true equator (Meeus,
// Astronomical Algorithms, 23.1). Degrees.
ln_equ_posn ApparentPlaceOfDate(double DynamicalJulianDay) {
  ln_equ_posn J2000 = MeanPlaceJ2000(DynamicalJulianDay);
  ln_equ_posn Mean{};
  ln_get_equ_prec(&J2000, DynamicalJulianDay, &Mean);
  ln_nutation Nutation{};
  ln_get_nutation(DynamicalJulianDay, &Nutation);
  const double Obliquity = (Nutation.ecliptic + Nutation.obliquity) * Radian;
  const double Ra = Mean.ra * Radian;
  const double TanDec = std::tan(Mean.dec * Radian);
  ln_equ_posn True{};
  True.ra = Mean.ra + (std::cos(Obliquity) + std::sin(Obliquity) * std::sin(Ra) * TanDec) * Nutation.longitude -
            std::cos(Ra) * TanDec * Nutation.obliquity;
  True.dec = Mean.dec + std::sin(Obliquity) * std::cos(Ra) * Nutation.longitude + std::sin(Ra) * Nutation.obliquity;
  return True;
}

// The equation of the equinoxes, hours: the apparent sidereal time less
// the mean (each 0 to 24, so the difference is taken across 24).
double EquinoxEquationHours(double JulianDay) {
  return std::remainder(ln_get_apparent_sidereal_time(JulianDay) - ln_get_mean_sidereal_time(JulianDay), 24.0);
}

// The value at Offset (in node spacings from the first node) of the cubic
// through the values of four nodes one spacing apart (Lagrange).
double Cubic(const std::array<double, 4>& Values, double Offset) {
  const double T0 = Offset, T1 = Offset - 1, T2 = Offset - 2, T3 = Offset - 3;
  return -Values[0] * T1 * T2 * T3 / 6 + Values[1] * T0 * T2 * T3 / 2 - Values[2] * T0 * T1 * T3 / 2 +
         Values[3] * T0 * T1 * T2 / 6;
}

}  // namespace

TSunSky::TSunSky(double Lat, double Lon, double MiddleJulianDay)
    : Lat_(Lat), Lon_(Lon), FirstJulianDay_(MiddleJulianDay - (NodeCount - 1) * NodeSpacingDays / 2) {
  for (int Index = 0; Index < NodeCount; ++Index) {
    const double JulianDay = FirstJulianDay_ + Index * NodeSpacingDays;
    const ln_equ_posn Place = ApparentPlaceOfDate(ln_get_jde(JulianDay));
    // The right ascension grows about a degree a day: it goes on past 360
    // rather than wrap between two nodes.
    Ra_[Index] = Index == 0 ? Place.ra : Ra_[Index - 1] + std::remainder(Place.ra - Ra_[Index - 1], 360.0);
    Dec_[Index] = Place.dec;
    EquinoxEquationHours_[Index] = EquinoxEquationHours(JulianDay);
  }
}

TSunInSky TSunSky::At(double JulianDay) const {
  const double Offset = (JulianDay - FirstJulianDay_) / NodeSpacingDays;
  const double SiderealDegrees = (ln_get_mean_sidereal_time(JulianDay) + Cubic(EquinoxEquationHours_, Offset)) * 15;
  const double SunDec = Cubic(Dec_, Offset);
  const double HourAngle = std::remainder(SiderealDegrees + Lon_ - Cubic(Ra_, Offset), 360.0);
  const double SinAltitude = std::sin(Lat_ * Radian) * std::sin(SunDec * Radian) +
                             std::cos(Lat_ * Radian) * std::cos(SunDec * Radian) * std::cos(HourAngle * Radian);
  const double Geocentric = std::asin(std::clamp(SinAltitude, -1.0, 1.0)) / Radian;
  return {Geocentric - SolarParallax * std::cos(Geocentric * Radian), HourAngle};
}

}  // namespace qadrix::sun
