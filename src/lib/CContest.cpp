// The contest's part of the C interface (qadrix/qadrix.h): the judging of
// a whole contest as JSON text, and the EDI entries of ADIF exports. It is
// built where the log layers are.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "jobs/ContestJob.h"
#include "jobs/EntryJob.h"
#include "forms/ContestJson.h"
#include "forms/EdiEntry.h"
#include "forms/EntryJson.h"
#include "jobs/Shown.h"
#include "jobs/WorkerThreads.h"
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

// The options of qadrix_entry; false for a NULL file or a band that is no
// band's name.
bool EntryOptionsOf(const char* const* AdifFiles, std::size_t AdifCount, const char* StationFile,
                    const char* RulesFile, const char* Contest, const char* Section, const int* Bands,
                    std::size_t BandCount, jobs::TEntryOptions& Options) {
  if (!PathsOf(AdifFiles, AdifCount, Options.AdifFiles)) return false;
  for (const auto& [Text, Value] : {std::pair{StationFile, &Options.StationFile}, std::pair{RulesFile, &Options.RulesFile},
                                    std::pair{Contest, &Options.Contest}, std::pair{Section, &Options.Section}})
    if (Text != nullptr) *Value = Text;
  for (std::size_t Index = 0; Index < BandCount; ++Index) {
    if (!jobs::IsBandName(Bands[Index])) return false;
    Options.Bands.push_back(Bands[Index]);
  }
  return true;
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
      tolerance_minutes > jobs::LargestToleranceMinutes || threads > jobs::MostWorkerThreads)
    return QADRIX_ERROR_ARGUMENT;
  // The heap of qadrix-cli: under a limit of the address space, threads
  // share the main heap.
  jobs::ShareHeapUnderAddressLimit();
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
      // A path's bytes that are not UTF-8 are shown as the tool shows them.
      CopyText(jobs::ShownBytes(Error.what()), error, error_size);
      return static_cast<int>(QADRIX_ERROR_CONTEST);
    }
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_entry(const char* const* adif_files, size_t adif_count, const char* station_file, const char* rules_file,
                 const char* contest, const char* section, const int* bands, size_t band_count,
                 const char* output_dir, char** json, char* error, size_t error_size) {
  CopyText({}, error, error_size);
  if (json == nullptr) return QADRIX_ERROR_ARGUMENT;
  *json = nullptr;
  if (adif_files == nullptr || adif_count == 0 || (bands == nullptr && band_count > 0)) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    jobs::TEntryOptions Options;
    if (!EntryOptionsOf(adif_files, adif_count, station_file, rules_file, contest, section, bands, band_count, Options))
      return static_cast<int>(QADRIX_ERROR_ARGUMENT);
    const jobs::TEntryResult Result = jobs::MakeEntries(Options);
    if (Result.Outcome == jobs::TEntryOutcome::Refused) {
      CopyText(Result.Failure, error, error_size);
      return static_cast<int>(QADRIX_ERROR_ENTRY);
    }
    try {
      const std::vector<std::string> Paths =
          forms::WriteEdiEntries(Result.Entries, output_dir != nullptr ? output_dir : "");
      *json = HandedOver(forms::EntryJson(Result, Paths));
    } catch (const jobs::TInOutError& Error) {
      CopyText(Error.what(), error, error_size);
      return static_cast<int>(QADRIX_ERROR_ENTRY);
    }
    return static_cast<int>(QADRIX_OK);
  });
}

}  // extern "C"
