// The locator of the square that holds a position, as every face offers
// it (geo/PositionLocator.h has the grid's rules for the edges).
//
// Example: 55.72917 N, 12.45833 E with 6 characters is JO65FR.
#pragma once

#include <string>

#include "geo/Extended.h"

namespace qadrix::jobs {

struct TPositionLocatorOptions {
  Extended Lat = 0;  // degrees north, -90 to 90
  Extended Lon = 0;  // degrees east, -180 to 180
  int Length = 6;    // characters: 2, 4, 6, 8 or 10
};

enum class TPositionLocatorStatus { Found, LengthInvalid, PositionOutOfRange };

struct TPositionLocatorResult {
  TPositionLocatorStatus Status = TPositionLocatorStatus::Found;
  std::string Locator;  // capitals (characters 9 and 10 A to X); empty unless Found
};

// A position of NaN is out of range.
TPositionLocatorResult PositionLocatorJob(const TPositionLocatorOptions& Options);

}  // namespace qadrix::jobs
