// qadrix-cli locator, square and sun: a place on the grid, from a position
// to its locator and from a locator to its square and its sunrise and sunset.
#pragma once

#include <string>

#include "cli/commands/Position.h"
#include "sun/SunTimes.h"

namespace qadrix::cli {

struct TLocatorOptions {
  TPosition Position;
  int Length = 6;  // 2, 4, 6, 8 or 10
  bool Json = false;
};

struct TSquareOptions {
  std::string Locator;  // 2 to 10 characters, valid (SquareLocatorProblem)
  bool Json = false;
};

struct TSunOptions {
  std::string Locator;  // as for square
  sun::TCalendarDate Date;  // a date of the sun times (sun::IsSunTimesDate)
  bool Json = false;
};

// What each command writes on standard output, UTF-8, lines ending with LF.
// "JO65FR\n", or one JSON object with the locator and the position.
std::string LocatorCommandText(const TLocatorOptions& Options);
// The centre and corners, in decimal degrees and in degrees, minutes and
// seconds, and the size in km; or one JSON object.
std::string SquareCommandText(const TSquareOptions& Options);
// Civil dawn, sunrise, sunset and civil dusk in UTC with their dates; or one
// JSON object with Sunrise, Sunset ("2026-12-16T07:33Z" or null) and Polar
// ("day", "night" or null), and the same for civil twilight.
std::string SunCommandText(const TSunOptions& Options);

// Today's date in UTC.
sun::TCalendarDate TodayUtc();

}  // namespace qadrix::cli
