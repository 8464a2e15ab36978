// Distance on the International Ellipsoid of 1924 (equatorial radius
// 6378.388 km, polar radius 6356.912 km) along the great ellipse, the section
// of the ellipsoid by the plane through its centre and the two points.
//
// The latitudes become geocentric latitudes, spherical trigonometry gives the
// central angle, and a first-order series in the squared eccentricity gives
// the length of arc. No iteration; everything in 80-bit extended precision.
//
// Inputs are latitudes and longitudes in degrees; Distance is in km.
// Identical points give 0. Exactly or nearly antipodal points may fault (a
// zero divisor or the square root of a negative cosine residue): that raises
// TArithmeticFault saying so. A fault never returns NaN or infinity.
//
// Example: from the centre of JO65FR to that of JO55TT, 53.120 km.
#pragma once

#include "geo/Extended.h"

namespace qadrix {

void GreatEllipseIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance);

}  // namespace qadrix
