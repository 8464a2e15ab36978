// The long path of a calculated pair: the other way round the earth on the
// sphere and on International 1924, from the record's own short paths, so
// that short and long path add up to the whole way round. WGS 84 has none
// (geo/LongPath.h says why).
#pragma once

#include "calc/Calculation.h"

namespace qadrix {

struct TLongPath {
  // 40032 km less the short path, the azimuths turned by 180 degrees; once
  // round (40032 km) without azimuths between identical centres.
  TModelResult Spheric;
  // The great ellipse's perimeter less the short path; no azimuths.
  TModelResult Ie1924;
};

// Example: JO65 to FN31, 33932.331 km at 114.0 and 223.7 degrees on the
// sphere, 33910.668 km on International 1924.
TLongPath LongPathOf(const TCalculation& Record);

// Each model's long path alone, from a record that holds that model's short
// path (CalculationRun.h's RunOneModel): LongPathOf's two results.
TModelResult SphericLongPath(const TCalculation& Record);
TModelResult Ie1924LongPath(const TCalculation& Record);

}  // namespace qadrix
