// Sunrise, sunset and civil twilight at a place on a date, from the sun's
// apparent place of date (SunPosition.h).
//
// The day is the solar day whose local noon falls on the given date: from
// the sun's lower transit before its transit nearest to 12:00 local mean
// time (12:00 UTC less the longitude at 15 degrees an hour) to the lower
// transit after it. In UTC its times may fall on the previous or the next
// date: at 151 E the sun rises the evening before in UTC, at 122 W it sets
// after midnight UTC.
//
// Sunrise and sunset: the centre of the sun 50 arc minutes below the
// horizon (refraction and the sun's radius); civil dawn and dusk: 6 degrees
// below. The sun's altitude is followed over the whole solar day, so near
// the poles a day may have a sunrise but no sunset (the night after it is
// the first of the midnight sun) or a sunset but no sunrise; where the sun
// crosses the altitude neither way it stays above (polar day) or below
// (polar night). Times are rounded to the minute; they agree with PyEphem to
// a few seconds before the rounding in the years FirstYear to LastYear,
// except where the sun grazes the altitude.
#pragma once

#include <optional>

namespace qadrix::sun {

struct TCalendarDate {
  int Year = 2000;  // 1 to 9999
  int Month = 1;    // 1 to 12
  int Day = 1;      // 1 to the length of the month (Gregorian calendar)

  bool operator==(const TCalendarDate&) const = default;
};

// True for a date of the Gregorian calendar in the years 1 to 9999.
bool IsCalendarDate(const TCalendarDate& Date);

// The years whose sun times hold to the minute: from the first years of the
// Gregorian calendar, before which a date is ambiguous, to as far ahead as
// behind. Beyond them libnova's models of precession and of the earth's
// rotation (the difference of dynamical time and UT) part from PyEphem's by
// more than a minute within a thousand years.
constexpr int FirstYear = 1600;
constexpr int LastYear = 2400;

// True for a calendar date in the years FirstYear to LastYear.
bool IsSunTimesDate(const TCalendarDate& Date);

// A moment in UTC to the minute.
struct TUtcMinute {
  TCalendarDate Date;
  int Hour = 0;    // 0 to 23
  int Minute = 0;  // 0 to 59

  bool operator==(const TUtcMinute&) const = default;
};

enum class TPolar { None, Day, Night };

// The two crossings of one altitude in the solar day. Polar is Day or Night
// exactly when both are missing; with Polar None one may be missing, where
// the sun stays above the altitude through the night before or after.
struct TCrossings {
  TPolar Polar = TPolar::None;
  std::optional<TUtcMinute> Rise;
  std::optional<TUtcMinute> Set;
};

struct TSunDay {
  TCrossings Sun;    // sunrise and sunset
  TCrossings Civil;  // civil dawn and dusk
  TUtcMinute Transit;  // the sun over the meridian, the day's local noon
};

// Lat from -90 to 90 and Lon from -180 to 180 (degrees, north and east
// positive); Date a date of the sun times (IsSunTimesDate).
TSunDay SunDayAt(double Lat, double Lon, const TCalendarDate& Date);

}  // namespace qadrix::sun
