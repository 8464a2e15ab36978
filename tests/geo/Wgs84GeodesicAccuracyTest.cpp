// GeodesicWGS84 (Vincenty's inverse, good to about 0.5 mm) against
// GeographicLib's geodesic inverse (good to about 15 nm) on seeded random
// pairs of valid locator centres. Run the test binary directly to see the
// largest differences it measured.
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "support/RandomLocators.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {
namespace {

using test::TCentrePair;

constexpr int RandomPairCount = 100000;
constexpr int NearAntipodalPairCount = 20000;
constexpr double DistanceToleranceM = 1e-3;
constexpr double AzimuthToleranceArcsec = 1;
// The iteration may give up (no result) only this close to the antipode.
constexpr double UnsettledZoneDeg = 1;

// Difference of two azimuths in arcseconds, taken modulo 360 degrees.
double AzimuthDifferenceArcsec(double Deg, double ReferenceDeg) {
  const double Turns = std::remainder(Deg - ReferenceDeg, 360.0);
  return std::fabs(Turns) * 3600;
}

struct TComparison {
  long long Compared = 0;
  long long Unsettled = 0;
  double MaxDistanceM = 0;
  double MaxAzimuthArcsec = 0;
  double MaxUnsettledDegFromAntipode = 0;
  std::string WorstDistancePair;
  std::string WorstAzimuthPair;
  std::string FarthestUnsettledPair;
};

std::string Named(const TCentrePair& Pair) { return Pair.LocatorA + " " + Pair.LocatorB; }

void Compare(const TCentrePair& Pair, TComparison& Result) {
  const std::optional<TModelResult> Geodesic = GeodesicWGS84(Pair.LatA, Pair.LonA, Pair.LatB, Pair.LonB);
  if (!Geodesic) {
    ++Result.Unsettled;
    const double FromAntipode = test::DegreesFromAntipode(Pair);
    if (FromAntipode > Result.MaxUnsettledDegFromAntipode) {
      Result.MaxUnsettledDegFromAntipode = FromAntipode;
      Result.FarthestUnsettledPair = Named(Pair);
    }
    return;
  }
  ++Result.Compared;
  double ReferenceM, AzimuthA, AzimuthAtB;
  GeographicLib::Geodesic::WGS84().Inverse(static_cast<double>(Pair.LatA), static_cast<double>(Pair.LonA),
                                           static_cast<double>(Pair.LatB), static_cast<double>(Pair.LonB),
                                           ReferenceM, AzimuthA, AzimuthAtB);
  const double DistanceM = std::fabs(static_cast<double>(Geodesic->Distance) * 1000 - ReferenceM);
  if (DistanceM > Result.MaxDistanceM) {
    Result.MaxDistanceM = DistanceM;
    Result.WorstDistancePair = Named(Pair);
  }
  if (!Geodesic->Azimuths) return;  // identical points: no direction to compare
  // GeographicLib's azi2 is the forward direction at B; the way back is opposite.
  const TAzimuths& Azimuths = *Geodesic->Azimuths;
  const double AzimuthArcsec = std::max(AzimuthDifferenceArcsec(static_cast<double>(Azimuths.AB), AzimuthA),
                                        AzimuthDifferenceArcsec(static_cast<double>(Azimuths.BA), AzimuthAtB + 180));
  if (AzimuthArcsec > Result.MaxAzimuthArcsec) {
    Result.MaxAzimuthArcsec = AzimuthArcsec;
    Result.WorstAzimuthPair = Named(Pair);
  }
}

void Print(const char* Sample, const TComparison& Result) {
  std::printf("%s: %lld compared, %lld without a result; max distance difference %.3g mm (%s), "
              "max azimuth difference %.3g arcsec (%s), no result farthest from the antipode %.3g deg (%s)\n",
              Sample, Result.Compared, Result.Unsettled, Result.MaxDistanceM * 1000, Result.WorstDistancePair.c_str(),
              Result.MaxAzimuthArcsec, Result.WorstAzimuthPair.c_str(), Result.MaxUnsettledDegFromAntipode,
              Result.FarthestUnsettledPair.c_str());
}

void ExpectWithinTolerances(const TComparison& Result) {
  EXPECT_LE(Result.MaxDistanceM, DistanceToleranceM) << Result.WorstDistancePair;
  EXPECT_LE(Result.MaxAzimuthArcsec, AzimuthToleranceArcsec) << Result.WorstAzimuthPair;
  EXPECT_LE(Result.MaxUnsettledDegFromAntipode, UnsettledZoneDeg) << Result.FarthestUnsettledPair;
}

TEST(Wgs84Accuracy, RandomLocatorPairsAgreeWithGeographicLib) {
  test::TRandomLocators Random(1924);
  TComparison Result;
  for (int Index = 0; Index < RandomPairCount; ++Index) Compare(Random.NextPair(), Result);
  Print("random pairs", Result);
  ExpectWithinTolerances(Result);
}

// Pairs whose second locator lies within 2 degrees of the antipode of the
// first: where Vincenty's iteration converges slowly or gives up.
TEST(Wgs84Accuracy, NearlyAntipodalPairsAgreeOrGiveNoResult) {
  test::TRandomLocators Random(84);
  std::mt19937_64 Offsets(2);
  TComparison Result;
  for (int Index = 0; Index < NearAntipodalPairCount; ++Index)
    Compare(test::NearlyAntipodalPair(Random, Offsets), Result);
  Print("nearly antipodal pairs", Result);
  ExpectWithinTolerances(Result);
  EXPECT_GT(Result.Unsettled, 0) << "the sample should reach the zone without a result";
}

}  // namespace
}  // namespace qadrix
