// Sunrise, sunset, civil twilight and the transit of one solar day, as
// every face offers them (sun/SunTimes.h has the method and its accuracy):
// at the centre of a locator's square, or at a position.
//
// Example: at the centre of JO65FR on 2026-06-21 the sun rises at 02:25
// and sets at 19:59 UTC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geo/Extended.h"
#include "sun/SunTimes.h"

namespace qadrix::jobs {

struct TSunOptions {
  // The place: the centre of a locator's square (2 to 10 characters, read
  // as SquareJob reads them), or without a locator the position Lat, Lon.
  std::optional<std::string_view> Locator;
  double Lat = 0;  // degrees north, -90 to 90
  double Lon = 0;  // degrees east, -180 to 180
  sun::TCalendarDate Date;  // a date in the years sun::FirstYear to sun::LastYear
};

enum class TSunStatus {
  Calculated,
  LocatorInvalid,      // Problem says why
  PositionOutOfRange,  // NaN included
  DateInvalid,         // not a date of the calendar, or outside the years of the sun times
};

struct TSunResult {
  TSunStatus Status = TSunStatus::Calculated;
  std::string Locator;  // the locator's text in capitals; empty for a position
  std::string Problem;  // why the locator names no square, in the tool's words
  // The place of the times, degrees: the centre of the square as every
  // distance is measured from it, or the position.
  Extended Lat = 0;
  Extended Lon = 0;
  sun::TSunDay Day;     // when Calculated
};

TSunResult SunJob(const TSunOptions& Options);

}  // namespace qadrix::jobs
