// The 80-bit extended floating-point type in which coordinates, distances
// and azimuths are held throughout Qadrix.
#pragma once

#include <limits>

namespace qadrix {

// x87 extended precision: 64-bit mantissa, rounding to nearest.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Qadrix needs the 80-bit extended type (64-bit mantissa) of x86-64");

// A double-precision working value taken into 80-bit arithmetic: exact.
constexpr Extended Widened(double Value) { return Value; }

// An 80-bit value rounded to double precision (to nearest, ties to even):
// written wherever a value is meant to be held as a double. The geo library
// warns of every other narrowing (-Wfloat-conversion).
constexpr double Narrowed(Extended Value) { return static_cast<double>(Value); }

}  // namespace qadrix
