// The judging of a whole contest: every EDI log cross-checked against the
// others, each QSO given a verdict and the points it keeps, and the entries
// ranked per band and section. One function over plain options and a plain
// result; the command line, the C library and the Python module only turn
// their inputs into TContestOptions and the result into their own form.
// The entries are handed out one at a time (TContestSink), so that a face
// writes each and lets it go: only the verdicts, a few numbers a QSO, are
// held for the whole contest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contest/ContestEntries.h"
#include "contest/ContestError.h"
#include "contest/ContestRules.h"

namespace qadrix::jobs {

// What stops the whole judging (contest/ContestError.h).
using contest::TContestError;

// The most minutes that two logs of one QSO may differ by (ToleranceMinutes).
using contest::LargestToleranceMinutes;

// The verdicts, entries and result (contest/ContestEntries.h).
using contest::EntryRow;
using contest::TContestEntry;
using contest::TContestQso;
using contest::TContestResult;
using contest::TContestVerdict;
using contest::VerdictCount;
using contest::VerdictWord;
using contest::KeepsPoints;
using contest::FactsOf;
using contest::TVerdictFacts;
using contest::TVerdictTone;
using contest::VerdictCount;
using contest::VerdictTable;

struct TContestOptions {
  std::vector<std::string> Logs;       // EDI files, or folders of them
  std::vector<std::string> Checklogs;  // judged and confirming, never ranked
  std::optional<std::string> RulesFile;
  // A CSV file of when each log was received (contest/ReceivedTimes.h): a
  // log received after the rules' deadline is a check log.
  std::optional<std::string> ReceivedFile;
  std::optional<int> ToleranceMinutes;  // over the rules' and the default 10
  unsigned Threads = 1;
};

// Takes a judged contest in the order of the results.
class TContestSink {
 public:
  virtual ~TContestSink() = default;
  // Before any entry: the result with its entries ranked, each as a row of
  // the results (EntryRow).
  virtual void Begin(const TContestResult& Ranked) = 0;
  // Each entry with its QSOs on the worker thread that told it, several
  // entries at once, before Take of the same entry: the work of a form that
  // needs no order (an entry's own files, its map drawn), so that it runs on
  // every processor. Nothing by default.
  virtual void Work(std::size_t /*Index*/, const TContestEntry& /*Entry*/) {}
  // Each entry with its QSOs, in the order of Ranked.Entries (Index).
  virtual void Take(std::size_t Index, TContestEntry& Entry) = 0;
};

// Judges the contest and hands it to Sink; returns what Begin was given.
// Throws TContestError for what stops the whole judging (a rules file or a
// file of the times received that cannot be read or is wrong, no log to
// judge), and what Sink throws.
TContestResult JudgeContest(const TContestOptions& Options, TContestSink& Sink);

// The whole result at once, every QSO of every entry in memory.
TContestResult JudgeContest(const TContestOptions& Options);

}  // namespace qadrix::jobs
