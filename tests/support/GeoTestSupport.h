// Helpers shared by the tests of the earth models.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include "geo/Extended.h"
#include "geo/Locator.h"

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

// What a model with azimuths returns, in its order: km, degrees, degrees.
struct TModelResult {
  Extended Distance = 0;
  Extended AzimuthAB = 0;
  Extended AzimuthBA = 0;
};

// Runs Model from the centre of locator A to that of locator B.
template <typename TModel>
TModelResult Between(TModel Model, const std::string& A, const std::string& B) {
  const TCentre From = CentreOf(A), To = CentreOf(B);
  TModelResult Result;
  Model(From.Lat, From.Lon, To.Lat, To.Lon, Result.Distance, Result.AzimuthAB, Result.AzimuthBA);
  return Result;
}

// The whole number that the window shows: x + 0.5 truncated.
inline long long Whole(Extended X) { return static_cast<long long>(X + 0.5L); }

}  // namespace qadrix::test
