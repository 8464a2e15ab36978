// The simplification of the map's lines: a line keeps its ends and the
// points that make its shape, and nothing left out lies farther from the
// line drawn than the tolerance.
#include "map/SimplifiedLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace qadrix::map {
namespace {

using TLine = std::vector<TPagePoint>;

// The distance from Point to the nearest segment of Line, each segment
// measured by its own projection (a second way of computing it).
double DistanceToLine(TPagePoint Point, const TLine& Line) {
  double Nearest = std::hypot(Point.X - Line.front().X, Point.Y - Line.front().Y);
  for (std::size_t Index = 1; Index < Line.size(); ++Index) {
    const TPagePoint A = Line[Index - 1];
    const TPagePoint B = Line[Index];
    const double Length = std::hypot(B.X - A.X, B.Y - A.Y);
    const double Along = Length == 0 ? 0 : ((Point.X - A.X) * (B.X - A.X) + (Point.Y - A.Y) * (B.Y - A.Y)) / Length;
    const TPagePoint Foot = Along <= 0        ? A
                            : Along >= Length ? B
                                              : TPagePoint{A.X + (B.X - A.X) * Along / Length,
                                                           A.Y + (B.Y - A.Y) * Along / Length};
    Nearest = std::min(Nearest, std::hypot(Point.X - Foot.X, Point.Y - Foot.Y));
  }
  return Nearest;
}

TLine Sampled(int Points, const std::function<TPagePoint(double)>& At) {
  TLine Line;
  for (int Index = 0; Index < Points; ++Index) Line.push_back(At(static_cast<double>(Index) / (Points - 1)));
  return Line;
}

TEST(SimplifiedLine, KeepsTheShapeAndNothingMore) {
  const struct {
    const char* Name;
    TLine Line;
    double Tolerance;
    std::size_t Kept;
  } Rows[] = {
      {"Empty", {}, 0.5, 0},
      {"OnePoint", {{3, 4}}, 0.5, 1},
      {"TwoPoints", {{3, 4}, {5, 6}}, 0.5, 2},
      {"StraightSampledEveryPixel", Sampled(500, [](double T) { return TPagePoint{100 + 400 * T, 200 + 300 * T}; }),
       0.5, 2},
      {"CornerKept", {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}, 0.5, 3},
      {"WobbleBelowTolerance", {{0, 0}, {10, 0.3}, {20, -0.3}, {30, 0.2}, {40, 0}}, 0.5, 2},
      {"WobbleAboveTolerance", {{0, 0}, {10, 2}, {20, -2}, {30, 2}, {40, 0}}, 0.5, 5},
      {"ClosedRingKeepsItsCornersAndItsEnd", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0.5, 5},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TLine Simplified = SimplifiedLine(Row.Line, Row.Tolerance);
    EXPECT_EQ(Simplified.size(), Row.Kept);
    if (Row.Line.empty()) continue;
    EXPECT_EQ(Simplified.front().X, Row.Line.front().X);
    EXPECT_EQ(Simplified.back().Y, Row.Line.back().Y);
  }
}

// A coast-like line: a random walk of many short steps. Every point left out
// lies within the tolerance of the line drawn, and far fewer points are kept.
TEST(SimplifiedLine, EveryPointLeftOutLiesWithinTheTolerance) {
  std::mt19937 Random(7);
  std::uniform_real_distribution<double> Turn(-0.6, 0.6);
  TLine Coast = {{500, 500}};
  double Heading = 0;
  for (int Step = 0; Step < 20000; ++Step) {
    Heading += Turn(Random);
    Coast.push_back({Coast.back().X + 2 * std::cos(Heading), Coast.back().Y + 2 * std::sin(Heading)});
  }
  for (const double Tolerance : {0.05, 0.5, 2.0}) {
    SCOPED_TRACE(Tolerance);
    const TLine Simplified = SimplifiedLine(Coast, Tolerance);
    double Worst = 0;
    for (const TPagePoint& Point : Coast) Worst = std::max(Worst, DistanceToLine(Point, Simplified));
    EXPECT_LE(Worst, Tolerance * (1 + 1e-9));
    EXPECT_LT(Simplified.size(), Coast.size());
  }
  EXPECT_LT(SimplifiedLine(Coast, 0.5).size(), Coast.size() / 2);
}

}  // namespace
}  // namespace qadrix::map
