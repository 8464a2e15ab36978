#include "calc/LongPathRecord.h"

#include "geo/LongPath.h"

namespace qadrix {

TLongPath LongPathOf(const TCalculation& R) {
  TLongPath Long;
  Long.Spheric = LongPathSpheric(R.Spheric);
  LongPathIE1924(R.LatA, R.LonA, R.LatB, R.LonB, R.Ie1924.Distance, Long.Ie1924.Distance);
  return Long;
}

}  // namespace qadrix
