#include "calc/LongPathRecord.h"

#include "geo/LongPath.h"

namespace qadrix {

namespace {

// geo's marker of identical points, which the record holds as no azimuths.
constexpr Extended IdenticalPointsMarker = -1;

}  // namespace

TModelResult SphericLongPath(const TCalculation& R) {
  TModelResult Long;
  const TModelResult& Short = R.Spheric;
  const TAzimuths ShortAzimuths =
      Short.Azimuths.value_or(TAzimuths{IdenticalPointsMarker, IdenticalPointsMarker});
  TAzimuths Turned;
  LongPathSpheric(Short.Azimuths ? Short.Distance : IdenticalPointsMarker, ShortAzimuths.AB, ShortAzimuths.BA,
                  Long.Distance, Turned.AB, Turned.BA);
  if (Short.Azimuths) Long.Azimuths = Turned;
  return Long;
}

TModelResult Ie1924LongPath(const TCalculation& R) {
  TModelResult Long;
  LongPathIE1924(R.LatA, R.LonA, R.LatB, R.LonB, R.Ie1924.Distance, Long.Distance);
  return Long;
}

TLongPath LongPathOf(const TCalculation& R) { return {SphericLongPath(R), Ie1924LongPath(R)}; }

}  // namespace qadrix
