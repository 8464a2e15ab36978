#include "map/AzimuthalProjection.h"

#include <cmath>
#include <numbers>

#include "geo/ArithmeticFault.h"
#include "geo/SphericModel.h"

namespace qadrix::map {

TMapPlace TAzimuthalProjection::PlaceOf(Extended Lat, Extended Lon) const {
  TModelResult Path;
  try {
    Path = GeodesicSpheric(CentreLat_, CentreLon_, Lat, Lon);
  } catch (const TArithmeticFault&) {
    // Only where the point is the centre's antipode, whose every azimuth is
    // the same point: the rim.
    return {WholeEarthKm, 0};
  }
  if (!Path.Azimuths) return {0, 0};  // the centre itself
  return {static_cast<double>(Path.Distance), static_cast<double>(Path.Azimuths->AB)};
}

TPagePoint PagePoint(const TMapDisc& Disc, const TMapPlace& Place) {
  const double Scale = Disc.R / Disc.RadiusKm;  // user units per km
  const double Azimuth = Place.AzimuthDeg * (std::numbers::pi / 180);
  const double Radius = Place.DistanceKm * Scale;
  return {Disc.Cx + Radius * std::sin(Azimuth), Disc.Cy - Radius * std::cos(Azimuth)};
}

}  // namespace qadrix::map
