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

#include "contest/ContestError.h"
#include "contest/ContestRules.h"

namespace qadrix::jobs {

// What stops the whole judging (contest/ContestError.h).
using contest::TContestError;

// The most minutes that two logs of one QSO may differ by (ToleranceMinutes).
using contest::LargestToleranceMinutes;

// What the cross-check makes of one QSO, in the order the rules try them.
enum class TContestVerdict : std::uint8_t {
  Invalid,         // date, time or call unreadable, or no 6 or 8-character received locator
  OutOfPeriod,     // outside every period of the rules
  NotEligible,     // a call outside the rules' call pattern
  Duplicate,       // the same base call worked before on the band
  Confirmed,       // the other log holds it
  NotInLog,        // the other station has a log on the band without it
  Time,            // the other log holds it further apart than the tolerance
  BustedLocator,   // the received locator is not the other station's PWWLo
  BustedExchange,  // the received serial is not the one the other station sent
  BustedCall,      // the call was miscopied: a station one slip away holds the QSO
  Unverified,      // the other station sent no log; it counts
  Unique,          // the other station sent no log; the rules remove it
};

// The verdict's word in every output: "confirmed", "not-in-log", ...
const char* VerdictWord(TContestVerdict Verdict);

struct TContestQso {
  long Line = 0;             // 1-based line of the record in its file
  std::string Call;          // the worked call as the log writes it
  std::string Locator;       // the received locator as the log writes it
  TContestVerdict Verdict = TContestVerdict::Invalid;
  std::int64_t Points = 0;   // what it scores after the cross-check
  std::optional<std::int64_t> DistanceKm;  // commenced km by the rule, when both locators allow it
  std::string Reason;        // a sentence naming what the other log holds
  std::string OtherFile;     // the other station's log, when one was looked at
  long OtherLine = 0;        // the matching record's line there, 0 for none
  std::string OtherRecord;   // that record as written, for the reports; only of a QSO that scores 0
};

struct TContestEntry {
  std::string File;       // the path as given (or found in a folder given)
  std::string Call;       // PCall as the log writes it
  int BandMhz = 0;        // 50, 70, 144, 432, 1296, 2320, ...
  std::string Section;    // the rules' section name, or PSect as written
  std::string Locator;    // PWWLo as the log writes it
  std::int64_t ClaimedPoints = 0;  // the sum of the log's own QSO points
  std::int64_t Points = 0;         // the sum after the cross-check
  long ClaimedQsos = 0;
  long ValidQsos = 0;     // QSOs that keep points
  int Rank = 0;           // 1-based place in its band and section
  std::optional<std::size_t> BestDx;  // index into Qsos of the longest QSO that keeps points
  std::vector<TContestQso> Qsos;      // in the order of the file
};

// The entry as a row of the results: its QSOs left out but its best DX,
// which is then Qsos[0].
TContestEntry EntryRow(const TContestEntry& Entry);

struct TContestOptions {
  std::vector<std::string> Logs;       // EDI files, or folders of them
  std::vector<std::string> Checklogs;  // matched against, never ranked
  std::optional<std::string> RulesFile;
  std::optional<int> ToleranceMinutes;  // over the rules' and the default 10
  unsigned Threads = 1;
};

struct TContestResult {
  std::string ContestName;  // from the rules, else the logs' TName
  // Ranked entries: by band (ascending), section (the rules' order, else by
  // name), then rank.
  std::vector<TContestEntry> Entries;
  // Messages about the logs, each naming its file: warnings of the reader,
  // logs that could not be read and were left out, a station's second log
  // on a band.
  std::vector<std::string> Messages;
  // A log could not be read or placed, and was left out (its message is
  // among Messages).
  bool SomeLogLeftOut = false;
  // Every file read, logs and checklogs, those left out too.
  std::vector<std::string> Files;
};

// Takes a judged contest in the order of the results.
class TContestSink {
 public:
  virtual ~TContestSink() = default;
  // Before any entry: the result with its entries ranked, each as a row of
  // the results (EntryRow).
  virtual void Begin(const TContestResult& Ranked) = 0;
  // Each entry with its QSOs, in the order of Ranked.Entries (Index).
  virtual void Take(std::size_t Index, TContestEntry& Entry) = 0;
};

// Judges the contest and hands it to Sink; returns what Begin was given.
// Throws TContestError for what stops the whole judging (a rules file that
// cannot be read or is wrong, no log to judge), and what Sink throws.
TContestResult JudgeContest(const TContestOptions& Options, TContestSink& Sink);

// The whole result at once, every QSO of every entry in memory.
TContestResult JudgeContest(const TContestOptions& Options);

}  // namespace qadrix::jobs
