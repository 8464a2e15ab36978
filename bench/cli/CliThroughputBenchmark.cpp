// qadrix-cli --log on a file of 1,000,000 random valid pairs (seeded; the
// locators of 2, 4, 6 and 8 characters mixed evenly), from standard input to
// /dev/null, on all processors against one thread, and per pair the steps
// inside it; the tool's peak memory on a 100 MB line and on 5,000,000 lines;
// and the tool as a co-process that answers each pair before the next is
// sent.
//
// Counters: pairs/s of wall-clock time (on a quiet machine of 2 cores the
// goal is 250,000 or more), the same of the tool on one thread, run
// alternately with it, and their ratio, which other load on the machine
// lowers less than either; pairs per second of the tool's own processor time
// (user and system); the load average of the machine when the benchmark
// began; peak-MiB, the most memory the tool held at once (its maximum
// resident set). The system counts the memory of this benchmark at the
// moment it starts the tool into that peak (execve keeps it), so the input
// files are written in pieces and own-peak-MiB shows the benchmark's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/CalculationLog.h"
#include "calc/NumberFormat.h"
#include "calc/CalculationRun.h"
#include "calc/DisplayTexts.h"
#include "cli/pairs/PairStream.h"
#include "support/RandomLocators.h"
#include "OneThreadAgainstAll.h"

extern char** environ;

namespace qadrix::cli {
namespace {

constexpr int PairCount = 1'000'000;

std::vector<std::pair<std::string, std::string>> RandomPairs(int Count) {
  test::TRandomLocators Random(20240611);
  std::vector<std::pair<std::string, std::string>> Pairs;
  for (int Index = 0; Index < Count; ++Index) {
    std::string A = Random.NextLocator();
    Pairs.emplace_back(std::move(A), Random.NextLocator());
  }
  return Pairs;
}

// The first pairs of the same set: the co-process's input and that of the
// steps per pair inside the tool.
const std::vector<std::pair<std::string, std::string>>& SomePairs() {
  static const auto Pairs = RandomPairs(4096);
  return Pairs;
}

// An input file in the build folder, written once by Write(File).
template <typename TWrite>
std::string InputFile(const char* Name, TWrite Write) {
  const std::string Path = std::string(QADRIX_BENCH_FOLDER) + "/" + Name;
  if (!std::filesystem::exists(Path)) {
    std::ofstream File(Path + ".part", std::ios::binary);
    Write(File);
    File.close();
    std::filesystem::rename(Path + ".part", Path);
  }
  return Path;
}

// Random pairs, one a line, separated by a blank; the first PairCount lines
// are the throughput input.
std::string PairsFile(const char* Name, int Count) {
  return InputFile(Name, [Count](std::ofstream& File) {
    test::TRandomLocators Random(20240611);
    for (int Index = 0; Index < Count; ++Index) {
      const std::string A = Random.NextLocator();
      File << A << ' ' << Random.NextLocator() << '\n';
    }
  });
}

struct TToolUsage {
  double WallSeconds;
  double ProcessorSeconds;  // user and system
  double PeakMiB;           // maximum resident set
};

// Runs the tool --log on the file, output to /dev/null, with --threads
// Threads unless that is null.
TToolUsage RunToolOnFile(const std::string& InputPath, const char* Threads = nullptr) {
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, InputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* Argv[] = {const_cast<char*>(QADRIX_CLI_PATH), const_cast<char*>("--log"), nullptr, nullptr, nullptr};
  if (Threads) {
    Argv[2] = const_cast<char*>("--threads");
    Argv[3] = const_cast<char*>(Threads);
  }
  const auto Start = std::chrono::steady_clock::now();
  pid_t Child;
  if (posix_spawn(&Child, QADRIX_CLI_PATH, &Actions, nullptr, Argv, environ) != 0)
    throw std::runtime_error("cannot start " QADRIX_CLI_PATH);
  posix_spawn_file_actions_destroy(&Actions);
  int Status;
  rusage Usage;
  if (wait4(Child, &Status, 0, &Usage) < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) > 1)
    throw std::runtime_error("qadrix-cli failed");
  const std::chrono::duration<double> Wall = std::chrono::steady_clock::now() - Start;
  const auto Seconds = [](const timeval& Time) { return Time.tv_sec + Time.tv_usec / 1e6; };
  return {Wall.count(), Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime), Usage.ru_maxrss / 1024.0};
}

double OwnPeakMiB() {
  rusage Usage;
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss / 1024.0;
}

// The tool on every processor it may run on (the iteration's time), and
// before it, each time, on one thread.
void CliLogThroughput(benchmark::State& State) {
  const std::string InputPath = PairsFile("random-pairs.txt", PairCount);
  bench::CountOneThreadAgainstAll(State, PairCount, "pairs", [&InputPath](unsigned Threads) {
    const TToolUsage Usage = RunToolOnFile(InputPath, Threads == 1 ? "1" : nullptr);
    return bench::TRunUsage{Usage.WallSeconds, Usage.ProcessorSeconds};
  });
}
BENCHMARK(CliLogThroughput)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void ReportPeak(benchmark::State& State, const std::string& InputPath) {
  TToolUsage Usage{};
  for (auto _ : State) Usage = RunToolOnFile(InputPath);
  State.counters["peak-MiB"] = Usage.PeakMiB;
  State.counters["own-peak-MiB"] = OwnPeakMiB();
}

// 100 MB of zero bytes without a line end: one line far beyond the cap.
void CliPeakMemoryOn100MBLine(benchmark::State& State) {
  ReportPeak(State, InputFile("line-of-100MB.txt", [](std::ofstream& File) {
               const std::string Piece(1'000'000, '\0');
               for (int Count = 0; Count < 100; ++Count) File << Piece;
             }));
}
BENCHMARK(CliPeakMemoryOn100MBLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void CliPeakMemoryOn5MillionLines(benchmark::State& State) {
  ReportPeak(State, PairsFile("random-pairs-5M.txt", 5'000'000));
}
BENCHMARK(CliPeakMemoryOn5MillionLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The tool as a co-process: one pair written, its answer read, then the next.
// Counter: answered pairs per second of wall-clock time.
void CliCoProcessRoundTrips(benchmark::State& State) {
  int ToTool[2], FromTool[2];
  if (::pipe2(ToTool, O_CLOEXEC) != 0 || ::pipe2(FromTool, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, ToTool[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&Actions, FromTool[1], STDOUT_FILENO);
  char* Argv[] = {const_cast<char*>(QADRIX_CLI_PATH), const_cast<char*>("--log"), nullptr};
  pid_t Child;
  if (posix_spawn(&Child, QADRIX_CLI_PATH, &Actions, nullptr, Argv, environ) != 0)
    throw std::runtime_error("cannot start " QADRIX_CLI_PATH);
  posix_spawn_file_actions_destroy(&Actions);
  ::close(ToTool[0]);
  ::close(FromTool[1]);
  std::size_t Index = 0;
  char Answer[256];
  for (auto _ : State) {
    const auto& [A, B] = SomePairs()[Index++ % SomePairs().size()];
    const std::string Line = A + ' ' + B + '\n';
    if (::write(ToTool[1], Line.data(), Line.size()) != static_cast<ssize_t>(Line.size()))
      throw std::runtime_error("cannot write to the tool");
    // Every answer of --log is one line of 151 bytes (an error line is shorter).
    std::size_t Received = 0;
    do {
      const ssize_t Count = ::read(FromTool[0], Answer + Received, sizeof Answer - Received);
      if (Count <= 0) throw std::runtime_error("no answer from the tool");
      Received += static_cast<std::size_t>(Count);
    } while (Answer[Received - 1] != '\n');
  }
  ::close(ToTool[1]);
  ::close(FromTool[0]);
  int Status;
  ::waitpid(Child, &Status, 0);
  State.counters["pairs/s"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CliCoProcessRoundTrips)->UseRealTime();


// The record alone, and the record with the window's eleven texts.
void CalculatePairPerPair(benchmark::State& State, bool WithDisplayTexts) {
  std::size_t Index = 0;
  for (auto _ : State) {
    const auto& [A, B] = SomePairs()[Index++ % SomePairs().size()];
    const TPairOutcome Outcome = CalculatePair(A, B);
    benchmark::DoNotOptimize(Outcome);
    if (WithDisplayTexts && Outcome.Record) benchmark::DoNotOptimize(DisplayTextsOf(*Outcome.Record, '.'));
  }
}
BENCHMARK_CAPTURE(CalculatePairPerPair, RecordOnly, false);
BENCHMARK_CAPTURE(CalculatePairPerPair, WithDisplayTexts, true);

void LogLinePerPair(benchmark::State& State) {
  std::vector<TCalculation> Records;
  for (const auto& [A, B] : SomePairs()) {
    const TPairOutcome Outcome = CalculatePair(A, B);
    if (Outcome.Record) Records.push_back(*Outcome.Record);
  }
  std::size_t Index = 0;
  for (auto _ : State) benchmark::DoNotOptimize(CalculationLogLine(Records[Index++ % Records.size()], '.'));
}
BENCHMARK(LogLinePerPair);

// One field of the log line: the integer formatter against printf.
void FixedPointTextOfLatitude(benchmark::State& State) {
  Extended Latitude = 55.729166666666666667L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(FixedDecimalsText(Latitude, 10, '.'));
    Latitude += 1e-7L;
  }
}
BENCHMARK(FixedPointTextOfLatitude);

void PrintfOfLatitude(benchmark::State& State) {
  Extended Latitude = 55.729166666666666667L;
  char Text[64];
  for (auto _ : State) {
    benchmark::DoNotOptimize(std::snprintf(Text, sizeof Text, "%.17Le", Latitude));
    Latitude += 1e-7L;
  }
}
BENCHMARK(PrintfOfLatitude);

}  // namespace
}  // namespace qadrix::cli

BENCHMARK_MAIN();
