#include "sun/SunTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "sun/SunPosition.h"

namespace qadrix::sun {
namespace {

// The altitudes of the sun's centre (degrees): 50 arc minutes below the
// horizon for sunrise and sunset, 6 degrees for civil twilight.
constexpr double SunriseAltitude = -50.0 / 60;
constexpr double CivilAltitude = -6;

constexpr double UnixEpochJulianDay = 2440587.5;  // 1970-01-01 00:00 UTC
constexpr std::int64_t MinutesPerDay = 1440;

// Days since 1970-01-01 of a Gregorian date, and back (H. Hinnant's
// algorithms, "chrono-Compatible Low-Level Date Algorithms").
std::int64_t DaysSinceEpoch(const TCalendarDate& Date) {
  const std::int64_t Year = Date.Year - (Date.Month <= 2 ? 1 : 0);
  const std::int64_t Era = (Year >= 0 ? Year : Year - 399) / 400;
  const std::int64_t YearOfEra = Year - Era * 400;
  const std::int64_t DayOfYear = (153 * (Date.Month + (Date.Month > 2 ? -3 : 9)) + 2) / 5 + Date.Day - 1;
  const std::int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
  return Era * 146097 + DayOfEra - 719468;
}

TCalendarDate DateOfDays(std::int64_t Days) {
  Days += 719468;
  const std::int64_t Era = (Days >= 0 ? Days : Days - 146096) / 146097;
  const std::int64_t DayOfEra = Days - Era * 146097;
  const std::int64_t YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
  const std::int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
  const std::int64_t MonthFromMarch = (5 * DayOfYear + 2) / 153;
  TCalendarDate Date;
  Date.Day = static_cast<int>(DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1);
  Date.Month = static_cast<int>(MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9);
  Date.Year = static_cast<int>(YearOfEra + Era * 400 + (Date.Month <= 2 ? 1 : 0));
  return Date;
}

TUtcMinute NearestMinute(double JulianDay) {
  const std::int64_t Minutes = std::llround((JulianDay - UnixEpochJulianDay) * MinutesPerDay);
  // Floor division: minutes before the epoch count back from the day before.
  std::int64_t Days = Minutes / MinutesPerDay;
  std::int64_t OfDay = Minutes % MinutesPerDay;
  if (OfDay < 0) {
    OfDay += MinutesPerDay;
    --Days;
  }
  return {DateOfDays(Days), static_cast<int>(OfDay / 60), static_cast<int>(OfDay % 60)};
}

// The sun's hour angle grows by 360 degrees in a solar day, within a few
// parts in ten thousand: Newton's steps with that rate find the moment of
// a given hour angle to well under a second in three.
double MomentOfHourAngle(const TSunSky& Sky, double Guess, double HourAngle) {
  for (int Step = 0; Step < 3; ++Step) Guess -= std::remainder(Sky.At(Guess).HourAngle - HourAngle, 360.0) / 360;
  return Guess;
}

// The solar day of a date: the sun's transit over the meridian nearest to
// local mean noon, and the lower transits (at the hour angle of 180
// degrees) half a day before and after it. Julian days in UT.
struct TSolarDay {
  double Begin = 0;
  double Transit = 0;
  double End = 0;
};

TSolarDay SolarDayOf(const TSunSky& Sky, double MeanNoon) {
  const double Transit = MomentOfHourAngle(Sky, MeanNoon, 0);
  return {MomentOfHourAngle(Sky, Transit - 0.5, 180), Transit, MomentOfHourAngle(Sky, Transit + 0.5, 180)};
}

// The sun's altitude less the altitude of the event, degrees.
struct TAboveAltitude {
  const TSunSky& Sky;
  double Altitude = 0;

  double operator()(double JulianDay) const { return Sky.At(JulianDay).Altitude - Altitude; }
};

// Bisection between a moment below the altitude and one above it, to under
// 0.01 second (2^-18 of 30 minutes).
double CrossingBetween(const TAboveAltitude& Above, double Below, double AboveMoment) {
  for (int Step = 0; Step < 18; ++Step) {
    const double Middle = (Below + AboveMoment) / 2;
    (Above(Middle) > 0 ? AboveMoment : Below) = Middle;
  }
  return (Below + AboveMoment) / 2;
}

// The sun's altitude is sampled every 30 minutes over the solar day: only
// near the poles, where the sun's change of declination outweighs its daily
// circle, does it cross an altitude more than once between two transits.
constexpr int SamplesPerDay = 48;

struct TDayCrossings {
  std::vector<double> Up;    // in time order, Julian days
  std::vector<double> Down;  // in time order, Julian days
};

TDayCrossings CrossingsInDay(const TAboveAltitude& Above, const TSolarDay& Day) {
  TDayCrossings Crossings;
  double Previous = Day.Begin;
  double PreviousAbove = Above(Previous);
  for (int Sample = 1; Sample <= SamplesPerDay; ++Sample) {
    const double Moment = Day.Begin + (Day.End - Day.Begin) * Sample / SamplesPerDay;
    const double MomentAbove = Above(Moment);
    if (PreviousAbove <= 0 && MomentAbove > 0) Crossings.Up.push_back(CrossingBetween(Above, Previous, Moment));
    if (PreviousAbove > 0 && MomentAbove <= 0) Crossings.Down.push_back(CrossingBetween(Above, Moment, Previous));
    Previous = Moment;
    PreviousAbove = MomentAbove;
  }
  return Crossings;
}

// The rise is the last upward crossing before the transit and the set the
// first downward crossing after it; near the poles, where the sun may cross
// only on the other side of the transit, the nearest crossing on that side.
std::optional<double> RiseOf(const std::vector<double>& Up, double Transit) {
  if (Up.empty()) return std::nullopt;
  const auto After = std::upper_bound(Up.begin(), Up.end(), Transit);
  return After == Up.begin() ? *After : *std::prev(After);
}

std::optional<double> SetOf(const std::vector<double>& Down, double Transit) {
  if (Down.empty()) return std::nullopt;
  const auto After = std::upper_bound(Down.begin(), Down.end(), Transit);
  return After == Down.end() ? Down.back() : *After;
}

TCrossings CrossingsOf(const TSunSky& Sky, const TSolarDay& Day, double Altitude) {
  const TAboveAltitude Above{Sky, Altitude};
  const TDayCrossings InDay = CrossingsInDay(Above, Day);
  TCrossings Crossings;
  if (const auto Rise = RiseOf(InDay.Up, Day.Transit)) Crossings.Rise = NearestMinute(*Rise);
  if (const auto Set = SetOf(InDay.Down, Day.Transit)) Crossings.Set = NearestMinute(*Set);
  if (!Crossings.Rise && !Crossings.Set) Crossings.Polar = Above(Day.Transit) > 0 ? TPolar::Day : TPolar::Night;
  return Crossings;
}

}  // namespace

bool IsCalendarDate(const TCalendarDate& Date) {
  if (Date.Year < 1 || Date.Year > 9999 || Date.Month < 1 || Date.Month > 12 || Date.Day < 1) return false;
  const bool Leap = (Date.Year % 4 == 0 && Date.Year % 100 != 0) || Date.Year % 400 == 0;
  constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Date.Day <= MonthDays[Date.Month - 1] + (Date.Month == 2 && Leap ? 1 : 0);
}

bool IsSunTimesDate(const TCalendarDate& Date) {
  return IsCalendarDate(Date) && Date.Year >= FirstYear && Date.Year <= LastYear;
}

TSunDay SunDayAt(double Lat, double Lon, const TCalendarDate& Date) {
  // 12:00 local mean time of the date: the solar day lies within half a
  // day of it, and the sun's place is interpolated around it.
  const double MeanNoon = UnixEpochJulianDay + static_cast<double>(DaysSinceEpoch(Date)) + 0.5 - Lon / 360;
  const TSunSky Sky(Lat, Lon, MeanNoon);
  const TSolarDay Day = SolarDayOf(Sky, MeanNoon);
  return {CrossingsOf(Sky, Day, SunriseAltitude), CrossingsOf(Sky, Day, CivilAltitude), NearestMinute(Day.Transit)};
}

}  // namespace qadrix::sun
