// Sine, cosine and tangent of 80-bit arguments: an exact reduction to
// [-pi/4, pi/4], then the x87 instructions fsincos and fptan there.
//
// The x87 instructions reduce larger arguments themselves with a pi of only
// 66 bits, which loses the last bits near multiples of pi/2. Here the
// argument x becomes n pi/2 + r, with r carried as Hi + Lo to well beyond 64
// bits: pi/2 is split into parts of at most 32 bits, so that n times each
// part is exact for the small n of the earth models (|x| up to a few turns).
// The instruction then sees only Hi; Lo enters by the first-order term of
// the Taylor series, sin(Hi + Lo) = sin Hi + Lo cos Hi.
//
// Compiled only with QADRIX_X87_MATH defined (tests/geo/GeoVariants.cmake).
#include "ExtendedMath.h"

#include <cmath>

namespace qadrix::xmath {
namespace {

// pi/2 = PiHalf1 + PiHalf2 + ... + PiHalf5 to about 200 bits.
constexpr Extended PiHalf1 = 0xc90fdaa2p-31L;  // 32 bits
constexpr Extended PiHalf2 = 0x85a308d3p-65L;  // 32 bits
constexpr Extended PiHalf3 = 0x98cc517p-96L;   // 28 bits
constexpr Extended PiHalf4 = 0xdc1cd129p-135L;  // 32 bits
constexpr Extended PiHalf5 = 0x93822299f31d0083p-205L;
constexpr Extended TwoOverPi = 0.636619772367581343075535053490057448L;
constexpr Extended QuarterPi = 0.785398163397448309615660845819875721L;
// Beyond this the parts above no longer give exact products: such
// arguments, which the earth models never pass, go to glibc.
constexpr Extended ReducibleLimit = 0x1p20L;

// x - n pi/2 as Hi + Lo, with n the integer nearest to x 2/pi.
struct TReduced {
  Extended Hi;
  Extended Lo;
  long Quadrant;  // n modulo 4, from 0 to 3
};

// Sum and rounding error of A + B, both exact together (Knuth's TwoSum).
void TwoSum(Extended A, Extended B, Extended& Sum, Extended& Error) {
  Sum = A + B;
  const Extended BPart = Sum - A;
  Error = (A - (Sum - BPart)) + (B - BPart);
}

TReduced Reduce(Extended x) {
  const Extended N = std::rint(x * TwoOverPi);
  // Exact: N PiHalf1 has at most 53 bits and lies within a factor 2 of x.
  const Extended R1 = x - N * PiHalf1;
  Extended R2, R2Error;
  TwoSum(R1, -(N * PiHalf2), R2, R2Error);
  const Extended Tail = R2Error - ((N * PiHalf3 + N * PiHalf4) + N * PiHalf5);
  TReduced Reduced;
  TwoSum(R2, Tail, Reduced.Hi, Reduced.Lo);
  Reduced.Quadrant = static_cast<long>(N) & 3;
  return Reduced;
}

void X87SinCos(Extended x, Extended& Sine, Extended& Cosine) {
  asm("fsincos" : "=t"(Cosine), "=u"(Sine) : "0"(x));
}

Extended X87Tan(Extended x) {
  Extended Tangent, One;
  asm("fptan" : "=t"(One), "=u"(Tangent) : "0"(x));
  return Tangent;
}

_Complex long double Complex(Extended Real, Extended Imaginary) {
  _Complex long double Value;
  __real__ Value = Real;
  __imag__ Value = Imaginary;
  return Value;
}

}  // namespace

_Complex long double CosSin(Extended x) {
  Extended Sine, Cosine;
  if (std::fabs(x) <= QuarterPi) {
    X87SinCos(x, Sine, Cosine);
    return Complex(Cosine, Sine);
  }
  if (!(std::fabs(x) < ReducibleLimit)) return Complex(std::cos(x), std::sin(x));
  const TReduced R = Reduce(x);
  X87SinCos(R.Hi, Sine, Cosine);
  const Extended S = Sine + R.Lo * Cosine;
  const Extended C = Cosine - R.Lo * Sine;
  switch (R.Quadrant) {
    case 0: return Complex(C, S);
    case 1: return Complex(-S, C);
    case 2: return Complex(-C, -S);
    default: return Complex(S, -C);
  }
}

Extended Tan(Extended x) {
  if (std::fabs(x) <= QuarterPi) return X87Tan(x);
  if (!(std::fabs(x) < ReducibleLimit)) return std::tan(x);
  const TReduced R = Reduce(x);
  const Extended T = X87Tan(R.Hi);
  // d tan / dr = 1 + tan^2.
  const Extended Tangent = T + R.Lo * (1 + T * T);
  return (R.Quadrant & 1) ? -1 / Tangent : Tangent;
}

}  // namespace qadrix::xmath
