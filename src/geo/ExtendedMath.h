// The 80-bit elementary functions that the earth models use, in one place so
// that every model evaluates them alike. Arguments and results are extended.
//
// By default they are glibc's sqrtl, sinl, cosl, tanl, atanl and atan2l.
//
// Compiled with QADRIX_X87_MATH defined (a test and benchmark variant, see
// tests/geo/GeoVariants.cmake) they are faster routines: the square root and
// the arctangents are the x87 instructions fsqrt and fpatan, which is what
// glibc's sqrtl, atanl and atan2l run (the same bits, without the call);
// sine, cosine and tangent reduce their argument exactly to [-pi/4, pi/4]
// (ExtendedMath.cpp) and run fsincos or fptan there, where glibc reduces
// arguments beyond pi/4 by a slow multi-precision method. Both are within
// about one unit in the last place, but their last bits differ at times,
// and so do, rarely, the 15 significant digits of a distance.
//
// In the variant, sine and cosine come from one evaluation declared const:
// the compiler then evaluates Sin(x) and Cos(x) of the same x only once.
#pragma once

#include <cmath>

#include "Extended.h"

namespace qadrix::xmath {

#ifndef QADRIX_X87_MATH

inline Extended Sqrt(Extended x) { return std::sqrt(x); }  // correctly rounded
inline Extended Sin(Extended x) { return std::sin(x); }
inline Extended Cos(Extended x) { return std::cos(x); }
inline Extended Tan(Extended x) { return std::tan(x); }
inline Extended ArcTan(Extended x) { return std::atan(x); }
// Sine-side argument first; the result lies from -pi to pi.
inline Extended ArcTan2(Extended y, Extended x) { return std::atan2(y, x); }

#else

// Correctly rounded.
inline Extended Sqrt(Extended x) {
  Extended Root;
  asm("fsqrt" : "=t"(Root) : "0"(x));
  return Root;
}

// Sine-side argument first; the result lies from -pi to pi.
inline Extended ArcTan2(Extended y, Extended x) {
  Extended Angle;
  asm("fpatan" : "=t"(Angle) : "0"(x), "u"(y) : "st(1)");
  return Angle;
}

inline Extended ArcTan(Extended x) { return ArcTan2(x, 1); }

// The sine as the imaginary part, the cosine as the real part: a complex
// value comes back in two x87 registers, so the pair costs no memory.
[[gnu::const]] _Complex long double CosSin(Extended x);
[[gnu::const]] Extended Tan(Extended x);

inline Extended Sin(Extended x) { return __imag__ CosSin(x); }
inline Extended Cos(Extended x) { return __real__ CosSin(x); }

#endif

}  // namespace qadrix::xmath
