// The judged contest as JSON, the same text for the command line's --json,
// the C library and the Python module:
//   {"Entries": [{"File", "Call", "Band", "Section", "Locator", "Rank",
//     "CheckLog", "CheckLogReason", "ClaimedQsos", "ValidQsos", "LostQsos",
//     "ClaimedPoints", "Points", "BestDx": {"Call", "Locator", "Km"},
//     "Qsos": [{"Line", "Call", "Verdict", "Points", "Reason"}]}],
//    "Messages": ["..."]}
// Band is the band's name in MHz, Line 1-based as `edi --json` counts.
// Rank is the place in the band and section, shared by equal points (null
// for a check log); CheckLogReason says why an entry is a check log, empty
// for an entry ranked; LostQsos is ClaimedQsos less ValidQsos; BestDx is the
// longest QSO that keeps points, or null. The JSON is the manager's whole
// view: it keeps each entry's File and the Messages.
// Messages are those about the logs (jobs::TContestResult::Messages), as the
// command line shows them on standard error after its name.
// Bytes of the logs outside printable ASCII are written as \xHH (ShownBytes),
// a long field by its start and length (a section whole).
#pragma once

#include <functional>
#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The object on one line, ended by LF.
std::string ContestJsonText(const jobs::TContestResult& Result);

// Writes the object piece by piece as the entries are handed out: an entry
// is written whole before the next is judged. Finish writes its end.
class TContestJsonSink : public jobs::TContestSink {
 public:
  explicit TContestJsonSink(std::function<void(const std::string&)> Write) : Write_(std::move(Write)) {}
  void Begin(const jobs::TContestResult& Ranked) override;
  void Take(std::size_t Index, jobs::TContestEntry& Entry) override;
  void Finish();

 private:
  std::function<void(const std::string&)> Write_;
  std::vector<std::string> Messages_;
};

}  // namespace qadrix::forms
