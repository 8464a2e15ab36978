// Notation of the working values, in Vincenty's terms (U the reduced
// latitude, lambda the longitude difference on the auxiliary sphere, sigma
// the angular distance on it, alpha the azimuth of the geodesic at the
// equator, sigma_m the angular distance from the equator to the midpoint):
//
//   TU1, TU2   before the iteration tan U1, tan U2 = (1 - f) tan phi;
//              within a pass cos U2 sin lambda, cos U1 sin U2 - sin U1 cos U2 cos lambda
//   CU1, SU1   cos U1, sin U1          CU2   cos U2
//   S          cos U1 cos U2           BAZ   cos U1 sin U2    FAZ  sin U1 sin U2
//   X, D       lambda and its value from the pass before
//   SX, CX     sin lambda, cos lambda
//   SY, CY, Y  sin sigma, cos sigma, sigma
//   SA, C2A    sin alpha, cos^2 alpha
//   CZ         cos 2 sigma_m           E     2 cos^2 2 sigma_m - 1
//   C          Vincenty's C; after the iteration X, C and D hold the terms
//              of the length series.
//
// Precision: every working value is a double; every operation, the
// functions included, runs in 80-bit extended on widened operands, and a
// result is rounded to double only where it is stored (Narrowed). Hence
// Widened on the first operand of each product: without it the compiler
// would multiply in double. Operations of one precedence go left to right.
#include "geo/Wgs84Geodesic.h"

#include <cmath>
#include <cstdint>

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"
#include "geo/FaultWatch.h"
#include "geo/LatitudeMemo.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;

Extended Tangent(Extended Latitude) { return Tan(Latitude); }
using TTangents = TLatitudeMemo<Extended, Tangent>;

}  // namespace

Extended Mod2Pi(Extended X) {
  const Extended Q = X / TwoPi;
  std::int32_t K = static_cast<std::int32_t>(Q);  // truncated towards zero
  if (Q - K < 0) K -= 1;                          // floor
  return X - K * TwoPi;
}

std::optional<TModelResult> GeodesicWGS84(Extended LatA, Extended LonA, Extended LatB, Extended LonB) {
  if (LatA == LatB && LonA == LonB) return TModelResult{0, std::nullopt};
  if (std::fabs(LatA) == 90 && std::fabs(LatB) == 90) LatA += PoleNudgeDeg;

  const TFaultWatch Watch("WGS 84 geodesic");
  LatA *= DegToRad;
  LonA *= DegToRad;
  LatB *= DegToRad;
  LonB *= DegToRad;

  const double R = Wgs84AxisRatio;
  const Extended F = Wgs84Flattening;
  std::int32_t i = 1;
  double TU1 = Narrowed(TTangents::Of(LatA) * R);
  double TU2 = Narrowed(TTangents::Of(LatB) * R);
  const double CU1 = Narrowed(1 / Sqrt(Widened(TU1) * TU1 + 1));
  const double SU1 = Narrowed(Widened(CU1) * TU1);
  const double CU2 = Narrowed(1 / Sqrt(Widened(TU2) * TU2 + 1));
  const double S = Narrowed(Widened(CU1) * CU2);
  const double BAZ = Narrowed(Widened(S) * TU2);
  const double FAZ = Narrowed(Widened(BAZ) * TU1);
  double X = Narrowed(LonB - LonA);
  double D = Narrowed(Widened(X) + 1);

  double SX = 0, CX = 0, SY = 0, CY = 0, Y = 0, SA = 0, C2A = 0, CZ = 0, E = 0, C = 0;
  while (std::fabs(Widened(D) - X) > VincentyTolerance && i < VincentyPassLimit) {
    ++i;
    SX = Narrowed(Sin(X));
    CX = Narrowed(Cos(X));
    TU1 = Narrowed(Widened(CU2) * SX);
    TU2 = Narrowed(Widened(BAZ) - Widened(SU1) * CU2 * CX);
    SY = Narrowed(Sqrt(Widened(TU1) * TU1 + Widened(TU2) * TU2));
    CY = Narrowed(Widened(S) * CX + FAZ);
    Y = Narrowed(ArcTan2(SY, CY));
    SA = Narrowed(Widened(S) * SX / SY);
    C2A = Narrowed(1 - Widened(SA) * SA);
    CZ = Narrowed(Widened(FAZ) + FAZ);
    if (C2A > 0) CZ = Narrowed(Widened(CY) - CZ / Widened(C2A));
    E = Narrowed(Widened(CZ) * CZ * 2 - 1);
    C = Narrowed(((-3 * Widened(C2A) + 4) * F + 4) * C2A * F / 16);
    D = X;
    X = Narrowed(((Widened(E) * CY * C + CZ) * SY * C + Y) * SA);
    X = Narrowed((1 - Widened(C)) * X * F + LonB - LonA);
  }

  // The three results are not const: the fault watch holds their
  // computation before its reading of the flags.
  Extended AzimuthAB = Mod2Pi(ArcTan2(TU1, TU2)) * 180 / Pi;
  // The two arguments stay in extended precision.
  Extended AzimuthBA = Mod2Pi(ArcTan2(Widened(CU1) * SX, Widened(BAZ) * CX - Widened(SU1) * CU2) + Pi) * 180 / Pi;

  X = Narrowed(Sqrt((1 / (Widened(R) * R) - 1) * C2A + 1));
  X = Narrowed(Widened(X) + 1);
  X = Narrowed((Widened(X) - 2) / X);
  C = Narrowed(1 - Widened(X));
  C = Narrowed((Widened(X) * X / 4 + 1) / C);
  D = Narrowed((0.375L * X * X - 1) * X);
  X = Narrowed(Widened(E) * CY);
  // The brackets SY*SY*4 - 3 and 1 - E - E are formed first, then multiplied;
  // the whole formula stays in extended precision.
  const Extended SinTerm = Widened(SY) * SY * 4 - 3;
  const Extended CosTerm = 1 - Widened(E) - E;
  Extended Distance = ((((SinTerm * CosTerm * CZ * D / 6 - X) * D / 4 + CZ) * SY * D + Y) * C * Wgs84SemiMajorAxisKm * R);

  Watch.RaiseIfFaulted("", Distance, AzimuthAB, AzimuthBA);
  if (i == VincentyPassLimit) return std::nullopt;
  return TModelResult{Distance, TAzimuths{AzimuthAB, AzimuthBA}};
}

}  // namespace qadrix
