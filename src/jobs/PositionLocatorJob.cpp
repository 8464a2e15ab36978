#include "jobs/PositionLocatorJob.h"

#include "geo/PositionLocator.h"

namespace qadrix::jobs {

TPositionLocatorResult PositionLocatorJob(const TPositionLocatorOptions& Options) {
  const int Length = Options.Length;
  if (Length < 2 || Length > PositionLocatorMaxLength || Length % 2 != 0)
    return {TPositionLocatorStatus::LengthInvalid, {}};
  std::string Locator = LocatorOfPosition(Options.Lat, Options.Lon, Length);
  if (Locator.empty()) return {TPositionLocatorStatus::PositionOutOfRange, {}};
  return {TPositionLocatorStatus::Found, std::move(Locator)};
}

}  // namespace qadrix::jobs
