// Time per pair of each earth model on one fixed set of typical locator
// pairs, and of GeographicLib's geodesic inverse on the same pairs.
//
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the median of the counter "per_pair".
#include <GeographicLib/Geodesic.hpp>
#include <benchmark/benchmark.h>

#include <vector>

#include "geo/Ie1924GreatEllipse.h"
#include "geo/LongPath.h"
#include "support/RandomLocators.h"
#include "geo/SphericModel.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {
namespace {

using test::TCentrePair;

constexpr int PairCount = 1000;
// Pairs within this angle of antipodal are left out: WGS 84 gives up on them
// after 99 passes and the International 1924 formula may fault.
constexpr double NearlyAntipodalDeg = 2;

// 1000 distinct pairs of random valid locators (all lengths mixed), none
// nearly antipodal; the same pairs on every run.
const std::vector<TCentrePair>& TypicalPairs() {
  static const std::vector<TCentrePair> Pairs = [] {
    std::vector<TCentrePair> Chosen;
    test::TRandomLocators Random(20240607);
    while (Chosen.size() < PairCount) {
      TCentrePair Pair = Random.NextPair();
      const double FromAntipode = test::DegreesFromAntipode(Pair);
      if (FromAntipode > NearlyAntipodalDeg && FromAntipode < 180) Chosen.push_back(Pair);
    }
    return Chosen;
  }();
  return Pairs;
}

// Reports the time per pair as the counter "per_pair".
void CountPairs(benchmark::State& State) {
  State.counters["per_pair"] =
      benchmark::Counter(static_cast<double>(TypicalPairs().size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GeodesicWGS84(benchmark::State& State) {
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs())
      benchmark::DoNotOptimize(GeodesicWGS84(P.LatA, P.LonA, P.LatB, P.LonB));
  CountPairs(State);
}
BENCHMARK(BM_GeodesicWGS84);

void BM_GreatEllipseIE1924(benchmark::State& State) {
  Extended Distance;
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs()) {
      GreatEllipseIE1924(P.LatA, P.LonA, P.LatB, P.LonB, Distance);
      benchmark::DoNotOptimize(Distance);
    }
  CountPairs(State);
}
BENCHMARK(BM_GreatEllipseIE1924);

// The perimeter of the great ellipse, which the long path adds to the short.
void BM_GreatEllipsePerimeterIE1924(benchmark::State& State) {
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs())
      benchmark::DoNotOptimize(GreatEllipsePerimeterIE1924(P.LatA, P.LonA, P.LatB, P.LonB));
  CountPairs(State);
}
BENCHMARK(BM_GreatEllipsePerimeterIE1924);

void BM_GeodesicSpheric(benchmark::State& State) {
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs())
      benchmark::DoNotOptimize(GeodesicSpheric(P.LatA, P.LonA, P.LatB, P.LonB));
  CountPairs(State);
}
BENCHMARK(BM_GeodesicSpheric);

// The reference: distance and both azimuths, in double precision, centres
// passed as doubles.
void BM_GeographicLibInverse(benchmark::State& State) {
  const GeographicLib::Geodesic& Wgs84 = GeographicLib::Geodesic::WGS84();
  double Distance, AzimuthA, AzimuthB;
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs()) {
      Wgs84.Inverse(static_cast<double>(P.LatA), static_cast<double>(P.LonA), static_cast<double>(P.LatB),
                    static_cast<double>(P.LonB), Distance, AzimuthA, AzimuthB);
      benchmark::DoNotOptimize(Distance);
      benchmark::DoNotOptimize(AzimuthA);
      benchmark::DoNotOptimize(AzimuthB);
    }
  CountPairs(State);
}
BENCHMARK(BM_GeographicLibInverse);

}  // namespace
}  // namespace qadrix

BENCHMARK_MAIN();
