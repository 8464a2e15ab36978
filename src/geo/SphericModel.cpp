#include "geo/SphericModel.h"

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"
#include "geo/FaultWatch.h"
#include "geo/LatitudeMemo.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;


struct TLatitudeTerms {
  Extended Sin = 0;
  Extended Cos = 0;
};

// One sincosl call, the same bits as sinl and cosl.
TLatitudeTerms LatitudeTerms(Extended Latitude) { return {Sin(Latitude), Cos(Latitude)}; }
using TLatitudes = TLatitudeMemo<TLatitudeTerms, LatitudeTerms>;

// Inlined into GeodesicSpheric, so that the compiler evaluates each sine and
// cosine of the same angle once (the functions are pure: -fno-math-errno).
// From and To: the sine and cosine of LatFrom and LatTo; Side: sin(LonFrom -
// LonTo).
[[gnu::always_inline]] inline Extended Azimuth(Extended LatFrom, const TLatitudeTerms& From, const TLatitudeTerms& To,
                                               Extended Side, Extended Sigma) {
  const Extended CosLatFrom = From.Cos;
  if (CosLatFrom < SphericPoleCosine) return LatFrom > 0 ? 180 : 0;
  const Extended Numerator = To.Sin - Cos(Sigma) * From.Sin;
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
  return Azimuth(LatFrom, LatitudeTerms(LatFrom), LatitudeTerms(LatTo), Sin(LonFrom - LonTo), Sigma);
}

TModelResult GeodesicSpheric(Extended LatA, Extended LonA, Extended LatB, Extended LonB) {
  if (LatA == LatB && LonA == LonB) return {0, std::nullopt};
  const TFaultWatch Watch("Spheric model");
  LatA *= DegToRad;
  LonA *= DegToRad;
  LatB *= DegToRad;
  LonB *= DegToRad;

  const TLatitudeTerms TermsA = TLatitudes::Of(LatA);
  const TLatitudeTerms TermsB = TLatitudes::Of(LatB);
  // X = sin LatA sin LatB + cos LatA (cos LatB cos(LonB - LonA)), grouped so.
  const Extended LonApart = LonB - LonA;
  Extended C = Cos(LonApart);
  C = TermsB.Cos * C;
  C = TermsA.Cos * C;
  Extended S = TermsB.Sin;
  S = TermsA.Sin * S;
  const Extended X = S + C;

  const double Sigma = Narrowed(ArcCosGuarded(X));  // held in double precision
  // Not const: the fault watch holds their computation before its reading
  // of the flags.
  Extended Distance = SphericKmPerDegree * Sigma * RadToDeg;
  // One sine for both sides: LonA - LonB is -(LonB - LonA) exactly, and
  // glibc's sinl is odd to the last bit (its argument reduction and kernels
  // work on the magnitude and set the sign after).
  const Extended SinLonApart = Sin(LonApart);
  Extended AzimuthAB = Azimuth(LatA, TermsA, TermsB, -SinLonApart, Sigma);
  Extended AzimuthBA = Azimuth(LatB, TermsB, TermsA, SinLonApart, Sigma);

  const bool NearlyAntipodal = !(X > NearlyAntipodalCosine);
  Watch.RaiseIfFaulted(NearlyAntipodal ? NearlyAntipodalCause : "", Distance, AzimuthAB, AzimuthBA);
  return {Distance, TAzimuths{AzimuthAB, AzimuthBA}};
}

}  // namespace qadrix
