#include "jobs/CResult.h"

namespace qadrix::jobs {

qadrix_result ResultOf(const TCalculation& Record) {
  // The numbers as the window and the log hold them, -1 for no result.
  const TStoredNumbers Stored = StoredNumbers(Record);
  qadrix_result Result{};
  Result.lat_a = Narrowed(Stored.LatA);
  Result.lon_a = Narrowed(Stored.LonA);
  Result.lat_b = Narrowed(Stored.LatB);
  Result.lon_b = Narrowed(Stored.LonB);
  Result.distance_wgs84 = Narrowed(Stored.DistanceWGS84);
  Result.azimuth_ab_wgs84 = Narrowed(Stored.AzimuthABWGS84);
  Result.azimuth_ba_wgs84 = Narrowed(Stored.AzimuthBAWGS84);
  Result.distance_ie1924 = Narrowed(Stored.DistanceIE1924);
  Result.distance_spheric = Narrowed(Stored.DistanceSpheric);
  Result.azimuth_ab_spheric = Narrowed(Stored.AzimuthABSpheric);
  Result.azimuth_ba_spheric = Narrowed(Stored.AzimuthBASpheric);
  Result.wgs84_settled = Record.Wgs84.has_value();
  Result.contest_km = CommencedKm(Stored.DistanceSpheric);
  return Result;
}

}  // namespace qadrix::jobs
