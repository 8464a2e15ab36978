// The contest judge on a synthetic contest (tests/support/SyntheticContest.h):
// cross-checking all logs against checking each log alone as `edi` does,
// the same logs in the same run; on one thread and on every processor.
// The size: QADRIX_CONTEST_STATIONS (default 250) and
// QADRIX_CONTEST_QSOS (per station, default 400); 2500 and 400 make the
// contest of a million QSOs. Beside it, two large logs whose QSOs must each
// be looked up among all of the other's (CrossCheckTwoLargeLogs): the time
// grows with the QSOs, not with their square. The result files of -o
// (ResultFilesOfAllLogs) against the JSON of --json (JsonOfAllLogs), on one
// thread and on every processor, with the size of the entries' pages: the
// goals are pages of a 400-QSO log under 150 KB, and -o within 10 times the
// cost of the judging alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "forms/ContestJson.h"
#include "forms/ContestOutput.h"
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

// The judging with its JSON written, as --json does, into a string let go
// piece by piece.
void JsonOfAllLogs(benchmark::State& State) {
  qadrix::jobs::TContestOptions Options;
  Options.Logs = ContestLogs();
  Options.Threads = static_cast<unsigned>(State.range(0));
  for (auto _ : State) {
    std::size_t Bytes = 0;
    qadrix::forms::TContestJsonSink Sink([&Bytes](const std::string& Piece) { Bytes += Piece.size(); });
    qadrix::jobs::JudgeContest(Options, Sink);
    Sink.Finish();
    benchmark::DoNotOptimize(Bytes);
  }
}
BENCHMARK(JsonOfAllLogs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The judging with every result file written, as -o does: each entry's page
// with its map and its UBN report, results.csv and index.html. Counters:
// the entries' pages' mean and largest size (KB), and the folder's (MB).
void ResultFilesOfAllLogs(benchmark::State& State) {
  qadrix::jobs::TContestOptions Options;
  Options.Logs = ContestLogs();
  Options.Threads = static_cast<unsigned>(State.range(0));
  const std::string Folder = QADRIX_BENCH_FOLDER "/contest-results";
  for (auto _ : State) {
    std::filesystem::remove_all(Folder);
    qadrix::forms::TContestOutputWriter Writer(Folder, {});
    qadrix::jobs::JudgeContest(Options, Writer);
    Writer.Finish();
  }
  std::uintmax_t PageBytes = 0, LargestPage = 0, FolderBytes = 0, Pages = 0;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder)) {
    if (!Entry.is_regular_file()) continue;
    FolderBytes += Entry.file_size();
    if (Entry.path().parent_path().filename() != "entries") continue;
    ++Pages;
    PageBytes += Entry.file_size();
    LargestPage = std::max(LargestPage, Entry.file_size());
  }
  State.counters["PageKB"] = static_cast<double>(PageBytes) / static_cast<double>(std::max<std::uintmax_t>(Pages, 1)) / 1000;
  State.counters["LargestPageKB"] = static_cast<double>(LargestPage) / 1000;
  State.counters["FolderMB"] = static_cast<double>(FolderBytes) / 1e6;
}
BENCHMARK(ResultFilesOfAllLogs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Two logs of Qsos QSOs each, written once for each size: S50AAA worked
// Qsos stations that sent no log, each once; OE3XYZ logged S50AAA Qsos
// times, which S50AAA's log does not hold. Every QSO of either log is looked
// up among the other log's: S50AAA's as possibly miscopied calls of
// OE3XYZ, by the serial OE3XYZ sent; OE3XYZ's in S50AAA's log, none of them
// counting, so that none is a duplicate of another.
std::vector<std::string> TwoLargeLogs(int Qsos) {
  const std::string Folder = QADRIX_BENCH_FOLDER "/two-logs-" + std::to_string(Qsos);
  std::filesystem::remove_all(Folder);
  std::filesystem::create_directories(Folder);
  qadrix::test::TTestLog A{.File = "s50aaa.edi", .Call = "S50AAA", .Locator = "JN76TO"};
  qadrix::test::TTestLog W{.File = "oe3xyz.edi", .Call = "OE3XYZ", .Locator = "JN88NC"};
  for (int Index = 0; Index < Qsos; ++Index) {
    const int Minute = static_cast<int>(std::int64_t{Index} * 24 * 60 / Qsos);
    char Time[8], Serial[8], Call[12];
    std::snprintf(Time, sizeof Time, "%02d%02d", Minute / 60, Minute % 60);
    std::snprintf(Serial, sizeof Serial, "%05d", Index + 1);
    std::snprintf(Call, sizeof Call, "S5%c%c%c%c", 'A' + Index % 26, 'A' + Index / 26 % 26, 'A' + Index / 676 % 26,
                  'A' + Index / 17576 % 26);
    A.Qsos.push_back({.Time = Time, .Call = Call, .SentSerial = Serial, .ReceivedSerial = Serial, .Locator = "JN86AA"});
    W.Qsos.push_back({.Time = Time, .Call = "S50AAA", .SentSerial = Serial, .ReceivedSerial = Serial, .Locator = "JN76TO"});
  }
  std::vector<qadrix::test::TTestLog> Logs = {A, W};
  return qadrix::test::WriteTestLogs(Folder, Logs);
}

void CrossCheckTwoLargeLogs(benchmark::State& State) {
  qadrix::jobs::TContestOptions Options;
  Options.Logs = TwoLargeLogs(static_cast<int>(State.range(0)));
  Options.Threads = 1;
  for (auto _ : State) {
    TCountingSink Sink;
    qadrix::jobs::JudgeContest(Options, Sink);
    benchmark::DoNotOptimize(Sink.Qsos);
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(CrossCheckTwoLargeLogs)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
