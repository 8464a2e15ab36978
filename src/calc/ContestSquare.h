// The contest rule's measure: the square that it measures from and to, and
// the points of a QSO.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/DisplayTexts.h"

namespace qadrix {

// The rule measures between the centres of 6-character squares: a longer
// locator is scored by its first 6 characters; a shorter one names an area
// too large for exact points.
inline constexpr std::size_t ScoredLocatorLength = 6;

// Far above any contest's band multiplier; it keeps every product of points
// (claims of up to 15 digits included) within 64 bits.
inline constexpr std::int64_t LargestBandMultiplier = 1000;

// The points of a QSO of Km commenced kilometres on a band of Multiplier (1
// to LargestBandMultiplier): 53 km at 2 gives 106.
inline std::int64_t QsoPointsOfKm(std::int64_t Km, std::int64_t Multiplier) { return Km * Multiplier; }

// The points of a QSO Distance km away (the sphere's, 0 in the own square):
// 52.94 km at 2 gives 106.
inline std::int64_t QsoPoints(Extended Distance, std::int64_t Multiplier) {
  return QsoPointsOfKm(CommencedKm(Distance), Multiplier);
}

}  // namespace qadrix
