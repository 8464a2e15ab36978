// Start-up time and memory of the window program: starts qadrix again and
// again in a fresh working directory on an X server without a window manager
// and measures the time from the fork to the MapNotify of its window, then
// reads its resident memory (VmRSS, VmHWM) once it has painted and settled.
//
// Usage: qadrix-startup-benchmark QADRIX [RUNS]   (needs DISPLAY)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int MapTimeoutMs = 10000;
// Time after the map for the first paint and the idle state before the
// memory is read.
constexpr auto SettleTime = std::chrono::milliseconds(500);

struct TRun {
  double MillisecondsToMap;
  long RssKiB;
  long HwmKiB;
};

long StatusKiB(pid_t Pid, const std::string& Field) {
  std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.rfind(Field + ":", 0) == 0) return std::strtol(Line.c_str() + Field.size() + 1, nullptr, 10);
  return -1;
}

// Waits for the next MapNotify on the root window; false after the timeout.
bool WaitForMap(xcb_connection_t* Connection) {
  pollfd Descriptor{xcb_get_file_descriptor(Connection), POLLIN, 0};
  const auto Deadline = TClock::now() + std::chrono::milliseconds(MapTimeoutMs);
  while (TClock::now() < Deadline) {
    while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) {
      const bool Mapped = (Event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      std::free(Event);
      if (Mapped) return true;
    }
    poll(&Descriptor, 1, 100);
  }
  return false;
}

TRun StartOnce(xcb_connection_t* Connection, const char* Program) {
  const std::filesystem::path WorkingDirectory =
      std::filesystem::temp_directory_path() / ("qadrix-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(WorkingDirectory);

  const TClock::time_point Start = TClock::now();
  const pid_t Pid = fork();
  if (Pid == 0) {
    if (chdir(WorkingDirectory.c_str()) != 0) _exit(126);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    execl(Program, Program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool Mapped = WaitForMap(Connection);
  const TClock::time_point Shown = TClock::now();
  std::this_thread::sleep_for(SettleTime);
  const TRun Run{std::chrono::duration<double, std::milli>(Shown - Start).count(), StatusKiB(Pid, "VmRSS"),
                 StatusKiB(Pid, "VmHWM")};
  kill(Pid, SIGTERM);
  waitpid(Pid, nullptr, 0);
  std::filesystem::remove_all(WorkingDirectory);
  if (!Mapped) {
    std::fprintf(stderr, "the window did not appear within %d ms\n", MapTimeoutMs);
    std::exit(1);
  }
  return Run;
}

template <typename T>
T Median(std::vector<T> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s QADRIX [RUNS]\n", argv[0]);
    return 2;
  }
  const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(Connection) != 0) {
    std::fprintf(stderr, "cannot connect to the X server (DISPLAY)\n");
    return 1;
  }
  const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
  const std::uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &Mask);
  xcb_flush(Connection);

  std::vector<double> Times;
  std::vector<long> Rss;
  std::vector<long> Hwm;
  for (int Run = 0; Run < Runs; ++Run) {
    const TRun Result = StartOnce(Connection, argv[1]);
    Times.push_back(Result.MillisecondsToMap);
    Rss.push_back(Result.RssKiB);
    Hwm.push_back(Result.HwmKiB);
  }
  xcb_disconnect(Connection);

  std::printf("runs: %d\n", Runs);
  std::printf("start to window shown: median %.1f ms, min %.1f ms, max %.1f ms\n", Median(Times),
              *std::min_element(Times.begin(), Times.end()), *std::max_element(Times.begin(), Times.end()));
  std::printf("resident memory when shown: VmRSS median %.1f MB, VmHWM median %.1f MB\n", Median(Rss) / 1024.0,
              Median(Hwm) / 1024.0);
  return 0;
}
