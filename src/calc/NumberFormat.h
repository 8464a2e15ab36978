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
std::string FixedDecimalsText(Extended Value, int Decimals, char DecimalSeparator);

// A finite value rounded to nearest at Count significant digits (printf's
// "%.*Le", which rounds the exact binary value correctly), as
// D.DDD... x 10^Exponent: Digits holds Count digits, the first not 0 unless
// the value is 0. The C library writes its locale's decimal point; only the
// digits, the sign and the exponent are read, so no locale setting of the
// process changes the result.
struct TScientificDigits {
  bool Negative;
  std::string Digits;
  int Exponent;
};
TScientificDigits ScientificDigits(Extended Value, int Count);

}  // namespace qadrix
