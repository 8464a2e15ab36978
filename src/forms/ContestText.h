// The results of a judged contest as text: per band and section the ranked
// entries (rank, call, locator, QSOs claimed and valid, points claimed and
// final, best DX), each band's check logs after them without a rank, then
// how many QSOs got each verdict.
#pragma once

#include <array>
#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The text built as the entries are handed out, in the order of the
// results: a line an entry, and the count of each verdict.
class TContestResultsText {
 public:
  explicit TContestResultsText(const std::string& ShownContestName);
  void Add(const jobs::TContestEntry& Entry);
  // The whole text, the verdicts' counts at its end.
  std::string Text() const;

 private:
  std::string Text_;
  std::array<long, jobs::VerdictCount> Counts_{};
  bool First_ = true;
  int BandMhz_ = 0;      // of the entry added last
  std::string Section_;  // of the entry added last
  bool CheckLog_ = false;  // of the entry added last
};

}  // namespace qadrix::forms
