// Where the sun stands in the sky of a place at a moment: the sun's
// apparent place of date (libnova's VSOP87 place on the ecliptic of J2000,
// less the aberration, precessed to the date and nutated) against the
// apparent sidereal time, from the centre of the earth less the parallax.
//
// The series behind the place and the nutation take hundreds of cosines an
// evaluation, and the sun's times ask for the place a few hundred times a
// day. The place (right ascension, declination) and the equation of the
// equinoxes change slowly and smoothly, their fourth derivatives a few
// millionths of a degree a day to the fourth, so they are evaluated at four
// nodes half a day apart and taken between them from the cubic through the
// four: within 1e-8 degrees of the series, a thousandth of a second of
// time, where the times are given to the minute.
#pragma once

#include <array>

namespace qadrix::sun {

struct TSunInSky {
  double Altitude = 0;   // of the sun's centre, without refraction, degrees
  double HourAngle = 0;  // west of the meridian, -180 to 180 degrees
};

// The sun in the sky of the place Lat, Lon (degrees, north and east
// positive) within 0.75 days of MiddleJulianDay (UT, UTC to well under a
// second), the span of the nodes. The sun's place is taken at the dynamical
// time of each node (libnova's difference to UT).
class TSunSky {
 public:
  TSunSky(double Lat, double Lon, double MiddleJulianDay);

  TSunInSky At(double JulianDay) const;

 private:
  static constexpr int NodeCount = 4;  // the cubic's
  static constexpr double NodeSpacingDays = 0.5;

  double Lat_;
  double Lon_;
  double FirstJulianDay_;  // of the first node
  // At each node: degrees, the right ascension continued across 360 from
  // node to node; the equation of the equinoxes (apparent less mean
  // sidereal time) in hours.
  std::array<double, NodeCount> Ra_{}, Dec_{}, EquinoxEquationHours_{};
};

}  // namespace qadrix::sun
