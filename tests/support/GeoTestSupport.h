// Helpers shared by the tests of the earth models.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "geo/Extended.h"
#include "geo/Locator.h"
#include "geo/ModelResult.h"

namespace qadrix::test {

// The 80-bit value that a decimal text of 21 significant digits singles out.
inline Extended Exact(const char* Decimal) { return std::strtold(Decimal, nullptr); }

struct TCentre {
  Extended Lat = 0;
  Extended Lon = 0;
};

inline TCentre CentreOf(const std::string& Locator) {
  TCentre Centre;
  LocatorToLatLon(Locator, Centre.Lat, Centre.Lon);
  return Centre;
}

// Runs Model from the centre of locator A to that of locator B.
template <typename TModel>
std::optional<TModelResult> Between(TModel Model, const std::string& A, const std::string& B) {
  const TCentre From = CentreOf(A), To = CentreOf(B);
  return Model(From.Lat, From.Lon, To.Lat, To.Lon);
}

// The numbers of a model's result with azimuths, in its order: km, degrees,
// degrees; NaN where it has none, which no expected value equals.
struct TModelValues {
  Extended Distance = 0;
  Extended AzimuthAB = 0;
  Extended AzimuthBA = 0;
};

inline TModelValues ValuesOf(const std::optional<TModelResult>& Result) {
  constexpr Extended None = std::numeric_limits<Extended>::quiet_NaN();
  if (!Result) return {None, None, None};
  if (!Result->Azimuths) return {Result->Distance, None, None};
  return {Result->Distance, Result->Azimuths->AB, Result->Azimuths->BA};
}

// The whole number that the window shows: x + 0.5 truncated.
inline long long Whole(Extended X) { return static_cast<long long>(X + 0.5L); }

}  // namespace qadrix::test
