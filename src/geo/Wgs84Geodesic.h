// Distance and azimuths on the WGS 84 ellipsoid by Vincenty's inverse method.
//
// Reference: T. Vincenty, "Direct and inverse solutions of geodesics on the
// ellipsoid with application of nested equations", Survey Review 23 (176),
// 88-93, 1975.
//
// Inputs are latitudes and longitudes in degrees (north and east positive).
// The result: the distance in km along the geodesic; the azimuth AB, the
// direction of the geodesic at A towards B, and BA at B towards A, in degrees
// clockwise from north, from 0 up to 360. Vincenty's method is good to about
// 0.5 mm.
//
// Degenerate input:
// - identical points give 0 km and no azimuths, without iterating;
// - both points exactly at a pole: point A is moved 1e-5 degree north;
// - an iteration that has not settled after 99 passes (points within about a
//   degree of antipodal) gives no result.
// An arithmetic fault raises TArithmeticFault; no NaN or infinity comes back.
//
// Example: from the centre of JO65FR to that of JO55TT, 53.117 km, 280 deg, 100 deg.
#pragma once

#include <optional>

#include "geo/Extended.h"
#include "geo/ModelResult.h"

namespace qadrix {

// X (radians, from -pi to 2pi) reduced to one turn: from 0 up to 2pi.
Extended Mod2Pi(Extended X);

std::optional<TModelResult> GeodesicWGS84(Extended LatA, Extended LonA, Extended LatB, Extended LonB);

}  // namespace qadrix
