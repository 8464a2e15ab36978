// Notation: psi geocentric latitude, sigma the central angle between the
// points, theta1 and theta2 the arcs from the node of the great ellipse to
// the lower and the higher point, r the ratio that gives the sine of the
// inclination of the ellipse's plane, K the coefficient of the series.
#include "geo/Ie1924GreatEllipse.h"

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"
#include "geo/FaultWatch.h"
#include "geo/LatitudeMemo.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;

// Arc length in km from the node to the arc angle Theta (radians). The order
// of operations matters to the last bits: first sin(2 Theta) K / 8, then
// K Theta / 4, then Theta less that, then the sum, then the product with a.
Extended ArcFromNode(Extended Theta, Extended K) {
  const Extended Periodic = Sin(2 * Theta) * K / 8;
  const Extended Secular = Theta - K * Theta / 4;
  return (Periodic + Secular) * Ie1924EquatorialRadiusKm;
}

// The geocentric latitude psi of a latitude, with its sine and cosine.
struct TGeocentric {
  Extended Psi = 0;
  Extended SinPsi = 0;
  Extended CosPsi = 0;
};

TGeocentric Geocentric(Extended Latitude) {
  const Extended Psi = ArcTan(Tan(Latitude) * Ie1924AxisRatioSquared);
  return {Psi, Sin(Psi), Cos(Psi)};
}
using TGeocentrics = TLatitudeMemo<TGeocentric, Geocentric>;

}  // namespace

void GreatEllipseIE1924(Extended LatA, Extended LonA, Extended LatB, Extended LonB, Extended& Distance) {
  if (LatA == LatB && LonA == LonB) {
    Distance = 0;
    return;
  }
  const TFaultWatch Watch("International 1924 distance");
  LatA *= DegToRad;
  LonA *= DegToRad;
  LatB *= DegToRad;
  LonB *= DegToRad;

  const TGeocentric A = TGeocentrics::Of(LatA);
  const TGeocentric B = TGeocentrics::Of(LatB);
  // The product of the two latitude cosines is formed first.
  const Extended X = Cos(LonB - LonA) * (A.CosPsi * B.CosPsi) + A.SinPsi * B.SinPsi;
  // Antipodal to within the rounding: every plane through the two points
  // holds a great ellipse, and the shortest runs through the poles. 1 + X is
  // exact here (X lies within a factor 2 of -1).
  if (1 + X <= Ie1924UndeterminedPlaneResidue) {
    Distance = Ie1924HalfMeridianKm;
    return;
  }
  const Extended Sigma = ArcTan2(Sqrt(1 - X * X), X);  // arccos X, unguarded

  // 1 the lower point, 2 the higher.
  const bool BLower = B.Psi < A.Psi;
  const Extended SinPsi1 = BLower ? B.SinPsi : A.SinPsi;
  const Extended SinPsi2 = BLower ? A.SinPsi : B.SinPsi;

  const Extended Theta1 = ArcTan(SinPsi1 * Sin(Sigma) / (SinPsi2 - SinPsi1 * Cos(Sigma)));
  const Extended Theta2 = Theta1 + Sigma;
  const Extended Ratio = SinPsi2 / Sin(Theta2);
  const Extended K = Ie1924EccentricitySquared * Ratio * Ratio;
  Distance = ArcFromNode(Theta2, K) - ArcFromNode(Theta1, K);

  const bool NearlyAntipodal = !(X > NearlyAntipodalCosine);
  Watch.RaiseIfFaulted(NearlyAntipodal ? NearlyAntipodalCause : "", Distance);
}

}  // namespace qadrix
