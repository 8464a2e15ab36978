// Notation: psi geocentric latitude, n the normal of the plane through the
// centre and both points, i the inclination of that plane to the equator,
// m the squared eccentricity of the great ellipse, E(m) the complete elliptic
// integral of the second kind.
#include "geo/LongPath.h"

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;

Extended TurnedAzimuth(Extended Azimuth) { return Azimuth < 180 ? Azimuth + 180 : Azimuth - 180; }

// E(m) for 0 <= m < 1 by the arithmetic-geometric mean (Abramowitz and
// Stegun 17.6): E = K (1 - sum of 2^(n-1) c_n^2) with K = pi / (2 AGM).
// Quadratic convergence: for the m of the earth's great ellipses (below
// 0.0068) four passes reach the 80-bit precision.
Extended CompleteEllipticE(Extended M) {
  Extended A = 1;
  Extended G = Sqrt(1 - M);
  Extended Weight = 0.5L;  // 2^(n-1)
  Extended Sum = Weight * M;  // c_0^2 = m
  for (int Pass = 0; Pass < 8 && A != G; ++Pass) {
    const Extended C = (A - G) / 2;
    const Extended Next = (A + G) / 2;
    G = Sqrt(A * G);
    A = Next;
    Weight *= 2;
    Sum += Weight * C * C;
  }
  return HalfPi / A * (1 - Sum);
}

// The plane through the centre and the points is lost in the rounding: as
// GreatEllipseIE1924 decides for the short path.
bool PlaneUndetermined(Extended PsiA, Extended PsiB, Extended DeltaLon) {
  const Extended X = Cos(DeltaLon) * (Cos(PsiA) * Cos(PsiB)) + Sin(PsiA) * Sin(PsiB);
  return 1 + X <= Ie1924UndeterminedPlaneResidue;
}

}  // namespace

TModelResult LongPathSpheric(const TModelResult& Short) {
  // Identical points: once round, in no particular direction.
  if (!Short.Azimuths) return {SphericCircumferenceKm, std::nullopt};
  return {SphericCircumferenceKm - Short.Distance,
          TAzimuths{TurnedAzimuth(Short.Azimuths->AB), TurnedAzimuth(Short.Azimuths->BA)}};
}

Extended GreatEllipsePerimeterIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB) {
  const Extended Meridian = 2 * Ie1924HalfMeridianKm;
  if (LatA == LatB && LonA == LonB) return Meridian;
  const Extended PsiA = ArcTan(Tan(LatA * DegToRad) * Ie1924AxisRatioSquared);
  const Extended PsiB = ArcTan(Tan(LatB * DegToRad) * Ie1924AxisRatioSquared);
  const Extended DeltaLon = LonB * DegToRad - LonA * DegToRad;
  if (PlaneUndetermined(PsiA, PsiB, DeltaLon)) return Meridian;

  // n = uA x uB, with A turned onto the meridian 0: uA = (cos psiA, 0,
  // sin psiA), uB = (cos psiB cos dLon, cos psiB sin dLon, sin psiB).
  const Extended Nx = -Sin(PsiA) * Cos(PsiB) * Sin(DeltaLon);
  const Extended Ny = Sin(PsiA) * Cos(PsiB) * Cos(DeltaLon) - Cos(PsiA) * Sin(PsiB);
  const Extended Nz = Cos(PsiA) * Cos(PsiB) * Sin(DeltaLon);
  const Extended Equatorial = Nx * Nx + Ny * Ny;
  const Extended Length = Equatorial + Nz * Nz;
  if (Length == 0) return Meridian;
  const Extended SinSquaredI = Equatorial / Length;
  const Extended CosSquaredI = Nz * Nz / Length;
  // The ellipse's semi-axes are a, along the equator, and b' with
  // 1/b'^2 = cos^2 i / a^2 + sin^2 i / b^2; m = 1 - b'^2 / a^2.
  const Extended M = Ie1924EccentricitySquared * SinSquaredI / (1 - Ie1924EccentricitySquared * CosSquaredI);
  return 4 * Ie1924EquatorialRadiusKm * CompleteEllipticE(M);
}

void LongPathIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended ShortDistance,
                    Extended& Distance) {
  Distance = GreatEllipsePerimeterIE1924(LatA, LonA, LatB, LonB) - ShortDistance;
}

}  // namespace qadrix
