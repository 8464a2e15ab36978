#include "map/SimplifiedLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qadrix::map {

namespace {

// The distance of Point from the segment From-To (user units).
double DistanceFromSegment(TPagePoint Point, TPagePoint From, TPagePoint To) {
  const double Dx = To.X - From.X;
  const double Dy = To.Y - From.Y;
  const double LengthSquared = Dx * Dx + Dy * Dy;
  double Share = 0;
  if (LengthSquared > 0) Share = std::clamp(((Point.X - From.X) * Dx + (Point.Y - From.Y) * Dy) / LengthSquared, 0.0, 1.0);
  return std::hypot(Point.X - (From.X + Share * Dx), Point.Y - (From.Y + Share * Dy));
}

}  // namespace

std::vector<TPagePoint> SimplifiedLine(const std::vector<TPagePoint>& Points, double Tolerance) {
  if (Points.size() <= 2) return Points;
  std::vector<bool> Kept(Points.size(), false);
  Kept.front() = Kept.back() = true;
  // Stretches still to look into, as the indexes of their two ends; a stack,
  // so that a coast of many thousand points never recurses that deep.
  std::vector<std::pair<std::size_t, std::size_t>> Stretches = {{0, Points.size() - 1}};
  while (!Stretches.empty()) {
    const auto [First, Last] = Stretches.back();
    Stretches.pop_back();
    double Farthest = Tolerance;
    std::size_t FarthestIndex = First;
    for (std::size_t Index = First + 1; Index < Last; ++Index) {
      const double Distance = DistanceFromSegment(Points[Index], Points[First], Points[Last]);
      if (Distance > Farthest) {
        Farthest = Distance;
        FarthestIndex = Index;
      }
    }
    if (FarthestIndex == First) continue;
    Kept[FarthestIndex] = true;
    Stretches.push_back({First, FarthestIndex});
    Stretches.push_back({FarthestIndex, Last});
  }
  std::vector<TPagePoint> Simplified;
  for (std::size_t Index = 0; Index < Points.size(); ++Index)
    if (Kept[Index]) Simplified.push_back(Points[Index]);
  return Simplified;
}

}  // namespace qadrix::map
