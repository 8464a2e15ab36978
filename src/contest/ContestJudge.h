// The cross-check of a contest's logs: each QSO of an entry gets the first
// verdict that applies, looked up in the worked station's log. The verdicts
// of every entry are kept as a few numbers a QSO until the entries are
// ranked; an entry is told in words (ContestReasons.cpp) only when it is
// handed out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calc/ContestSquare.h"
#include "contest/ContestEntries.h"
#include "contest/ContestLogs.h"
#include "contest/ContestRules.h"
#include "contest/ContestSegment.h"
#include "contest/ContestVoices.h"

namespace qadrix::contest {

// A QSO of one log with one base call, for finding who logged whom.
struct TWorkedEntry {
  std::uint32_t Call = 0;        // the worked base call
  std::int32_t SentSerial = 0;   // the serial the log's station sent, or NoNumber
  std::uint32_t Log = 0;         // index into TContest::Logs
  std::int32_t Minute = 0;       // QsoFields.h
  std::uint32_t Qso = 0;         // index into that log's Qsos
};

// The QSOs of one band with a minute and a call, in two orders: by call,
// sent serial, log and minute, where the record that must hold a QSO is
// found by the serial it carries; and by call, log and minute, where the
// nearest in time is found. Each lookup is a binary search, never a walk
// over every QSO with a station.
struct TWorkedIndex {
  std::vector<TWorkedEntry> BySentSerial;
  std::vector<TWorkedEntry> ByLog;
};

inline constexpr std::uint32_t NoIndex = 0xFFFFFFFF;

// What the cross-check makes of one QSO, in numbers (12 bytes a QSO).
struct TJudgedQso {
  // The other station's log looked at, index into TContest::Logs; NoIndex
  // for none, as for a locator the other logs' consensus gives.
  std::uint32_t OtherLog = NoIndex;
  // The matching QSO in OtherLog; of a duplicate, the earlier QSO of its own log.
  std::uint32_t OtherQso = NoIndex;
  // Commenced km by the rule, when both locators allow it: at most 20,038,
  // half the earth's circumference.
  std::int16_t DistanceKm = NoNumber;
  TContestVerdict Verdict = TContestVerdict::Invalid;
};
static_assert(sizeof(TJudgedQso) == 12, "the verdicts of a million QSOs are held at once");

// The QSO's commenced km, none when its locators give no distance.
std::optional<std::int64_t> KmOf(const TJudgedQso& Judged);

// An entry's verdicts and the score they make.
struct TJudgedLog {
  std::vector<TJudgedQso> Qsos;  // in the order of the log's Qsos
  std::int64_t Points = 0;
  long ValidQsos = 0;                    // QSOs that keep points
  std::optional<std::size_t> BestDx;     // index into Qsos of the longest QSO that keeps points
};

// The logs of one contest, one a station and band, and their indexes.
class TContest {
 public:
  TContest(TContestRules Rules, TCallNumbers Calls, std::vector<TContestLog> Logs);

  const TContestRules& Rules() const { return Rules_; }
  const std::vector<TContestLog>& Logs() const { return Logs_; }

  // Judges every QSO of Logs()[Log]. Safe on several threads at once.
  TJudgedLog Judged(std::size_t Log) const;
  // The segment of Logs()[Log]'s entry, when its section counts one.
  std::optional<TSegment> SegmentOfLog(const TContestLog& Log) const;
  // The entry of Logs()[Log] as a row of the results (EntryRow): its
  // header values and score, of its QSOs only its best DX.
  TContestEntry EntryRow(std::size_t Log, const TJudgedLog& Judged) const;
  // The entry with every QSO in words: its fields, the reason of its
  // verdict, the other log's record of a lost one (ContestReasons.cpp).
  // Safe on several threads at once.
  TContestEntry Entry(std::size_t Log, const TJudgedLog& Judged) const;

 private:
  // The log of Station on the band, if it sent one.
  const TContestLog* LogOf(int BandMhz, std::uint32_t Station) const;
  const TWorkedIndex* IndexOfBand(int BandMhz) const;

  TJudgedQso Matched(const TContestLog& Own, const TIndexedQso& Qso) const;
  TJudgedQso MatchedInOtherLog(const TContestLog& Own, const TIndexedQso& Qso, std::uint32_t Other) const;
  // The other log's record within the tolerance that carries the serial
  // (and report, when the rules compare them) Qso received; NoIndex for none.
  std::uint32_t MatchingRecord(const TWorkedIndex& Index, const TContestLog& Own, const TIndexedQso& Qso,
                               std::uint32_t Other) const;
  // The other log's record that logged Own's station miscopied, one slip
  // away, with the serial Own sent, within the tolerance; NoIndex for none.
  std::uint32_t MiscopiedRecord(const TContestLog& Own, const TIndexedQso& Qso, const TContestLog& Other) const;
  TJudgedQso MatchedWithoutLog(const TContestLog& Own, const TIndexedQso& Qso) const;
  // The verdict of a QSO with a station without a log that no station one
  // slip away holds: invalid for a call of no call's shape, busted-locator
  // against the other logs' consensus, else unverified or unique.
  TContestVerdict VerdictWithoutLog(const TContestLog& Own, const TIndexedQso& Qso) const;
  // The verdict of a QSO before its match: invalid, out-of-period,
  // out-of-segment, not-eligible; none when it is to be matched.
  std::optional<TContestVerdict> VerdictBeforeMatch(const TContestLog& Own, const TIndexedQso& Qso,
                                                    const std::optional<TSegment>& Segment) const;
  // The entry without its QSOs.
  TContestEntry EntryHead(std::size_t Log, const TJudgedLog& Judged) const;
  // The QSO Own.Qsos[Index], whose record is Record, in words.
  // Segment: the entry's, when its section counts one.
  TContestQso Told(const TContestLog& Own, std::size_t Index, const TEdiQso& Record, const TJudgedQso& Judged,
                   const std::optional<TSegment>& Segment) const;
  // Why the QSO got its verdict: a sentence naming what the other log holds.
  std::string Reason(const TContestLog& Own, const TIndexedQso& Qso, const TEdiQso& Record,
                     const TJudgedQso& Judged, const std::optional<TSegment>& Segment) const;
  // The reason of a QSO whose verdict no other log's record decides.
  std::optional<std::string> ReasonWithoutRecord(const TContestLog& Own, const TIndexedQso& Qso, const TEdiQso& Record,
                                                 const TJudgedQso& Judged, const std::optional<TSegment>& Segment) const;
  // The reason of a QSO with the other log's record Found.
  std::string ReasonOfRecord(const TContestLog& Own, const TIndexedQso& Qso, const TJudgedQso& Judged, const TContestLog& Other,
                             const TIndexedQso& Found) const;
  std::uint32_t IndexOf(const TContestLog& Log) const { return static_cast<std::uint32_t>(&Log - Logs_.data()); }

  TContestRules Rules_;
  TCallNumbers Calls_;
  std::vector<TContestLog> Logs_;
  std::unordered_map<std::uint64_t, std::uint32_t> LogOfStation_;  // band << 32 | station
  std::map<int, TWorkedIndex> WorkedByBand_;
  TContestVoices Voices_;
};

}  // namespace qadrix::contest
