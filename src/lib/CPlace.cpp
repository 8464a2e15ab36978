// The place's part of the C interface (qadrix/qadrix.h): the long path, the
// locator of a position, the square and the sun, each over its job. It is
// built where the jobs are.
#include <optional>
#include <string>

#include "jobs/PairJob.h"
#include "jobs/PositionLocatorJob.h"
#include "jobs/SquareJob.h"
#include "jobs/SunJob.h"
#include "lib/CallGuard.h"
#include "qadrix/qadrix.h"

namespace {

using namespace qadrix;
using namespace qadrix::lib;

int CodeOf(jobs::TPairStatus Status) {
  switch (Status) {
    case jobs::TPairStatus::Calculated: return QADRIX_OK;
    case jobs::TPairStatus::LocatorAInvalid: return QADRIX_ERROR_LOCATOR_A;
    case jobs::TPairStatus::LocatorBInvalid: return QADRIX_ERROR_LOCATOR_B;
    case jobs::TPairStatus::Faulted: return QADRIX_ERROR_ARITHMETIC;
  }
  return QADRIX_ERROR_INTERNAL;
}

// -1 for no azimuths, as qadrix_result holds them.
constexpr double NoAzimuth = -1;

qadrix_sun_time TimeOf(const std::optional<sun::TUtcMinute>& Minute) {
  if (!Minute) return qadrix_sun_time{};
  return {1, Minute->Date.Year, Minute->Date.Month, Minute->Date.Day, Minute->Hour, Minute->Minute};
}

int PolarOf(sun::TPolar Polar) {
  switch (Polar) {
    case sun::TPolar::None: break;
    case sun::TPolar::Day: return QADRIX_POLAR_DAY;
    case sun::TPolar::Night: return QADRIX_POLAR_NIGHT;
  }
  return QADRIX_POLAR_NONE;
}

qadrix_sun_result SunResultOf(const jobs::TSunResult& Sun) {
  qadrix_sun_result Result{};
  Result.lat = Narrowed(Sun.Lat);
  Result.lon = Narrowed(Sun.Lon);
  Result.civil_dawn = TimeOf(Sun.Day.Civil.Rise);
  Result.sunrise = TimeOf(Sun.Day.Sun.Rise);
  Result.transit = TimeOf(Sun.Day.Transit);
  Result.sunset = TimeOf(Sun.Day.Sun.Set);
  Result.civil_dusk = TimeOf(Sun.Day.Civil.Set);
  Result.polar = PolarOf(Sun.Day.Sun.Polar);
  Result.civil_polar = PolarOf(Sun.Day.Civil.Polar);
  return Result;
}

}  // namespace

extern "C" {

int qadrix_long_path(const char* locator_a, const char* locator_b, qadrix_long_path_result* result) {
  if (result == nullptr) return QADRIX_ERROR_ARGUMENT;
  *result = qadrix_long_path_result{};
  if (locator_a == nullptr || locator_b == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const jobs::TPairResult Pair = jobs::CalculatePairJob({locator_a, locator_b, true});
    if (!Pair.LongPath) return CodeOf(Pair.Status);
    const jobs::TLongPathFigures& Long = *Pair.LongPath;
    result->distance_ie1924 = Narrowed(Long.Ie1924.Distance);
    result->distance_spheric = Narrowed(Long.Spheric.Distance);
    result->azimuth_ab_spheric = Long.Spheric.Azimuths ? Narrowed(Long.Spheric.Azimuths->AB) : NoAzimuth;
    result->azimuth_ba_spheric = Long.Spheric.Azimuths ? Narrowed(Long.Spheric.Azimuths->BA) : NoAzimuth;
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_locator_from_position(double lat, double lon, int length, char* locator, size_t locator_size) {
  CopyText({}, locator, locator_size);
  if (locator == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const jobs::TPositionLocatorResult Found = jobs::PositionLocatorJob({Widened(lat), Widened(lon), length});
    if (Found.Status != jobs::TPositionLocatorStatus::Found || Found.Locator.size() >= locator_size)
      return static_cast<int>(QADRIX_ERROR_ARGUMENT);
    CopyText(Found.Locator, locator, locator_size);
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_square(const char* locator, qadrix_square_result* result, char* problem, size_t problem_size) {
  CopyText({}, problem, problem_size);
  if (result == nullptr) return QADRIX_ERROR_ARGUMENT;
  *result = qadrix_square_result{};
  if (locator == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const jobs::TSquareResult Found = jobs::SquareJob({locator});
    if (!Found.Square) {
      CopyText(Found.Problem, problem, problem_size);
      return static_cast<int>(QADRIX_ERROR_LOCATOR_A);
    }
    const TLocatorSquare& Square = *Found.Square;
    *result = {Narrowed(Square.South),     Narrowed(Square.West),      Narrowed(Square.North),
               Narrowed(Square.East),      Narrowed(Square.CentreLat), Narrowed(Square.CentreLon),
               Narrowed(Square.HeightKm),  Narrowed(Square.WidthKm)};
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_sun_times(const char* locator, double lat, double lon, int year, int month, int day,
                     qadrix_sun_result* result) {
  if (result == nullptr) return QADRIX_ERROR_ARGUMENT;
  *result = qadrix_sun_result{};
  return Guarded([&] {
    jobs::TSunOptions Options;
    if (locator != nullptr) Options.Locator = locator;
    Options.Lat = lat;
    Options.Lon = lon;
    Options.Date = {year, month, day};
    const jobs::TSunResult Sun = jobs::SunJob(Options);
    switch (Sun.Status) {
      case jobs::TSunStatus::Calculated: break;
      case jobs::TSunStatus::LocatorInvalid: return static_cast<int>(QADRIX_ERROR_LOCATOR_A);
      case jobs::TSunStatus::PositionOutOfRange: return static_cast<int>(QADRIX_ERROR_ARGUMENT);
      case jobs::TSunStatus::DateInvalid: return static_cast<int>(QADRIX_ERROR_DATE);
    }
    *result = SunResultOf(Sun);
    return static_cast<int>(QADRIX_OK);
  });
}

}  // extern "C"
