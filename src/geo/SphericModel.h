// The earth as a sphere on which one degree of central angle measures
// 111.2 km: distance and the azimuth from each point towards the other.
//
// Inputs are latitudes and longitudes in degrees; the distance is in km and
// the azimuths in degrees clockwise from north: from 0 to 180 towards an
// eastern target, from 180 to 360 (360 included) towards a western one or one
// on the same meridian. Working values are 80-bit extended except the central
// angle Sigma, which is held in double precision.
//
// Degenerate input:
// - identical points give 0 km and no azimuths;
// - a start point at a pole gives the azimuth 180 from the north pole, 0 from
//   the south pole;
// - due north and due south stay so when rounding pushes the cosine of an
//   azimuth past +1 or -1: the angle is then 0 or pi;
// - antipodal points give half the circumference, 20016 km (180 degrees of
//   111.2 km), and azimuths that follow from the rounding: every direction
//   leads to the antipode. No NaN or infinity comes back; an arithmetic fault
//   raises TArithmeticFault.
//
// Example: from the centre of JO65FR to that of JO55TT, 52.94234864 km,
// 280.4248466 deg and 99.73584733 deg.
#pragma once

#include "geo/Extended.h"
#include "geo/ModelResult.h"

namespace qadrix {

// Arccosine (radians) of X for -1 < X < 1; 0 for +1 and for any X above it,
// pi for -1 and for any X below it. Leaves no floating-point flag behind.
Extended ArcCosGuarded(Extended X);

// Azimuth (degrees) at the start point of the great circle towards the target.
// Coordinates in radians; Sigma is the central angle between them (radians).
Extended AzimuthSpheric(Extended LatFrom, Extended LonFrom, Extended LatTo, Extended LonTo, Extended Sigma);

TModelResult GeodesicSpheric(Extended LatA, Extended LonA, Extended LatB, Extended LonB);

}  // namespace qadrix
