// GreatEllipseIE1924 (a first-order series along the great ellipse) against
// GeographicLib's geodesic inverse on the same ellipsoid, a = 6378388 m and
// f = 1/297 (the command-line equivalent is GeodSolve -i -e 6378388 1/297).
// A great ellipse is never shorter than the geodesic; the series may fall
// short of the great ellipse by a little, so the test allows 1 m. How much
// longer than the geodesic it may be was measured on these samples and is
// written in docs/accuracy.md. Run the test binary directly to see the figures.
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "support/RandomLocators.h"
#include "geo/Ie1924GreatEllipse.h"

namespace qadrix {
namespace {

using test::TCentrePair;

constexpr int RandomPairCount = 1000000;
constexpr int NearAntipodalPairCount = 200000;
constexpr int ExactAntipodeCount = 100000;
constexpr double ShorterToleranceM = 1;
// The great ellipse may run far from the geodesic near the antipode: the
// supremum is that of two points on the equator next to antipodal, half the
// equator less half the meridian, pi x 6378.388 km - 20004.577 km = 33719 m.
// The samples reach 33,7xx m (docs/accuracy.md).
constexpr double LongerBoundM = 33720;
constexpr double NearAntipodeDeg = 1;  // for the printed figure beyond it

struct TComparison {
  long long Compared = 0;
  double MinDifferenceM = 1e300;  // series less geodesic
  double MaxDifferenceM = -1e300;
  double MaxAwayFromAntipodeM = -1e300;
  std::string ShortestPair;
  std::string LongestPair;
  std::string LongestAwayPair;
};

std::string Named(const TCentrePair& Pair) { return Pair.LocatorA + " " + Pair.LocatorB; }

void Compare(const TCentrePair& Pair, TComparison& Result) {
  static const GeographicLib::Geodesic Ie1924(6378388, 1 / 297.0);
  Extended Distance = 0;
  GreatEllipseIE1924(Pair.LatA, Pair.LonA, Pair.LatB, Pair.LonB, Distance);
  double ReferenceM = 0;
  Ie1924.Inverse(static_cast<double>(Pair.LatA), static_cast<double>(Pair.LonA), static_cast<double>(Pair.LatB),
                 static_cast<double>(Pair.LonB), ReferenceM);
  const double DifferenceM = static_cast<double>(Distance) * 1000 - ReferenceM;
  ++Result.Compared;
  if (DifferenceM < Result.MinDifferenceM) {
    Result.MinDifferenceM = DifferenceM;
    Result.ShortestPair = Named(Pair);
  }
  if (DifferenceM > Result.MaxDifferenceM) {
    Result.MaxDifferenceM = DifferenceM;
    Result.LongestPair = Named(Pair);
  }
  if (DifferenceM > Result.MaxAwayFromAntipodeM && test::DegreesFromAntipode(Pair) > NearAntipodeDeg) {
    Result.MaxAwayFromAntipodeM = DifferenceM;
    Result.LongestAwayPair = Named(Pair);
  }
}

void Print(const char* Sample, const TComparison& Result) {
  std::printf("%s: %lld compared; series less geodesic from %.4g m (%s) to %.6g m (%s); "
              "beyond %g degree of antipodal at most %.4g m (%s)\n",
              Sample, Result.Compared, Result.MinDifferenceM, Result.ShortestPair.c_str(), Result.MaxDifferenceM,
              Result.LongestPair.c_str(), NearAntipodeDeg, Result.MaxAwayFromAntipodeM,
              Result.LongestAwayPair.c_str());
}

void ExpectWithinBounds(const TComparison& Result) {
  EXPECT_GE(Result.MinDifferenceM, -ShorterToleranceM) << Result.ShortestPair;
  EXPECT_LE(Result.MaxDifferenceM, LongerBoundM) << Result.LongestPair;
}

TEST(Ie1924Accuracy, RandomLocatorPairsAreNeverShorterThanTheGeodesic) {
  test::TRandomLocators Random(1924);
  TComparison Result;
  for (int Index = 0; Index < RandomPairCount; ++Index) Compare(Random.NextPair(), Result);
  Print("random pairs", Result);
  ExpectWithinBounds(Result);
}

// The second locator lies within 2 degrees of the antipode of the first.
TEST(Ie1924Accuracy, NearlyAntipodalPairsAreNeverShorterThanTheGeodesic) {
  test::TRandomLocators Random(297);
  std::mt19937_64 Offsets(3);
  TComparison Result;
  for (int Index = 0; Index < NearAntipodalPairCount; ++Index)
    Compare(test::NearlyAntipodalPair(Random, Offsets), Result);
  Print("nearly antipodal pairs", Result);
  ExpectWithinBounds(Result);
}

// At exact antipodes the geodesic is half the meridian, and so is the result.
TEST(Ie1924Accuracy, ExactAntipodesGiveTheGeodesic) {
  test::TRandomLocators Random(6378388);
  TComparison Result;
  for (int Index = 0; Index < ExactAntipodeCount; ++Index) {
    TCentrePair Pair = Random.NextPair();
    Pair.LocatorB = test::AntipodeOf(Pair.LocatorA);
    LocatorToLatLon(Pair.LocatorB, Pair.LatB, Pair.LonB);
    Compare(Pair, Result);
  }
  Print("exact antipodes", Result);
  EXPECT_GE(Result.MinDifferenceM, -1e-6) << Result.ShortestPair;
  EXPECT_LE(Result.MaxDifferenceM, 1e-6) << Result.LongestPair;
}

}  // namespace
}  // namespace qadrix
