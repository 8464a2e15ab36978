// The azimuthal-equidistant projection centred on one point, on the sphere of
// 111.2 km per degree: a point lies at its spheric distance from the centre,
// in its spheric azimuth (clockwise from north, north up). Both come from the
// engine's own GeodesicSpheric, so the map shows the numbers of the window
// and of the contest rule.
//
// Degenerate input: the centre itself (the model's marker for identical
// points) lies at distance 0; the antipode, where every azimuth leads, lies
// on the rim at WholeEarthKm.
//
// Example: centred on JO65FR, JO55TT lies 52.94 km away at 280.42 degrees.
#pragma once

#include "geo/Extended.h"

namespace qadrix::map {

// Half the circumference: 180 degrees of 111.2 km.
inline constexpr double WholeEarthKm = 180 * 111.2;

// Where a point lies as seen from the centre.
struct TMapPlace {
  double DistanceKm = 0;  // 0 to WholeEarthKm
  double AzimuthDeg = 0;  // clockwise from north, 0 to 360
};

class TAzimuthalProjection {
 public:
  // The centre in degrees, north and east positive.
  TAzimuthalProjection(Extended CentreLat, Extended CentreLon) : CentreLat_(CentreLat), CentreLon_(CentreLon) {}

  Extended CentreLat() const { return CentreLat_; }
  Extended CentreLon() const { return CentreLon_; }

  // The place of the point Lat, Lon (degrees).
  TMapPlace PlaceOf(Extended Lat, Extended Lon) const;

 private:
  Extended CentreLat_;
  Extended CentreLon_;
};

// The map disc on the page: its centre and radius in user units, and the
// kilometres that its radius stands for. North is up (y grows downwards).
struct TMapDisc {
  double Cx = 0;
  double Cy = 0;
  double R = 0;
  double RadiusKm = 0;
  int LineDecimals = 1;  // of the points of coasts, borders and grid lines (TMapPlot::LineDecimals)
};

struct TPagePoint {
  double X = 0;
  double Y = 0;
};

// The page position of a place: RadiusKm lies on the rim of the disc.
TPagePoint PagePoint(const TMapDisc& Disc, const TMapPlace& Place);

}  // namespace qadrix::map
