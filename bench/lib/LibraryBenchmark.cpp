// Pairs per CPU-second of libqadrix's C calls on one fixed set of random
// locator pairs: qadrix_calculate (all three models), qadrix_distance for
// each model alone, and proj's geod_inverse (WGS 84, distance and both
// azimuths, double precision) on the centres of the same pairs.
//
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the median of the counter "pairs/cpu-s".
#include <benchmark/benchmark.h>
#include <geodesic.h>

#include <string>
#include <vector>

#include "qadrix/qadrix.h"
#include "support/RandomLocators.h"

namespace {

using qadrix::test::TCentrePair;

constexpr int PairCount = 1000;
// Pairs within this angle of antipodal are left out: WGS 84 gives up on them
// after 99 passes and the International 1924 formula may fault.
constexpr double NearlyAntipodalDeg = 2;

// 1000 distinct pairs of random valid locators (all lengths mixed), none
// nearly antipodal; the same pairs on every run.
const std::vector<TCentrePair>& TypicalPairs() {
  static const std::vector<TCentrePair> Pairs = [] {
    std::vector<TCentrePair> Chosen;
    qadrix::test::TRandomLocators Random(20261218);
    while (Chosen.size() < PairCount) {
      TCentrePair Pair = Random.NextPair();
      const double FromAntipode = qadrix::test::DegreesFromAntipode(Pair);
      if (FromAntipode > NearlyAntipodalDeg && FromAntipode < 180) Chosen.push_back(Pair);
    }
    return Chosen;
  }();
  return Pairs;
}

// Reports pairs per second of processor time as the counter "pairs/cpu-s".
void CountPairs(benchmark::State& State) {
  State.counters["pairs/cpu-s"] = benchmark::Counter(static_cast<double>(TypicalPairs().size()),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void BM_QadrixCalculate(benchmark::State& State) {
  qadrix_result Result;
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs()) {
      benchmark::DoNotOptimize(qadrix_calculate(P.LocatorA.c_str(), P.LocatorB.c_str(), &Result));
      benchmark::DoNotOptimize(Result);
    }
  CountPairs(State);
}
BENCHMARK(BM_QadrixCalculate);

void BM_QadrixDistance(benchmark::State& State) {
  const int Model = static_cast<int>(State.range(0));
  qadrix_distance_result Result;
  for (auto _ : State)
    for (const TCentrePair& P : TypicalPairs()) {
      benchmark::DoNotOptimize(qadrix_distance(Model, P.LocatorA.c_str(), P.LocatorB.c_str(), &Result));
      benchmark::DoNotOptimize(Result);
    }
  CountPairs(State);
}
BENCHMARK(BM_QadrixDistance)->ArgName("wgs84")->Arg(QADRIX_MODEL_WGS84);
BENCHMARK(BM_QadrixDistance)->ArgName("ie1924")->Arg(QADRIX_MODEL_IE1924);
BENCHMARK(BM_QadrixDistance)->ArgName("spheric")->Arg(QADRIX_MODEL_SPHERIC);

// The reference: the centres handed over as doubles, no locator to read.
void BM_ProjGeodInverse(benchmark::State& State) {
  struct geod_geodesic Wgs84;
  geod_init(&Wgs84, 6378137, 1 / 298.257223563);
  std::vector<double> Centres;
  for (const TCentrePair& P : TypicalPairs())
    Centres.insert(Centres.end(), {static_cast<double>(P.LatA), static_cast<double>(P.LonA),
                                   static_cast<double>(P.LatB), static_cast<double>(P.LonB)});
  double Distance, AzimuthA, AzimuthB;
  for (auto _ : State)
    for (std::size_t I = 0; I < Centres.size(); I += 4) {
      geod_inverse(&Wgs84, Centres[I], Centres[I + 1], Centres[I + 2], Centres[I + 3], &Distance, &AzimuthA,
                   &AzimuthB);
      benchmark::DoNotOptimize(Distance);
      benchmark::DoNotOptimize(AzimuthA);
      benchmark::DoNotOptimize(AzimuthB);
    }
  CountPairs(State);
}
BENCHMARK(BM_ProjGeodInverse);

}  // namespace

BENCHMARK_MAIN();
