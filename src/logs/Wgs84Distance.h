// The WGS 84 distance of a calculated pair: Vincenty's, from the earth
// models, or where Vincenty's iteration does not settle (nearly antipodal
// points) GeographicLib's geodesic by Karney's method, which converges for
// every pair. Every WGS 84 distance that a job hands out comes from here.
#pragma once

#include "calc/Calculation.h"
#include "geo/Extended.h"

namespace qadrix {

// Kilometres between two points given in degrees (north and east positive),
// by Karney's method.
double Wgs84KarneyKm(double LatA, double LonA, double LatB, double LonB);

// Kilometres between the record's centres: Vincenty's when the record has
// it, else Karney's.
Extended Wgs84DistanceKm(const TCalculation& Record);

}  // namespace qadrix
