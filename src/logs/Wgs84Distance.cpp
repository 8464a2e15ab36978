#include "logs/Wgs84Distance.h"

#include <GeographicLib/Geodesic.hpp>

namespace qadrix {

double Wgs84KarneyKm(double LatA, double LonA, double LatB, double LonB) {
  double Metres = 0;
  GeographicLib::Geodesic::WGS84().Inverse(LatA, LonA, LatB, LonB, Metres);
  return Metres / 1000;
}

Extended Wgs84DistanceKm(const TCalculation& Record) {
  if (Record.Wgs84) return Record.Wgs84->Distance;
  return Widened(Wgs84KarneyKm(Narrowed(Record.LatA), Narrowed(Record.LonA), Narrowed(Record.LatB),
                               Narrowed(Record.LonB)));
}

}  // namespace qadrix
