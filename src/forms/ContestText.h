// The results of a judged contest as text: per band and section the ranked
// entries (rank, call, locator, QSOs claimed, valid and lost, the share
// lost, points claimed and final, best DX), each band's check logs after its
// sections without rank, then how many QSOs got each verdict.
#pragma once

#include <optional>
#include <string>

#include "forms/EntryFacts.h"
#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The text built as the entries are handed out, in the order of the
// results: a line an entry, and the count of each verdict.
class TContestResultsText {
 public:
  explicit TContestResultsText(const std::string& ShownContestName);
  void Add(const jobs::TContestEntry& Entry);
  // The whole text, the verdicts' counts at its end.
  std::string Text();

 private:
  // Ends the band of the entries added last with its check logs.
  void EndBand();

  std::string Text_;
  std::string CheckLogs_;  // the lines of the band's check logs, told after its sections
  TVerdictCounts Counts_{};
  int BandMhz_ = 0;  // of the entry added last; 0 before the first
  std::optional<std::string> Section_;  // of the ranked entry added last in the band
};

}  // namespace qadrix::forms
