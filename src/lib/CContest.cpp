// The contest's part of the C interface (qadrix/qadrix.h): the judging of
// a whole contest as JSON text. It is built where the log layers are.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "lib/CallGuard.h"
#include "qadrix/qadrix.h"

namespace {

using namespace qadrix;
using namespace qadrix::lib;

// The paths of a C array of Count texts; false when one is NULL.
bool PathsOf(const char* const* Texts, std::size_t Count, std::vector<std::string>& Paths) {
  for (std::size_t Index = 0; Index < Count; ++Index) {
    if (Texts[Index] == nullptr) return false;
    Paths.emplace_back(Texts[Index]);
  }
  return true;
}

// Text in memory of malloc, for qadrix_free.
char* HandedOver(const std::string& Text) {
  char* Copy = static_cast<char*>(std::malloc(Text.size() + 1));
  if (Copy == nullptr) throw std::bad_alloc();
  std::memcpy(Copy, Text.c_str(), Text.size() + 1);
  return Copy;
}

}  // namespace

extern "C" {

int qadrix_contest_json(const char* const* logs, size_t log_count, const char* const* checklogs,
                        size_t checklog_count, const char* rules_file, int tolerance_minutes, unsigned threads,
                        char** json, char* error, size_t error_size) {
  return qadrix_contest_json_received(logs, log_count, checklogs, checklog_count, rules_file, nullptr,
                                      tolerance_minutes, threads, json, error, error_size);
}

int qadrix_contest_json_received(const char* const* logs, size_t log_count, const char* const* checklogs,
                                 size_t checklog_count, const char* rules_file, const char* received_file,
                                 int tolerance_minutes, unsigned threads, char** json, char* error,
                                 size_t error_size) {
  CopyText({}, error, error_size);
  if (json == nullptr) return QADRIX_ERROR_ARGUMENT;
  *json = nullptr;
  if (logs == nullptr || log_count == 0 || (checklogs == nullptr && checklog_count > 0) || tolerance_minutes < -1 ||
      tolerance_minutes > jobs::LargestToleranceMinutes)
    return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    jobs::TContestOptions Options;
    if (!PathsOf(logs, log_count, Options.Logs) || !PathsOf(checklogs, checklog_count, Options.Checklogs))
      return static_cast<int>(QADRIX_ERROR_ARGUMENT);
    if (rules_file != nullptr) Options.RulesFile = rules_file;
    if (received_file != nullptr) Options.ReceivedFile = received_file;
    if (tolerance_minutes >= 0) Options.ToleranceMinutes = tolerance_minutes;
    Options.Threads = threads;
    try {
      std::string Text;
      forms::TContestJsonSink Sink([&Text](const std::string& Piece) { Text += Piece; });
      jobs::JudgeContest(Options, Sink);
      Sink.Finish();
      *json = HandedOver(Text);
    } catch (const jobs::TContestError& Error) {
      CopyText(Error.what(), error, error_size);
      return static_cast<int>(QADRIX_ERROR_CONTEST);
    }
    return static_cast<int>(QADRIX_OK);
  });
}

}  // extern "C"
