// qadrix-cli --log on a file of 1,000,000 random valid pairs (seeded; the
// locators of 2, 4, 6 and 8 characters mixed evenly), from standard input to
// /dev/null, and per pair the steps inside it.
//
// Counters: pairs/s of wall-clock time (on a quiet machine the goal is
// 250,000 or more) and pairs per second of the tool's own processor time
// (user and system), which other load on the machine does not lower.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/CalculationLog.h"
#include "calc/NumberFormat.h"
#include "cli/PairCalculation.h"
#include "support/RandomLocators.h"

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

// The input file, written once: one pair a line, separated by a blank.
const char* PairsFile() {
  if (!std::filesystem::exists(QADRIX_PAIRS_FILE)) {
    std::ofstream File(QADRIX_PAIRS_FILE, std::ios::binary);
    for (const auto& [A, B] : RandomPairs(PairCount)) File << A << ' ' << B << '\n';
  }
  return QADRIX_PAIRS_FILE;
}

// Runs the tool on the file; returns its processor time in seconds.
double RunToolOnFile(const char* InputPath) {
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, InputPath, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* Argv[] = {const_cast<char*>(QADRIX_CLI_PATH), const_cast<char*>("--log"), nullptr};
  pid_t Child;
  if (posix_spawn(&Child, QADRIX_CLI_PATH, &Actions, nullptr, Argv, environ) != 0)
    throw std::runtime_error("cannot start " QADRIX_CLI_PATH);
  posix_spawn_file_actions_destroy(&Actions);
  int Status;
  rusage Usage;
  if (wait4(Child, &Status, 0, &Usage) < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) > 1)
    throw std::runtime_error("qadrix-cli failed");
  const auto Seconds = [](const timeval& Time) { return Time.tv_sec + Time.tv_usec / 1e6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

void CliLogThroughput(benchmark::State& State) {
  const char* InputPath = PairsFile();
  double ProcessorSeconds = 0;
  for (auto _ : State) ProcessorSeconds += RunToolOnFile(InputPath);
  State.counters["pairs/s"] = benchmark::Counter(PairCount, benchmark::Counter::kIsIterationInvariantRate);
  State.counters["pairs/cpu-s"] = PairCount * static_cast<double>(State.iterations()) / ProcessorSeconds;
}
BENCHMARK(CliLogThroughput)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The steps per pair inside the tool, on the first pairs of the same set.
const std::vector<std::pair<std::string, std::string>>& SomePairs() {
  static const auto Pairs = RandomPairs(4096);
  return Pairs;
}

void CalculatePairPerPair(benchmark::State& State, TTextNeed Need) {
  std::size_t Index = 0;
  for (auto _ : State) {
    const auto& [A, B] = SomePairs()[Index++ % SomePairs().size()];
    benchmark::DoNotOptimize(CalculatePair(A, B, '.', Need));
  }
}
BENCHMARK_CAPTURE(CalculatePairPerPair, RecordOnly, TTextNeed::RecordOnly);
BENCHMARK_CAPTURE(CalculatePairPerPair, WithDisplayTexts, TTextNeed::WithDisplayTexts);

void LogLinePerPair(benchmark::State& State) {
  std::vector<TCalculation> Records;
  for (const auto& [A, B] : SomePairs()) {
    TPairResult Result = CalculatePair(A, B, '.', TTextNeed::RecordOnly);
    if (Result.Record) Records.push_back(*Result.Record);
  }
  std::size_t Index = 0;
  for (auto _ : State) benchmark::DoNotOptimize(CalculationLogLine(Records[Index++ % Records.size()], '.'));
}
BENCHMARK(LogLinePerPair);

// One field of the log line: the integer formatter against printf.
void FixedPointTextOfLatitude(benchmark::State& State) {
  Extended Latitude = 55.729166666666666667L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(FixedPointText(Latitude, 10, '.'));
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
