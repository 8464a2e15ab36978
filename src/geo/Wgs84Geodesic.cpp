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
// result is rounded to double only where it is stored. Hence the casts to
// Extended on the first operand of each product: without them the compiler
// would multiply in double. Operations of one precedence go left to right.
#include "geo/Wgs84Geodesic.h"

#include <cmath>
#include <cstdint>

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"
#include "geo/FaultWatch.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;

Extended W(double Value) { return Value; }  // widens a working value exactly

}  // namespace

Extended Mod2Pi(Extended X) {
  const Extended Q = X / TwoPi;
  std::int32_t K = static_cast<std::int32_t>(Q);  // truncated towards zero
  if (Q - K < 0) K -= 1;                          // floor
  return X - K * TwoPi;
}

void GeodesicWGS84(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance,
                   Extended& AzimuthAB, Extended& AzimuthBA) {
  if (LatA == LatB && LonA == LonB) {
    Distance = 0;
    AzimuthAB = 0;
    AzimuthBA = 0;
    return;
  }
  if (std::fabs(LatA) == 90 && std::fabs(LatB) == 90) LatA += PoleNudgeDeg;

  const TFaultWatch Watch("WGS 84 geodesic");
  LatA *= DegToRad;
  LonA *= DegToRad;
  LatB *= DegToRad;
  LonB *= DegToRad;

  const double R = Wgs84AxisRatio;
  const Extended F = Wgs84Flattening;
  std::int32_t i = 1;
  double TU1 = Tan(LatA) * R;
  double TU2 = Tan(LatB) * R;
  const double CU1 = 1 / Sqrt(W(TU1) * TU1 + 1);
  const double SU1 = W(CU1) * TU1;
  const double CU2 = 1 / Sqrt(W(TU2) * TU2 + 1);
  const double S = W(CU1) * CU2;
  const double BAZ = W(S) * TU2;
  const double FAZ = W(BAZ) * TU1;
  double X = LonB - LonA;
  double D = W(X) + 1;

  double SX = 0, CX = 0, SY = 0, CY = 0, Y = 0, SA = 0, C2A = 0, CZ = 0, E = 0, C = 0;
  while (std::fabs(W(D) - X) > VincentyTolerance && i < VincentyPassLimit) {
    ++i;
    SX = Sin(X);
    CX = Cos(X);
    TU1 = W(CU2) * SX;
    TU2 = W(BAZ) - W(SU1) * CU2 * CX;
    SY = Sqrt(W(TU1) * TU1 + W(TU2) * TU2);
    CY = W(S) * CX + FAZ;
    Y = ArcTan2(SY, CY);
    SA = W(S) * SX / SY;
    C2A = 1 - W(SA) * SA;
    CZ = W(FAZ) + FAZ;
    if (C2A > 0) CZ = W(CY) - CZ / W(C2A);
    E = W(CZ) * CZ * 2 - 1;
    C = ((-3 * W(C2A) + 4) * F + 4) * C2A * F / 16;
    D = X;
    X = ((W(E) * CY * C + CZ) * SY * C + Y) * SA;
    X = (1 - W(C)) * X * F + LonB - LonA;
  }

  AzimuthAB = Mod2Pi(ArcTan2(TU1, TU2)) * 180 / Pi;
  // The two arguments stay in extended precision.
  AzimuthBA = Mod2Pi(ArcTan2(W(CU1) * SX, W(BAZ) * CX - W(SU1) * CU2) + Pi) * 180 / Pi;

  X = Sqrt((1 / (W(R) * R) - 1) * C2A + 1);
  X = W(X) + 1;
  X = (W(X) - 2) / X;
  C = 1 - W(X);
  C = (W(X) * X / 4 + 1) / C;
  D = (0.375L * X * X - 1) * X;
  X = W(E) * CY;
  // The brackets SY*SY*4 - 3 and 1 - E - E are formed first, then multiplied;
  // the whole formula stays in extended precision.
  const Extended SinTerm = W(SY) * SY * 4 - 3;
  const Extended CosTerm = 1 - W(E) - E;
  Distance = ((((SinTerm * CosTerm * CZ * D / 6 - X) * D / 4 + CZ) * SY * D + Y) * C * Wgs84SemiMajorAxisKm * R);

  Watch.RaiseIfFaulted("", Distance, AzimuthAB, AzimuthBA);
  if (i == VincentyPassLimit) {
    Distance = -1;
    AzimuthAB = -1;
    AzimuthBA = -1;
  }
}

}  // namespace qadrix
