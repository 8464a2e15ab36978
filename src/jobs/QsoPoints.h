// The points of one QSO by the contest rule, for the faces that score a
// single pair: PWWLo and the QSO's locator in any case, the band multiplier
// from 1 to LargestBandMultiplier.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/ContestSquare.h"

namespace qadrix::jobs {

using qadrix::LargestBandMultiplier;

enum class TQsoPointsStatus {
  Scored,          // Points hold the rule's points (0 for a locator of 2 or 4 characters)
  BadMultiplier,   // the band multiplier is outside 1 to LargestBandMultiplier
  OwnInvalid,      // the own locator is not a locator
  QsoInvalid,      // the QSO's locator is not a locator
  OwnTooShort,     // the own locator names no 6-character square
  Faulted,         // the sphere's arithmetic faulted
};

struct TQsoPointsResult {
  TQsoPointsStatus Status = TQsoPointsStatus::Scored;
  std::int64_t Points = 0;
};

// The own square scores 1 point (distance 0) times the multiplier. Only the
// sphere is calculated, the same steps as the EDI check's, so that the points
// are the check's.
TQsoPointsResult ScoreQso(std::string_view OwnLocator, std::string_view QsoLocator, std::int64_t BandMultiplier);

}  // namespace qadrix::jobs
