// The roundings and text forms in which results are shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "geo/Extended.h"

namespace qadrix {

// x + 0.5 truncated towards zero: 52.5 gives 53, the marker -1 gives 0.
std::int32_t RoundHalfUp(Extended X);

// The contest rule of commenced kilometres: D truncated towards zero, plus 1.
// 52.94 gives 53, 53.0 gives 54, 0 gives 1, the marker -1 gives 0.
std::int64_t CommencedKm(Extended Distance);

// Decimal digits, "-" when negative: 53 gives "53".
std::string WholeNumberText(std::int64_t Value);

// The whole number followed by the degree sign ('\xB0' in ISO 8859-1).
std::string DegreeText(std::int32_t Value);

// The value rounded at its 15th significant digit, without trailing zeros:
// fixed notation from 0.0001 up to 1e15 ("53.1170183264913", "0", "-1"),
// exponent notation below ("3.37E-5").
std::string FifteenDigitText(Extended Value, char DecimalSeparator);

// The decimal separator for the user's decimal symbol: the symbol itself when
// it is one character of ISO 8859-1, else '.'. Symbol is a sequence of
// Unicode code points.
char DecimalSeparatorFor(std::u32string_view Symbol);

}  // namespace qadrix
