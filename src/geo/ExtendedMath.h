// The 80-bit elementary functions that the earth models use, in one place so
// that every model evaluates them alike: glibc's sqrtl, sinl, cosl, tanl,
// atanl and atan2l. Arguments and results are extended.
//
// glibc's sine, cosine and tangent are accurate to about one unit in the last
// place but not correctly rounded, and other routines (the x87 instructions
// fsin, fcos and fptan behind an exact argument reduction, measured in
// docs/performance.md) differ from them in the last bits now and then, and so
// in rare cases in the 15th significant digit of a distance shown. These stay,
// so that every value shown or logged is the same as with the platform's
// functions.
#pragma once

#include <cmath>

#include "geo/Extended.h"

namespace qadrix::xmath {

inline Extended Sqrt(Extended x) { return std::sqrt(x); }  // correctly rounded
inline Extended Sin(Extended x) { return std::sin(x); }
inline Extended Cos(Extended x) { return std::cos(x); }
inline Extended Tan(Extended x) { return std::tan(x); }
inline Extended ArcTan(Extended x) { return std::atan(x); }
// Sine-side argument first; the result lies from -pi to pi.
inline Extended ArcTan2(Extended y, Extended x) { return std::atan2(y, x); }

}  // namespace qadrix::xmath
