// Fast decimal texts of 80-bit values for the fixed forms of the log and the
// hints. Each gives exactly the digits that printf would give for the same
// rounding, at a fraction of its cost.
#pragma once

#include <string>

#include "geo/Extended.h"

namespace qadrix {

// Fixed point with Decimals decimals: the value is first rounded to 18
// significant digits (to nearest, ties to even), then those digits are
// rounded to Decimals decimals with ties away from zero. "-" only when the
// rounded text is not zero; the integer part has at least one digit; the
// separator and exactly Decimals digits follow when Decimals > 0.
// 0.5 gives "1", 2.5 gives "3", -2.5 gives "-3", 55.729166666666667 with 10
// decimals gives "55.7291666667".
std::string FixedPointText(Extended Value, int Decimals, char DecimalSeparator);

}  // namespace qadrix
