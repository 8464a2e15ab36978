// qadrix-cli edi on a 10,000-QSO EDI log and qadrix-cli adif on a
// 100,000-record ADIF log (seeded random 6-character locators around Europe,
// own locator JO65FR), each as a process and its engine in this process;
// qadrix-cli entry against qadrix-cli adif on the same 1,000,000-record log.
//
// Counters: records/s, and for the processes the peak resident memory
// (rss-MiB) beside the size of the log (log-MiB): memory must not grow
// beyond the records themselves. The /10 variants run on a tenth of the
// records, so that the growth per record can be read off.
//
// The commands on 100,000 QSOs or records run in this process on one thread
// and on every processor, alternately (EdiThreads, AdifThreads): records/s
// of wall-clock time on every processor (the iteration's time) and on one
// thread, their ratio, which other load on the machine lowers less than
// either, records per second of processor time (user and system, all
// threads) on every processor, and the load average when the benchmark
// began.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands/AdifCommand.h"
#include "cli/commands/EdiCommand.h"
#include "logs/AdifFill.h"
#include "logs/EdiCheck.h"
#include "logs/EdiLog.h"
#include "forms/EdiReport.h"
#include "OneThreadAgainstAll.h"

extern char** environ;

namespace qadrix::cli {
namespace {

constexpr int EdiQsoCount = 10'000;
constexpr int AdifRecordCount = 100'000;
constexpr int ThreadsRecordCount = 100'000;
constexpr int EntryRecordCount = 1'000'000;

// A 6-character locator in the fields I to L and N to O (Europe).
class TEuropeanLocators {
 public:
  std::string Next() {
    std::string Locator = "IN00AA";
    Locator[0] = static_cast<char>('I' + Below(4));
    Locator[1] = static_cast<char>('N' + Below(2));
    Locator[2] = static_cast<char>('0' + Below(10));
    Locator[3] = static_cast<char>('0' + Below(10));
    Locator[4] = static_cast<char>('A' + Below(24));
    Locator[5] = static_cast<char>('A' + Below(24));
    return Locator;
  }

 private:
  int Below(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Engine_); }
  std::mt19937_64 Engine_{20241216};
};

std::string EdiLogText(int QsoCount) {
  TEuropeanLocators Locators;
  std::string Text = "[REG1TEST;1]\r\nTName=Benchmark\r\nPCall=OZ9SIG\r\nPWWLo=JO65FR\r\nPBand=145 MHz\r\n"
                     "CQSOs=" + std::to_string(QsoCount) + ";1\r\nCQSOP=1\r\nCToSc=1\r\nCODXC=OZ1ABC;JO55TT;53\r\n"
                     "[Remarks]\r\n[QSORecords;" + std::to_string(QsoCount) + "]\r\n";
  for (int Index = 0; Index < QsoCount; ++Index) {
    // Claims of 100 points: nearly every QSO differs, so the report lists them all.
    Text += "240504;1400;OZ" + std::to_string(Index) + "X;1;59;001;59;001;;" + Locators.Next() + ";100;;;;\r\n";
  }
  return Text;
}

std::string AdifLogText(int RecordCount) {
  TEuropeanLocators Locators;
  std::string Text = "Benchmark log\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
  for (int Index = 0; Index < RecordCount; ++Index) {
    const std::string Call = "OZ" + std::to_string(Index) + "X";
    Text += "<CALL:" + std::to_string(Call.size()) + ">" + Call +
            " <QSO_DATE:8>20240504 <TIME_ON:4>1400 <BAND:2>2m <MODE:3>SSB <GRIDSQUARE:6>" + Locators.Next() +
            " <MY_GRIDSQUARE:6>JO65FR <EOR>\r\n";
  }
  return Text;
}

// The file of Text under Name in the build folder, written once.
std::string LogFile(const std::string& Name, const std::string& Text) {
  const std::string Path = std::string(QADRIX_BENCH_FOLDER) + "/" + Name;
  if (!std::filesystem::exists(Path)) std::ofstream(Path, std::ios::binary) << Text;
  return Path;
}

// Runs qadrix-cli with Arguments, standard output to /dev/null; returns
// its peak resident memory in MiB. The child starts in this process's memory
// (posix_spawn shares it until exec) and inherits its peak, so the memory
// freed after writing the logs is given back to the system and the peak of
// this process is reset first (clear_refs 5, Linux 4.0 and later).
double PeakMemoryOfTool(const std::vector<std::string>& Arguments) {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> Argv{const_cast<char*>(QADRIX_CLI_PATH)};
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  pid_t Child;
  const int SpawnError = posix_spawn(&Child, QADRIX_CLI_PATH, &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (SpawnError != 0) throw std::runtime_error("cannot start " QADRIX_CLI_PATH);
  int Status;
  rusage Usage;
  if (wait4(Child, &Status, 0, &Usage) < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) > 1)
    throw std::runtime_error("qadrix-cli failed");
  return static_cast<double>(Usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
}

void SetCounters(benchmark::State& State, int Records, double PeakMiB, const std::string& Path) {
  State.counters["records/s"] = benchmark::Counter(Records, benchmark::Counter::kIsIterationInvariantRate);
  if (PeakMiB > 0) State.counters["rss-MiB"] = PeakMiB;
  State.counters["log-MiB"] = static_cast<double>(std::filesystem::file_size(Path)) / (1 << 20);
}

void EdiCheckProcess(benchmark::State& State) {
  const int Qsos = static_cast<int>(State.range(0));
  const std::string Path = LogFile("edi-" + std::to_string(Qsos) + ".edi", EdiLogText(Qsos));
  double PeakMiB = 0;
  for (auto _ : State) PeakMiB = PeakMemoryOfTool({"edi", Path});
  SetCounters(State, Qsos, PeakMiB, Path);
}
BENCHMARK(EdiCheckProcess)->Arg(EdiQsoCount)->Arg(EdiQsoCount / 10)->Unit(benchmark::kMillisecond)->UseRealTime();

void AdifFillProcess(benchmark::State& State) {
  const int Records = static_cast<int>(State.range(0));
  const std::string Path = LogFile("adif-" + std::to_string(Records) + ".adi", AdifLogText(Records));
  const std::string Output = std::string(QADRIX_BENCH_FOLDER) + "/filled.adi";
  double PeakMiB = 0;
  for (auto _ : State) PeakMiB = PeakMemoryOfTool({"adif", "-o", Output, Path});
  SetCounters(State, Records, PeakMiB, Path);
}
BENCHMARK(AdifFillProcess)->Arg(AdifRecordCount)->Arg(AdifRecordCount / 10)->Unit(benchmark::kMillisecond)->UseRealTime();

// One export of a million 2 m records: its EDI entry (Arg 1, one thread)
// against the fill of its distances (Arg 0, on every processor).
void EntryAgainstAdifProcess(benchmark::State& State) {
  const bool Entry = State.range(0) == 1;
  const std::string Path = LogFile("adif-" + std::to_string(EntryRecordCount) + ".adi", AdifLogText(EntryRecordCount));
  const std::string Output = std::string(QADRIX_BENCH_FOLDER) + (Entry ? "/entries" : "/filled.adi");
  // The records name no station: the station file does.
  const std::string Station = LogFile("station.toml", "call = \"OZ9SIG\"\n");
  const std::vector<std::string> Arguments = Entry ? std::vector<std::string>{"entry", "--station", Station, "-o", Output, Path}
                                                   : std::vector<std::string>{"adif", "-o", Output, Path};
  double PeakMiB = 0;
  for (auto _ : State) PeakMiB = PeakMemoryOfTool(Arguments);
  SetCounters(State, EntryRecordCount, PeakMiB, Path);
  State.SetLabel(Entry ? "entry" : "adif");
}
BENCHMARK(EntryAgainstAdifProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The engines alone: reading, checking and reporting; reading and filling.
void EdiCheckEngine(benchmark::State& State) {
  const std::string Text = EdiLogText(EdiQsoCount);
  for (auto _ : State) {
    const TEdiLog Log = ReadEdiLog("bench", Text);
    std::string Report;
    TChunkedOutput Output = CollectingOutput(Report);
    forms::WriteEdiReport(TEdiChecker(Log), Output);
    Output.Flush();
    benchmark::DoNotOptimize(Report);
  }
  State.counters["records/s"] = benchmark::Counter(EdiQsoCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EdiCheckEngine)->Unit(benchmark::kMillisecond);

void AdifFillEngine(benchmark::State& State) {
  const std::string Text = AdifLogText(AdifRecordCount);
  for (auto _ : State) {
    TAdifSummary Summary;
    benchmark::DoNotOptimize(FilledAdifLog(Text, TAdifFillOptions{}, Summary));
  }
  State.counters["records/s"] = benchmark::Counter(AdifRecordCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(AdifFillEngine)->Unit(benchmark::kMillisecond);

double ProcessorSecondsSoFar() {
  rusage Usage;
  getrusage(RUSAGE_SELF, &Usage);
  const auto Seconds = [](const timeval& Time) { return Time.tv_sec + Time.tv_usec / 1e6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

// Runs Command(Threads) in this process and measures it; an exit status
// above 1 is a failure.
template <typename TCommand>
bench::TRunUsage Measured(const TCommand& Command, unsigned Threads) {
  const double ProcessorBefore = ProcessorSecondsSoFar();
  const auto Start = std::chrono::steady_clock::now();
  if (Command(Threads) > 1) throw std::runtime_error("the command failed");
  const std::chrono::duration<double> Wall = std::chrono::steady_clock::now() - Start;
  return {Wall.count(), ProcessorSecondsSoFar() - ProcessorBefore};
}

template <typename TCommand>
void OnOneThreadAndOnAll(benchmark::State& State, int Records, const TCommand& Command) {
  bench::CountOneThreadAgainstAll(State, Records, "records",
                                  [&Command](unsigned Threads) { return Measured(Command, Threads); });
}

// The report of every differing QSO to /dev/null.
void EdiThreads(benchmark::State& State) {
  const std::string Path = LogFile("edi-" + std::to_string(ThreadsRecordCount) + ".edi", EdiLogText(ThreadsRecordCount));
  OnOneThreadAndOnAll(State, ThreadsRecordCount, [&Path](unsigned Threads) {
    std::ofstream Out("/dev/null");
    std::ostringstream Err;
    TEdiOptions Options;
    Options.Files = {Path};
    Options.Threads = Threads;
    return RunEdiCommand(Options, Out, Err);
  });
}
BENCHMARK(EdiThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The filled log to a file.
void AdifThreads(benchmark::State& State) {
  const std::string Path =
      LogFile("adif-" + std::to_string(ThreadsRecordCount) + ".adi", AdifLogText(ThreadsRecordCount));
  OnOneThreadAndOnAll(State, ThreadsRecordCount, [&Path](unsigned Threads) {
    std::ostringstream Out, Err;
    TAdifOptions Options;
    Options.File = Path;
    Options.OutputFile = std::string(QADRIX_BENCH_FOLDER) + "/filled.adi";
    Options.Threads = Threads;
    return RunAdifCommand(Options, Out, Err);
  });
}
BENCHMARK(AdifThreads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace qadrix::cli

BENCHMARK_MAIN();
