// The 80-bit elementary functions that the earth models use, in one place so
// that every model evaluates them alike. Arguments and results are extended.
#pragma once

#include <cmath>

#include "Extended.h"

namespace qadrix::xmath {

inline Extended Sqrt(Extended x) { return std::sqrt(x); }  // correctly rounded
inline Extended Sin(Extended x) { return std::sin(x); }
inline Extended Cos(Extended x) { return std::cos(x); }
inline Extended Tan(Extended x) { return std::tan(x); }
inline Extended ArcTan(Extended x) { return std::atan(x); }
// Sine-side argument first; the result lies from -pi to pi.
inline Extended ArcTan2(Extended y, Extended x) { return std::atan2(y, x); }

}  // namespace qadrix::xmath
