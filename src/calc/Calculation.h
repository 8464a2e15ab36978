// The record of one complete calculation: two locators, their centres and
// the results of the three earth models.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "geo/Extended.h"
#include "geo/ModelResult.h"

namespace qadrix {

// The three earth models, in the order the run calculates them.
enum class TEarthModel { Wgs84, Ie1924, Spheric };

struct TCalculation {
  std::string LocatorA;  // trimmed locator texts (ISO 8859-1 bytes)
  std::string LocatorB;
  Extended LatA = 0;  // centres, degrees
  Extended LonA = 0;
  Extended LatB = 0;
  Extended LonB = 0;
  // The models' results; between identical centres each gives the distance
  // 0 and no azimuths. WGS 84 gives none where Vincenty's iteration did not
  // settle (nearly antipodal points).
  std::optional<TModelResult> Wgs84;
  TModelResult Ie1924;
  TModelResult Spheric;
};

// The locators' centres are exact antipodes (to within the rounding of
// their degrees): on the sphere every direction leads from one to the
// other, so no azimuth tells the way. The stored forms keep the azimuths
// that the models give.
inline bool AntipodalCentres(const TCalculation& C) {
  constexpr Extended Rounding = 1e-9L;  // degrees
  const Extended LonApart = std::fabs(std::fmod(std::fabs(C.LonA - C.LonB), Extended{360}) - 180);
  return std::fabs(C.LatA + C.LatB) < Rounding && LonApart < Rounding;
}

}  // namespace qadrix
