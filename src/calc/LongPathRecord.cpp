#include "calc/LongPathRecord.h"

#include "geo/LongPath.h"

namespace qadrix {

TModelResult SphericLongPath(const TCalculation& R) { return LongPathSpheric(R.Spheric); }

TModelResult Ie1924LongPath(const TCalculation& R) {
  TModelResult Long;
  LongPathIE1924(R.LatA, R.LonA, R.LatB, R.LonB, R.Ie1924.Distance, Long.Distance);
  return Long;
}

TLongPath LongPathOf(const TCalculation& R) { return {SphericLongPath(R), Ie1924LongPath(R)}; }

}  // namespace qadrix
