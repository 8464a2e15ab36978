// Distance on the International Ellipsoid of 1924 (equatorial radius
// 6378.388 km, polar radius 6356.912 km) along the great ellipse, the section
// of the ellipsoid by the plane through its centre and the two points.
//
// The latitudes become geocentric latitudes, spherical trigonometry gives the
// central angle, and a first-order series in the squared eccentricity gives
// the length of arc. No iteration; everything in 80-bit extended precision.
//
// Inputs are latitudes and longitudes in degrees; Distance is in km.
// Identical points give 0. Points antipodal to within the rounding (within
// 0.54 m on the ground) give half the meridian, 20004.577 km, the shortest of
// the great ellipses through them and the geodesic distance. Elsewhere the
// series holds; an arithmetic fault (a zero divisor, such as for two points
// on the equator) raises TArithmeticFault, saying when the points are nearly
// antipodal. A fault never returns NaN or infinity.
//
// Example: from the centre of JO65FR to that of JO55TT, 53.120 km.
#pragma once

#include "geo/Extended.h"

namespace qadrix {

void GreatEllipseIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance);

}  // namespace qadrix
