#include "geo/SphericModel.h"

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"
#include "geo/FaultWatch.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;


// Inlined into GeodesicSpheric, so that the compiler evaluates each sine and
// cosine of the same angle once (the functions are pure: -fno-math-errno).
[[gnu::always_inline]] inline Extended Azimuth(Extended LatFrom, Extended LonFrom, Extended LatTo, Extended LonTo, Extended Sigma) {
  const Extended CosLatFrom = Cos(LatFrom);
  if (CosLatFrom < SphericPoleCosine) return LatFrom > 0 ? 180 : 0;
  const Extended Side = Sin(LonFrom - LonTo);
  const Extended Numerator = Sin(LatTo) - Cos(Sigma) * Sin(LatFrom);
  const Extended Denominator = CosLatFrom * Sin(Sigma);
  const Extended R = Numerator / Denominator;
  if (Side >= 0) return (TwoPi - ArcCosGuarded(R)) * RadToDeg;  // target west or due north/south
  return ArcCosGuarded(R) * RadToDeg;                           // target east
}

}  // namespace

Extended ArcCosGuarded(Extended X) {
  // At +1 and beyond, the angle is 0; at -1 and beyond, pi. A cosine that
  // rounding pushed past either end thus keeps its direction (due south
  // stays south), and neither the division by zero at exactly +-1 nor the
  // square root of a negative number beyond ever ends a calculation.
  const Extended Residue = 1 - X * X;
  if (Residue <= 0) return X > 0 ? 0 : Pi;
  const Extended Q = X / Sqrt(Residue);
  return HalfPi - ArcTan2(Q, 1);
}

Extended AzimuthSpheric(Extended LatFrom, Extended LonFrom, Extended LatTo, Extended LonTo, Extended Sigma) {
  return Azimuth(LatFrom, LonFrom, LatTo, LonTo, Sigma);
}

TModelResult GeodesicSpheric(Extended LatA, Extended LonA, Extended LatB, Extended LonB) {
  if (LatA == LatB && LonA == LonB) return {0, std::nullopt};
  const TFaultWatch Watch("Spheric model");
  LatA *= DegToRad;
  LonA *= DegToRad;
  LatB *= DegToRad;
  LonB *= DegToRad;

  // X = sin LatA sin LatB + cos LatA (cos LatB cos(LonB - LonA)), grouped so.
  Extended C = Cos(LonB - LonA);
  C = Cos(LatB) * C;
  C = Cos(LatA) * C;
  Extended S = Sin(LatB);
  S = Sin(LatA) * S;
  const Extended X = S + C;

  const double Sigma = Narrowed(ArcCosGuarded(X));  // held in double precision
  // Not const: the fault watch holds their computation before its reading
  // of the flags.
  Extended Distance = SphericKmPerDegree * Sigma * RadToDeg;
  Extended AzimuthAB = Azimuth(LatA, LonA, LatB, LonB, Sigma);
  Extended AzimuthBA = Azimuth(LatB, LonB, LatA, LonA, Sigma);

  const bool NearlyAntipodal = !(X > NearlyAntipodalCosine);
  Watch.RaiseIfFaulted(NearlyAntipodal ? NearlyAntipodalCause : "", Distance, AzimuthAB, AzimuthBA);
  return {Distance, TAzimuths{AzimuthAB, AzimuthBA}};
}

}  // namespace qadrix
