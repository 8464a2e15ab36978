// The 80-bit extended floating-point type in which coordinates, distances
// and azimuths are held throughout Qadrix.
#pragma once

#include <limits>

namespace qadrix {

// x87 extended precision: 64-bit mantissa, rounding to nearest.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Qadrix needs the 80-bit extended type (64-bit mantissa) of x86-64");

}  // namespace qadrix
