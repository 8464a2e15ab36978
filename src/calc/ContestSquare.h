// The square that the contest rule measures from and to.
#pragma once

#include <cstddef>

namespace qadrix {

// The rule measures between the centres of 6-character squares: a longer
// locator is scored by its first 6 characters; a shorter one names an area
// too large for exact points.
inline constexpr std::size_t ScoredLocatorLength = 6;

}  // namespace qadrix
