// A command timed on one thread and on every processor by turns, so that
// load from elsewhere on the machine lowers their ratio less than either
// rate.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "work/Processors.h"

namespace qadrix::bench {

struct TRunUsage {
  double WallSeconds = 0;
  double ProcessorSeconds = 0;  // user and system
};

// Runs Measure(1) and Measure(0) (0: one thread for each processor) by
// turns, each a TRunUsage of Items done; the latter's wall-clock time is the
// iteration's (UseManualTime). Counters: Unit/s on every processor,
// one-thread-Unit/s, their ratio, Unit/cpu-s on every processor, the
// threads and the load average when it began.
template <typename TMeasure>
void CountOneThreadAgainstAll(benchmark::State& State, double Items, const std::string& Unit, TMeasure Measure) {
  double LoadAverage = 0;
  getloadavg(&LoadAverage, 1);
  double OneThreadSeconds = 0, AllThreadsSeconds = 0, ProcessorSeconds = 0;
  for (auto _ : State) {
    OneThreadSeconds += Measure(1u).WallSeconds;
    const TRunUsage Usage = Measure(0u);
    AllThreadsSeconds += Usage.WallSeconds;
    ProcessorSeconds += Usage.ProcessorSeconds;
    State.SetIterationTime(Usage.WallSeconds);
  }
  const double AllItems = Items * static_cast<double>(State.iterations());
  State.counters["threads"] = AvailableProcessors();
  State.counters[Unit + "/s"] = benchmark::Counter(Items, benchmark::Counter::kIsIterationInvariantRate);
  State.counters["one-thread-" + Unit + "/s"] = AllItems / OneThreadSeconds;
  State.counters["ratio"] = OneThreadSeconds / AllThreadsSeconds;
  State.counters[Unit + "/cpu-s"] = AllItems / ProcessorSeconds;
  State.counters["load"] = LoadAverage;
}

}  // namespace qadrix::bench
