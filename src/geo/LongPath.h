// The long path: the other way round the earth along the same great circle
// or great ellipse as the short path, the way a beam antenna turned by 180
// degrees sends a signal.
//
// Sphere of 111.2 km per degree: 40032 km (360 degrees of 111.2 km) less
// the short path, and each azimuth turned by 180 degrees, from 0 up to 360.
//
// International 1924: the perimeter of the great ellipse (the section of the
// ellipsoid by the plane through its centre and both points) less the short
// path of GreatEllipseIE1924, so that the two add up to the perimeter.
//
// WGS 84 has no long path: a geodesic on the ellipsoid does not close on
// itself, so there is no "rest of the way round" to measure.
//
// Degenerate input, where no one plane holds the two points:
// - identical points: the long path goes once round the earth; the sphere
//   gives 40032 km without azimuths (every direction will do, as the short
//   path has none), International 1924 the meridian, 40009.153 km, the
//   shortest great ellipse;
// - exact antipodes (to within the rounding of the short path): both ways are
//   equally long, 20016 km on the sphere with the short path's azimuths turned
//   by 180 degrees, half the meridian, 20004.577 km, on International 1924.
//
// Example: JO65 to FN31, short path 6116.655 km and long path 33910.668 km on
// International 1924; short path 6099.669 km at 294.0 deg and long path
// 33932.331 km at 114.0 deg on the sphere.
#pragma once

#include "geo/Extended.h"
#include "geo/ModelResult.h"

namespace qadrix {

// The sphere's long path from its short path (GeodesicSpheric's result).
TModelResult LongPathSpheric(const TModelResult& Short);

// Perimeter (km) of the International 1924 great ellipse through the two
// points (degrees); the meridian's for identical or antipodal points.
Extended GreatEllipsePerimeterIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB);

// The long path (km) from the two points (degrees) and the short path
// (km) that GreatEllipseIE1924 gives for them.
void LongPathIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended ShortDistance,
                    Extended& Distance);

}  // namespace qadrix
