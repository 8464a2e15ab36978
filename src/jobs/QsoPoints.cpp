#include "jobs/QsoPoints.h"

#include <string>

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
  const TPairOutcome Outcome = CalculateGivenPair(std::string_view(Own).substr(0, ScoredLocatorLength),
                                                  std::string_view(Qso).substr(0, ScoredLocatorLength));
  if (!Outcome.Record) return {TQsoPointsStatus::Faulted};
  return {TQsoPointsStatus::Scored, QsoPoints(Outcome.Record->Spheric.Distance, BandMultiplier)};
}

}  // namespace qadrix::jobs
