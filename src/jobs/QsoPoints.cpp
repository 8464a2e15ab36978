#include "jobs/QsoPoints.h"

#include <optional>
#include <string>

#include "calc/CalculationRun.h"
#include "geo/ArithmeticFault.h"
#include "geo/Locator.h"
#include "jobs/GivenPair.h"

namespace qadrix::jobs {

TQsoPointsResult ScoreQso(std::string_view OwnLocator, std::string_view QsoLocator, std::int64_t BandMultiplier) {
  if (BandMultiplier < 1 || BandMultiplier > LargestBandMultiplier) return {TQsoPointsStatus::BadMultiplier};
  const std::string Own = LocatorInput(OwnLocator);
  const std::string Qso = LocatorInput(QsoLocator);
  if (LocatorKind(Own) == 0) return {TQsoPointsStatus::OwnInvalid};
  if (LocatorKind(Qso) == 0) return {TQsoPointsStatus::QsoInvalid};
  if (Own.size() < ScoredLocatorLength) return {TQsoPointsStatus::OwnTooShort};
  if (Qso.size() < ScoredLocatorLength) return {TQsoPointsStatus::Scored, 0};
  try {
    // Both squares are valid: the sphere always gives a distance.
    const std::optional<Extended> Km = SphericDistance(std::string_view(Own).substr(0, ScoredLocatorLength),
                                                       std::string_view(Qso).substr(0, ScoredLocatorLength));
    return {TQsoPointsStatus::Scored, QsoPoints(Km.value(), BandMultiplier)};
  } catch (const TArithmeticFault&) {
    return {TQsoPointsStatus::Faulted};
  }
}

}  // namespace qadrix::jobs
