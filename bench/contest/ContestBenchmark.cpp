// The contest judge on a synthetic contest (tests/support/SyntheticContest.h):
// cross-checking all logs against checking each log alone as `edi` does,
// the same logs in the same run; on one thread and on every processor.
// The size: QADRIX_CONTEST_STATIONS (default 250) and
// QADRIX_CONTEST_QSOS (per station, default 400); 2500 and 400 make the
// contest of a million QSOs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "jobs/ContestJob.h"
#include "logs/EdiCheck.h"
#include "logs/EdiLog.h"
#include "logs/LogFiles.h"
#include "support/SyntheticContest.h"

namespace {

int FromEnvironment(const char* Name, int Default) {
  const char* Value = std::getenv(Name);
  return Value ? std::atoi(Value) : Default;
}

// The contest's logs, written once for every benchmark of the run.
const std::vector<std::string>& ContestLogs() {
  static const std::vector<std::string> Paths = [] {
    const std::string Folder = QADRIX_BENCH_FOLDER "/contest-logs";
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    qadrix::test::TSyntheticContest Contest = qadrix::test::GenerateContest(
        {.Stations = FromEnvironment("QADRIX_CONTEST_STATIONS", 250),
         .QsosPerStation = FromEnvironment("QADRIX_CONTEST_QSOS", 400),
         .Seed = 1});
    return qadrix::test::WriteTestLogs(Folder, Contest.Logs);
  }();
  return Paths;
}

// Each log read and checked on its own, as `qadrix-cli edi` does.
void CheckEachLogAlone(benchmark::State& State) {
  const auto& Logs = ContestLogs();
  for (auto _ : State)
    for (const std::string& File : Logs) {
      const qadrix::TEdiLog Log = qadrix::ReadEdiLog(File, qadrix::ReadLogFile(File));
      const qadrix::TEdiChecker Checker(Log, static_cast<unsigned>(State.range(0)));
      benchmark::DoNotOptimize(Checker.Check().ComputedTotal);
    }
}
BENCHMARK(CheckEachLogAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Takes each judged entry and lets it go, as the command line does after
// writing it.
class TCountingSink : public qadrix::jobs::TContestSink {
 public:
  void Begin(const qadrix::jobs::TContestResult&) override {}
  void Take(std::size_t, qadrix::jobs::TContestEntry& Entry) override { Qsos += Entry.Qsos.size(); }
  std::size_t Qsos = 0;
};

// All logs read, indexed and judged, every entry told in words and handed out.
void CrossCheckAllLogs(benchmark::State& State) {
  qadrix::jobs::TContestOptions Options;
  Options.Logs = ContestLogs();
  Options.Threads = static_cast<unsigned>(State.range(0));
  for (auto _ : State) {
    TCountingSink Sink;
    qadrix::jobs::JudgeContest(Options, Sink);
    benchmark::DoNotOptimize(Sink.Qsos);
  }
}
BENCHMARK(CrossCheckAllLogs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
