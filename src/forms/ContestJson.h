// The judged contest as JSON, the same text for the command line's --json,
// the C library and the Python module:
//   {"Entries": [{"File", "Call", "Band", "Section", "Locator",
//     "ClaimedPoints", "Points", "CheckLog", "CheckLogReason", "Rank",
//     "Qsos": [{"Line", "Call", "Verdict", "Points", "Reason"}]}],
//    "Messages": ["..."]}
// Band is the band's name in MHz, Line 1-based as `edi --json` counts;
// Rank is null for a check log, CheckLogReason empty for an entry ranked.
// Messages are those about the logs (jobs::TContestResult::Messages), as the
// command line shows them on standard error after its name.
// Bytes of the logs outside printable ASCII are written as \xHH (ShownBytes),
// a long field by its start and length.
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
