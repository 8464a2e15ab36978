// The square that a locator names, as every face offers it: its corners,
// centre and size on the WGS 84 ellipsoid (geo/LocatorSquare.h says how
// they are measured), for locators of 2 to 10 characters.
//
// Example: JO65FR spans 55.7083 to 55.75 N and 12.4167 to 12.5 E, 4.639 km
// high and 5.236 km wide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geo/LocatorSquare.h"

namespace qadrix::jobs {

struct TSquareOptions {
  // Trimmed as the calculation trims a locator, ASCII letters read as
  // capitals; every other byte stays as it is.
  std::string_view Locator;
};

struct TSquareResult {
  std::string Locator;  // the trimmed text in capitals, as the square is shown
  // Why Locator names no square, in the tool's words ("it has 3 characters,
  // not 2, 4, 6, 8 or 10"); empty when it names one.
  std::string Problem;
  std::optional<TLocatorSquare> Square;  // present exactly when Problem is empty
};

TSquareResult SquareJob(const TSquareOptions& Options);

}  // namespace qadrix::jobs
