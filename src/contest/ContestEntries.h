// What the judging of a contest gives: each QSO's verdict and points, each
// entry with its QSOs, and the ranked result with the messages about the
// logs. Plain types, which the contest job hands to every face.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qadrix::contest {

// What the cross-check makes of one QSO, in the order the rules try them. A
// new verdict takes its row in VerdictTable below.
enum class TContestVerdict : std::uint8_t {
  Invalid,         // date, time or call unreadable, the log's own station, or no 6 or 8-character received locator;
                   // a call of no call's shape that no station one slip away confirms
  OutOfPeriod,     // outside every period of the rules
  OutOfSegment,    // outside the hours its entry's section counts (ContestSegment.h)
  NotEligible,     // a call outside the rules' call pattern
  Duplicate,       // the same base call worked before on the band in a QSO that counts
  Confirmed,       // the other log holds it
  NotInLog,        // the other station has a log on the band without it
  Time,            // the other log holds it further apart than the tolerance
  BustedLocator,   // the received locator is not the other station's PWWLo
  BustedExchange,  // the received serial is not the one the other station sent
  BustedCall,      // the call was miscopied: a station one slip away holds the QSO
  Unverified,      // the other station sent no log; it counts
  Unique,          // the other station sent no log; the rules remove it
};

// How the pages tell the verdicts apart by colour, beside their words.
enum class TVerdictTone : std::uint8_t {
  Kept,       // the other log holds the QSO
  Unchecked,  // nobody could check it, and it counts
  SetAside,   // the rules alone took its points
  Lost,       // the other log, or the QSO's own fields, took its points
};

struct TVerdictFacts {
  TContestVerdict Verdict;
  const char* Word;  // in every output: "confirmed", "not-in-log", ...
  bool KeepsPoints;  // the QSO scores its distance times the band's multiplier
  TVerdictTone Tone;
};

// Every verdict, in the order of the enum.
inline constexpr std::array VerdictTable = {
    TVerdictFacts{TContestVerdict::Invalid, "invalid", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::OutOfPeriod, "out-of-period", false, TVerdictTone::SetAside},
    TVerdictFacts{TContestVerdict::OutOfSegment, "out-of-segment", false, TVerdictTone::SetAside},
    TVerdictFacts{TContestVerdict::NotEligible, "not-eligible", false, TVerdictTone::SetAside},
    TVerdictFacts{TContestVerdict::Duplicate, "duplicate", false, TVerdictTone::SetAside},
    TVerdictFacts{TContestVerdict::Confirmed, "confirmed", true, TVerdictTone::Kept},
    TVerdictFacts{TContestVerdict::NotInLog, "not-in-log", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::Time, "time", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::BustedLocator, "busted-locator", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::BustedExchange, "busted-exchange", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::BustedCall, "busted-call", false, TVerdictTone::Lost},
    TVerdictFacts{TContestVerdict::Unverified, "unverified", true, TVerdictTone::Unchecked},
    TVerdictFacts{TContestVerdict::Unique, "unique", false, TVerdictTone::SetAside},
};
inline constexpr std::size_t VerdictCount = VerdictTable.size();

constexpr bool VerdictTableInEnumOrder() {
  for (std::size_t Index = 0; Index < VerdictCount; ++Index)
    if (static_cast<std::size_t>(VerdictTable[Index].Verdict) != Index) return false;
  return true;
}
static_assert(VerdictTableInEnumOrder(), "VerdictTable holds each verdict at its value");

inline const TVerdictFacts& FactsOf(TContestVerdict Verdict) {
  return VerdictTable[static_cast<std::size_t>(Verdict)];
}
inline const char* VerdictWord(TContestVerdict Verdict) { return FactsOf(Verdict).Word; }
inline bool KeepsPoints(TContestVerdict Verdict) { return FactsOf(Verdict).KeepsPoints; }

struct TContestQso {
  long Line = 0;             // 1-based line of the record in its file
  std::string Call;          // the worked call as the log writes it
  std::string Locator;       // the received locator as the log writes it
  TContestVerdict Verdict = TContestVerdict::Invalid;
  std::int64_t Points = 0;   // what it scores after the cross-check
  std::optional<std::int64_t> DistanceKm;  // commenced km by the rule, when both locators allow it
  std::string Reason;        // a sentence naming what the other log holds
  std::string OtherCall;     // the PCall of the other station's log, when one was looked at
  long OtherLine = 0;        // the matching record's line there, 0 for none
  std::string OtherRecord;   // that record as written, for the reports; only of a QSO that scores 0
};

struct TContestEntry {
  std::string File;       // the path as given (or found in a folder given)
  std::string Call;       // PCall as the log writes it
  int BandMhz = 0;        // 50, 70, 144, 432, 1296, 2320, ...
  std::string Section;    // the rules' section name, or PSect as written
  bool SectionOfRules = false;  // Section is the rules' name, UTF-8 text, not PSect's bytes
  std::string Locator;    // PWWLo as the log writes it
  std::int64_t ClaimedPoints = 0;  // the sum of the log's own QSO points
  std::int64_t Points = 0;         // the sum after the cross-check
  long ClaimedQsos = 0;
  long ValidQsos = 0;     // QSOs that keep points
  int Rank = 0;           // 1-based place in its band and section; 0 for a check log
  bool CheckLog = false;        // no rank, no place; it still confirms others' QSOs
  std::string CheckLogReason;   // e.g. "received 2026-09-10 08:00 UTC, after the deadline", "PSect CHECK LOG"
  std::optional<std::size_t> BestDx;  // index into Qsos of the longest QSO that keeps points
  std::vector<TContestQso> Qsos;      // in the order of the file
};

// The entry as a row of the results: its QSOs left out but its best DX,
// which is then Qsos[0].
TContestEntry EntryRow(const TContestEntry& Entry);

struct TContestResult {
  std::string ContestName;  // from the rules, else the logs' TName
  bool ContestNameOfRules = false;  // ContestName is the rules' name, UTF-8 text, not TName's bytes
  // Ranked entries: by band (ascending), section (the rules' order, else by
  // name), then rank; each band's check logs after its sections, by points.
  std::vector<TContestEntry> Entries;
  // Messages about the logs, each naming its file: warnings of the reader,
  // logs that could not be read and were left out, a file given twice, a
  // station's second log on a band.
  std::vector<std::string> Messages;
  std::size_t ReaderWarnings = 0;  // how many of Messages are warnings of the reader
  // A log could not be read or placed, and was left out (its message is
  // among Messages).
  bool SomeLogLeftOut = false;
  // Every file read, logs and checklogs, those left out too.
  std::vector<std::string> Files;
};

}  // namespace qadrix::contest
