// The record of one complete calculation: two locators, their centres and
// the results of the three earth models.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "geo/Extended.h"

namespace qadrix {

// The three earth models, in the order the run calculates them.
enum class TEarthModel { Wgs84, Ie1924, Spheric };

struct TAzimuths {
  Extended AB = 0;  // degrees, at the first point towards the second
  Extended BA = 0;  // degrees, at the second point towards the first
};

// What one earth model gives for the two centres.
struct TModelResult {
  Extended Distance = 0;  // km
  // None for International 1924, which gives a distance only, and between
  // identical centres, where there is no direction.
  std::optional<TAzimuths> Azimuths;
};

struct TCalculation {
  std::string LocatorA;  // trimmed locator texts (ISO 8859-1 bytes)
  std::string LocatorB;
  Extended LatA = 0;  // centres, degrees
  Extended LonA = 0;
  Extended LatB = 0;
  Extended LonB = 0;
  // None where Vincenty's iteration did not settle (nearly antipodal points).
  std::optional<TModelResult> Wgs84;
  TModelResult Ie1924;
  TModelResult Spheric;
};

// Both locators name one centre: every model gives the distance 0 and no
// azimuths.
inline bool IdenticalCentres(const TCalculation& C) {
  return C.LatA == C.LatB && C.LonA == C.LonB;
}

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
