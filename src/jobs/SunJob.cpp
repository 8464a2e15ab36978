#include "jobs/SunJob.h"

#include <cmath>

#include "jobs/SquareJob.h"

namespace qadrix::jobs {

namespace {

bool IsPosition(double Lat, double Lon) {
  return std::fabs(Lat) <= 90 && std::fabs(Lon) <= 180;  // false for NaN
}

}  // namespace

TSunResult SunJob(const TSunOptions& Options) {
  TSunResult Result;
  if (!Options.Locator) {
    if (!IsPosition(Options.Lat, Options.Lon)) {
      Result.Status = TSunStatus::PositionOutOfRange;
      return Result;
    }
    Result.Lat = Widened(Options.Lat);
    Result.Lon = Widened(Options.Lon);
  } else {
    TSquareResult Square = SquareJob({*Options.Locator});
    Result.Locator = std::move(Square.Locator);
    if (!Square.Square) {
      Result.Status = TSunStatus::LocatorInvalid;
      Result.Problem = std::move(Square.Problem);
      return Result;
    }
    Result.Lat = Square.Square->CentreLat;
    Result.Lon = Square.Square->CentreLon;
  }
  if (!sun::IsSunTimesDate(Options.Date)) {
    Result.Status = TSunStatus::DateInvalid;
    return Result;
  }
  Result.Day = sun::SunDayAt(Narrowed(Result.Lat), Narrowed(Result.Lon), Options.Date);
  return Result;
}

}  // namespace qadrix::jobs
