// The CPU time that qadrix-cli takes to start, against GeodSolve --version
// (Debian's geographiclib-tools: a small C++ program on GeographicLib) as
// the yardstick: every command but the map is to start within GoalRatio
// times its CPU. Each round starts every program by turns, in a fresh
// working directory with standard output and error on /dev/null, and takes
// the child's user and system time from wait4; it prints each program's
// median and its ratio to the yardstick's median of the same round, so load
// on the machine weighs on all alike. The map is measured beside them to
// show what loading its module costs.
//
// Usage: qadrix-cli-startup-benchmark QADRIX_CLI GEODSOLVE EDI_LOG [STARTS [ROUNDS]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/StartRounds.h"

extern char** environ;

namespace {

using qadrix::bench::LoadAverage;
using qadrix::bench::Median;

constexpr double GoalRatio = 1.5;

struct TProgram {
  std::string Name;
  std::vector<std::string> Arguments;  // the program first
  bool HeldToGoal = true;              // false for the map and the yardstick
};

double Milliseconds(const timeval& Time) { return Time.tv_sec * 1e3 + Time.tv_usec / 1e3; }

// Runs Program once in Folder; its user and system CPU time in ms.
double CpuOfOneRun(const TProgram& Program, const std::filesystem::path& Folder) {
  std::vector<char*> Arguments;
  for (const std::string& Argument : Program.Arguments) Arguments.push_back(const_cast<char*>(Argument.c_str()));
  Arguments.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&Actions, Folder.c_str());
  pid_t Pid = 0;
  const int Spawned = posix_spawn(&Pid, Arguments[0], &Actions, nullptr, Arguments.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", Arguments[0]);
    std::exit(1);
  }
  int Status = 0;
  rusage Usage{};
  wait4(Pid, &Status, 0, &Usage);
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", Program.Name.c_str(), Status);
    std::exit(1);
  }
  return Milliseconds(Usage.ru_utime) + Milliseconds(Usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s QADRIX_CLI GEODSOLVE EDI_LOG [STARTS [ROUNDS]]\n", argv[0]);
    return 2;
  }
  const std::string Cli = argv[1];
  const std::string EdiLog = std::filesystem::absolute(argv[3]);
  const int Starts = argc > 4 ? std::max(1, std::atoi(argv[4])) : 40;
  const int Rounds = argc > 5 ? std::max(1, std::atoi(argv[5])) : 3;
  // The yardstick first; the ratios are taken to it.
  const std::vector<TProgram> Programs = {
      {"GeodSolve --version", {argv[2], "--version"}, false},
      {"qadrix-cli --version", {Cli, "--version"}},
      {"qadrix-cli JO65FR JO55TT", {Cli, "JO65FR", "JO55TT"}},
      {"qadrix-cli edi (6 QSOs)", {Cli, "edi", EdiLog}},
      {"qadrix-cli sun JO65FR", {Cli, "sun", "JO65FR", "--date", "2026-06-21"}},
      {"qadrix-cli locator", {Cli, "locator", "55.729", "12.458"}},
      {"qadrix-cli square JO65FR", {Cli, "square", "JO65FR"}},
      {"qadrix-cli map (SVG)", {Cli, "map", "-o", "map.svg", "JO65FR", "JO55TT"}, false},
  };
  const std::filesystem::path Folder =
      std::filesystem::temp_directory_path() / ("qadrix-cli-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(Folder);

  // One run of each, not counted, brings the files into the page cache.
  for (const TProgram& Program : Programs) CpuOfOneRun(Program, Folder);

  std::printf("%d rounds of %d starts of each program, by turns; CPU time (user + system) per start\n", Rounds,
              Starts);
  int RoundsWithinGoal = 0;
  for (int Round = 1; Round <= Rounds; ++Round) {
    std::vector<std::vector<double>> Times(Programs.size());
    const double LoadBefore = LoadAverage();
    for (int Start = 0; Start < Starts; ++Start)
      for (std::size_t Turn = 0; Turn < Programs.size(); ++Turn) {
        const std::size_t Index = (Turn + static_cast<std::size_t>(Start)) % Programs.size();
        Times[Index].push_back(CpuOfOneRun(Programs[Index], Folder));
      }
    std::printf("round %d (load average %.1f before, %.1f after):\n", Round, LoadBefore, LoadAverage());
    const double Yardstick = Median(Times[0]);
    bool AllWithinGoal = true;
    for (std::size_t Index = 0; Index < Programs.size(); ++Index) {
      const double Ratio = Median(Times[Index]) / Yardstick;
      if (Programs[Index].HeldToGoal && Ratio > GoalRatio) AllWithinGoal = false;
      std::printf("  %-26s median %6.2f ms (min %6.2f)  ratio %5.2f\n", Programs[Index].Name.c_str(),
                  Median(Times[Index]), *std::min_element(Times[Index].begin(), Times[Index].end()), Ratio);
    }
    if (AllWithinGoal) ++RoundsWithinGoal;
  }
  std::filesystem::remove_all(Folder);
  std::printf("every command but the map within %.1f times GeodSolve --version in %d of %d rounds\n", GoalRatio,
              RoundsWithinGoal, Rounds);
  return 0;
}
