/*
 * Cross-checks the logs of a contest against each other and scores each QSO. The constructor sorts
 * the QSOs of all logs into two indexes per band, which later lookups search by binary search and
 * do not change. Judged walks one log in file order: the QSO's own fields and the rules are tried
 * first, then duplicates, and only then Matched, which looks into the worked station's log or,
 * when there is none, into logs of calls one slip away. EntryHead turns the sums into the head of
 * a result entry.
 */
#include "contest/ContestJudge.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <tuple>
#include <unordered_map>

#include "calc/ContestSquare.h"
#include "calc/DisplayTexts.h"
#include "contest/ContestCalls.h"
#include "logs/LogPairDistance.h"

namespace qadrix::contest {


namespace {

// The band fills the upper 32 bits and the station the lower, so one station's logs on two bands
// get different keys.
std::uint64_t StationKey(int BandMhz, std::uint32_t Station) {
  return std::uint64_t{static_cast<std::uint32_t>(BandMhz)} << 32 | Station;
}

// Call, serial and log come first so that WithPrefix can cut out one block whose entries run by
// minute. Qso comes last and settles ties, which keeps records of one minute in file order.
auto BySentSerialKey(const TWorkedEntry& Entry) {
  return std::tie(Entry.Call, Entry.SentSerial, Entry.Log, Entry.Minute, Entry.Qso);
}

// Without the serial in the key, all records of one log with one call run by minute, which Nearest
// needs when the serial is not to be trusted.
auto ByLogKey(const TWorkedEntry& Entry) { return std::tie(Entry.Call, Entry.Log, Entry.Minute, Entry.Qso); }

// The entries of Sorted whose fields that Project picks (a tuple of the
// first fields of Sorted's order) are Prefix.
template <typename TProject, typename TPrefix>
std::span<const TWorkedEntry> WithPrefix(std::span<const TWorkedEntry> Sorted, TProject Project, const TPrefix& Prefix) {
  // Both searches compare only the projected fields, so Project must pick the leading fields of
  // the order Sorted has; other fields would break the binary search. The result is a view into
  // Sorted, empty when nothing has the prefix.
  const auto Begin = std::lower_bound(Sorted.begin(), Sorted.end(), Prefix,
                                      [&](const TWorkedEntry& Entry, const TPrefix& Wanted) { return Project(Entry) < Wanted; });
  const auto End = std::upper_bound(Begin, Sorted.end(), Prefix,
                                    [&](const TPrefix& Wanted, const TWorkedEntry& Entry) { return Wanted < Project(Entry); });
  return {Begin, End};
}

std::tuple<std::uint32_t, std::int32_t> CallAndSerial(const TWorkedEntry& Entry) { return {Entry.Call, Entry.SentSerial}; }
std::tuple<std::uint32_t, std::int32_t, std::uint32_t> CallSerialAndLog(const TWorkedEntry& Entry) {
  return {Entry.Call, Entry.SentSerial, Entry.Log};
}
std::tuple<std::uint32_t, std::uint32_t> CallAndLog(const TWorkedEntry& Entry) { return {Entry.Call, Entry.Log}; }

// The entries of Block (ordered by minute) within Tolerance of Minute.
std::span<const TWorkedEntry> WithinTolerance(std::span<const TWorkedEntry> Block, std::int32_t Minute, int Tolerance) {
  // Both ends are inclusive: minute 600 with a tolerance of 5 takes 595 to 605.
  const auto Begin = std::lower_bound(Block.begin(), Block.end(), Minute - Tolerance,
                                      [](const TWorkedEntry& Entry, std::int32_t Wanted) { return Entry.Minute < Wanted; });
  const auto End = std::upper_bound(Begin, Block.end(), Minute + Tolerance,
                                    [](std::int32_t Wanted, const TWorkedEntry& Entry) { return Wanted < Entry.Minute; });
  return {Begin, End};
}

// The entry of Block (ordered by minute, then file order) nearest in time to
// Minute: of two as near, the earlier; of records of one minute, the first
// in the file. Null for an empty Block.
const TWorkedEntry* Nearest(std::span<const TWorkedEntry> Block, std::int32_t Minute) {
  const auto ByMinute = [](const TWorkedEntry& Entry, std::int32_t Wanted) { return Entry.Minute < Wanted; };
  // The first entry at or after Minute, and so already the first in the file among records of its
  // minute.
  const auto After = std::lower_bound(Block.begin(), Block.end(), Minute, ByMinute);
  if (After == Block.begin()) return After == Block.end() ? nullptr : &*After;
  // Steps back from the last earlier entry to the first one of that same minute. With entries at
  // 10, 10 and 14 and Minute 12, After is 14 and Before the first 10; both are 2 away, and the
  // earlier wins.
  const auto Before = std::lower_bound(Block.begin(), After, std::prev(After)->Minute, ByMinute);
  if (After == Block.end() || Minute - Before->Minute <= After->Minute - Minute) return &*Before;
  return &*After;
}

// Compares exactly ScoredLocatorLength bytes, case included, so ScoredLocator must hold at least
// that many.
bool SameLocator(const TIndexedQso& Qso, const std::string& ScoredLocator) {
  return std::memcmp(Qso.Locator, ScoredLocator.data(), ScoredLocatorLength) == 0;
}

}  // namespace

// Turns the marker NoNumber into an empty optional, so that it never enters a score as a distance.
std::optional<std::int64_t> KmOf(const TJudgedQso& Judged) {
  if (Judged.DistanceKm == NoNumber) return std::nullopt;
  return Judged.DistanceKm;
}

namespace {

// The log of each station and band: its index into Logs.
std::unordered_map<std::uint64_t, std::uint32_t> LogsOfStations(const std::vector<TContestLog>& Logs) {
  std::unordered_map<std::uint64_t, std::uint32_t> OfStation;
  for (std::uint32_t Index = 0; Index < Logs.size(); ++Index)
    OfStation[StationKey(Logs[Index].BandMhz, Logs[Index].Station)] = Index;
  return OfStation;
}

}  // namespace

// The later initialisers read the members, because the parameters have been moved from. Members
// are initialised in the order of their declaration, so Logs_, Calls_ and Rules_ must be declared
// before LogOfStation_ and Voices_, and LogOfStation_ before Voices_, whose callback uses it
// through LogOf.
TContest::TContest(TContestRules Rules, TCallNumbers Calls, std::vector<TContestLog> Logs)
    : Rules_(std::move(Rules)),
      Calls_(std::move(Calls)),
      Logs_(std::move(Logs)),
      LogOfStation_(LogsOfStations(Logs_)),
      Voices_(Logs_, Calls_, Rules_.Consensus,
              [this](int BandMhz, std::uint32_t Call) { return LogOf(BandMhz, Call) != nullptr; }) {
  for (std::uint32_t Index = 0; Index < Logs_.size(); ++Index) {
    const TContestLog& Log = Logs_[Index];
    // Makes the band's index even for a log without QSOs, so a band with a log always has one.
    std::vector<TWorkedEntry>& Worked = WorkedByBand_[Log.BandMhz].BySentSerial;
    for (std::uint32_t Qso = 0; Qso < Log.Qsos.size(); ++Qso) {
      const TIndexedQso& Each = Log.Qsos[Qso];
      // A QSO without a call or a minute cannot be found by either order and stays out. One
      // without a sent serial goes in, under NoNumber.
      if (Each.Call != NoCall && Each.Minute != NoNumber) Worked.push_back({Each.Call, Each.SentSerial, Index, Each.Minute, Qso});
    }
  }
  for (auto& [Band, Worked] : WorkedByBand_) {
    // Both orders hold the same entries; the copy is taken once all logs are in.
    Worked.ByLog = Worked.BySentSerial;
    std::sort(Worked.BySentSerial.begin(), Worked.BySentSerial.end(),
              [](const TWorkedEntry& A, const TWorkedEntry& B) { return BySentSerialKey(A) < BySentSerialKey(B); });
    std::sort(Worked.ByLog.begin(), Worked.ByLog.end(),
              [](const TWorkedEntry& A, const TWorkedEntry& B) { return ByLogKey(A) < ByLogKey(B); });
  }
}

const TContestLog* TContest::LogOf(int BandMhz, std::uint32_t Station) const {
  const auto Found = LogOfStation_.find(StationKey(BandMhz, Station));
  return Found == LogOfStation_.end() ? nullptr : &Logs_[Found->second];
}

const TWorkedIndex* TContest::IndexOfBand(int BandMhz) const {
  const auto Band = WorkedByBand_.find(BandMhz);
  return Band == WorkedByBand_.end() ? nullptr : &Band->second;
}

std::uint32_t TContest::MatchingRecord(const TWorkedIndex& Index, const TContestLog& Own, const TIndexedQso& Qso,
                                       std::uint32_t OtherIndex) const {
  // Records without a sent serial are indexed under NoNumber, so a missing received serial would
  // otherwise match them.
  if (Qso.ReceivedSerial == NoNumber) return NoIndex;
  const std::span<const TWorkedEntry> Window = WithinTolerance(
      WithPrefix(Index.BySentSerial, CallSerialAndLog, std::tuple(Own.Station, Qso.ReceivedSerial, OtherIndex)),
      Qso.Minute, Rules_.ToleranceMinutes);
  if (!Rules_.CompareReports) {
    const TWorkedEntry* Found = Nearest(Window, Qso.Minute);
    return Found ? Found->Qso : NoIndex;
  }
  // Filtering keeps the order by minute that Nearest relies on. Found then points into this local
  // vector, so only its Qso number leaves the method.
  std::vector<TWorkedEntry> SameReport;
  const TContestLog& Other = Logs_[OtherIndex];
  for (const TWorkedEntry& Entry : Window)
    if (Qso.ReceivedReport != NoNumber && Other.Qsos[Entry.Qso].SentReport == Qso.ReceivedReport) SameReport.push_back(Entry);
  const TWorkedEntry* Found = Nearest(SameReport, Qso.Minute);
  return Found ? Found->Qso : NoIndex;
}

// Looks from the other side: a record in Other that received the serial sent here, within the
// tolerance, under a call one slip from this station's. The first such record in the order of
// ByReceivedSerial is taken, not the nearest in time.
std::uint32_t TContest::MiscopiedRecord(const TContestLog& Own, const TIndexedQso& Qso, const TContestLog& Other) const {
  if (Qso.SentSerial == NoNumber) return NoIndex;
  const int Tolerance = Rules_.ToleranceMinutes;
  const std::string& OwnCall = Calls_.Call(Own.Station);
  const auto Key = [&Other](std::uint32_t Index) { return std::pair(Other.Qsos[Index].ReceivedSerial, Other.Qsos[Index].Minute); };
  // ByReceivedSerial must be ordered by received serial, then minute. For sent serial 17 at minute
  // 600 and a tolerance of 5, the walk runs from (17, 595) through (17, 605).
  auto Each = std::lower_bound(Other.ByReceivedSerial.begin(), Other.ByReceivedSerial.end(),
                               std::pair(Qso.SentSerial, Qso.Minute - Tolerance),
                               [&Key](std::uint32_t Index, const auto& Wanted) { return Key(Index) < Wanted; });
  for (; Each != Other.ByReceivedSerial.end() && Key(*Each) <= std::pair(Qso.SentSerial, Qso.Minute + Tolerance); ++Each) {
    const TIndexedQso& Candidate = Other.Qsos[*Each];
    if (Candidate.Call != NoCall && OneSlipApart(Calls_.Call(Candidate.Call), OwnCall)) return *Each;
  }
  return NoIndex;
}

// Of the other log's records with this station, one that matches the QSO
// within the tolerance is taken before the nearest: a logged attempt nearer
// in time must not hide the record of the QSO. The nearest decides the
// fault only when none matches.
TJudgedQso TContest::MatchedInOtherLog(const TContestLog& Own, const TIndexedQso& Qso, std::uint32_t OtherIndex) const {
  const TContestLog& Other = Logs_[OtherIndex];
  TJudgedQso Match;
  Match.OtherLog = OtherIndex;
  const TWorkedIndex& Index = *IndexOfBand(Own.BandMhz);  // Own's QSOs are in it
  Match.OtherQso = MatchingRecord(Index, Own, Qso, OtherIndex);
  if (Match.OtherQso == NoIndex) {
    // No record fits serial and time, so the nearest one with this station is taken whatever its
    // serial, to name what differs.
    const TWorkedEntry* Found = Nearest(WithPrefix(Index.ByLog, CallAndLog, std::tuple(Own.Station, OtherIndex)), Qso.Minute);
    if (Found) Match.OtherQso = Found->Qso;
  }
  if (Match.OtherQso == NoIndex) {
    // The other side may have miscopied this call: one slip away, the serial right, in time.
    Match.OtherQso = MiscopiedRecord(Own, Qso, Other);
    Match.Verdict = Match.OtherQso == NoIndex ? TContestVerdict::NotInLog : TContestVerdict::Confirmed;
    return Match;
  }
  const TIndexedQso& Found = Other.Qsos[Match.OtherQso];
  // The first difference decides, time before locator before exchange. With a tolerance of 5, a
  // record at 600 that sent serial 12 confirms a QSO at 603 that received 12 and the right
  // locator; had it received 13, the nearest record would make it BustedExchange.
  if (std::abs(Found.Minute - Qso.Minute) > Rules_.ToleranceMinutes)
    Match.Verdict = TContestVerdict::Time;
  else if (!SameLocator(Qso, Other.ScoredLocator))
    Match.Verdict = TContestVerdict::BustedLocator;
  else if (Qso.ReceivedSerial == NoNumber || Qso.ReceivedSerial != Found.SentSerial)
    Match.Verdict = TContestVerdict::BustedExchange;
  else if (Rules_.CompareReports && (Qso.ReceivedReport == NoNumber || Qso.ReceivedReport != Found.SentReport))
    Match.Verdict = TContestVerdict::BustedExchange;
  else
    Match.Verdict = TContestVerdict::Confirmed;
  return Match;
}

// The worked call has no log: a log of a call one slip away that holds a
// QSO with this station, sending the serial received, in time, shows the
// call miscopied. Such records are looked up by the serial they carry, one
// log at a time.
TJudgedQso TContest::MatchedWithoutLog(const TContestLog& Own, const TIndexedQso& Qso) const {
  const std::string& Worked = Calls_.Call(Qso.Call);
  const TWorkedIndex* Index = IndexOfBand(Own.BandMhz);
  TJudgedQso Match;
  // Stands unless a miscopied call is found below, which overrides even Invalid for a call of no
  // call's shape.
  Match.Verdict = VerdictWithoutLog(Own, Qso);
  if (Index == nullptr || Qso.ReceivedSerial == NoNumber) return Match;
  // Records of all logs on the band that worked this station and sent this serial, grouped by log
  // and by minute within each.
  std::span<const TWorkedEntry> Rest =
      WithPrefix(Index->BySentSerial, CallAndSerial, std::tuple(Own.Station, Qso.ReceivedSerial));
  while (!Rest.empty()) {
    const std::uint32_t Log = Rest.front().Log;
    // Rest starts with Log's entries, so the partition point is the end of its run: logs 2, 2, 5
    // give a run of two, then a run of one.
    const std::span<const TWorkedEntry> OfLog(
        Rest.begin(), std::partition_point(Rest.begin(), Rest.end(), [Log](const TWorkedEntry& Entry) { return Entry.Log == Log; }));
    // Must come before the continue below, or a skipped log would be looked at forever.
    Rest = Rest.subspan(OfLog.size());
    if (Log == IndexOf(Own) || !OneSlipApart(Calls_.Call(Logs_[Log].Station), Worked)) continue;
    if (const TWorkedEntry* Found = Nearest(WithinTolerance(OfLog, Qso.Minute, Rules_.ToleranceMinutes), Qso.Minute)) {
      Match.Verdict = TContestVerdict::BustedCall;
      Match.OtherLog = Log;
      Match.OtherQso = Found->Qso;
      return Match;
    }
  }
  return Match;
}

TContestVerdict TContest::VerdictWithoutLog(const TContestLog& Own, const TIndexedQso& Qso) const {
  // The order matters: a misshapen call is Invalid even where uniques are removed, and the
  // consensus on the locator is asked only where uniques count.
  if (!Qso.CallShaped) return TContestVerdict::Invalid;
  if (Rules_.RemoveUniques) return TContestVerdict::Unique;
  const TConsensus* Consensus = Voices_.ConsensusOf(Own.BandMhz, Qso.Call);
  if (Consensus && std::memcmp(Consensus->Locator, Qso.Locator, ScoredLocatorLength) != 0)
    return TContestVerdict::BustedLocator;
  return TContestVerdict::Unverified;
}

TJudgedQso TContest::Matched(const TContestLog& Own, const TIndexedQso& Qso) const {
  // Qso.Call must be a real call here; VerdictBeforeMatch has already turned away NoCall.
  if (const TContestLog* Other = LogOf(Own.BandMhz, Qso.Call)) return MatchedInOtherLog(Own, Qso, IndexOf(*Other));
  return MatchedWithoutLog(Own, Qso);
}

std::optional<TSegment> TContest::SegmentOfLog(const TContestLog& Log) const {
  const TContestSection* Section = Rules_.SectionOf(Log.PSect);
  // No segment means that no QSO of the log can become OutOfSegment.
  if (Section == nullptr || Section->Hours == 0) return std::nullopt;
  // Only QSOs of the contest's periods place the segment: a test QSO the
  // day before moves nothing.
  std::vector<std::int32_t> Minutes;
  for (const TIndexedQso& Qso : Log.Qsos)
    if (Qso.Minute != NoNumber && Rules_.InPeriod(Qso.Minute)) Minutes.push_back(Qso.Minute);
  // The log's own order need not be by time.
  std::sort(Minutes.begin(), Minutes.end());
  return SegmentOf(*Section, Minutes);
}

std::optional<TContestVerdict> TContest::VerdictBeforeMatch(const TContestLog& Own, const TIndexedQso& Qso,
                                                            const std::optional<TSegment>& Segment) const {
  // Comes first because the later tests use the minute and look up the call, which must both
  // exist.
  if (Qso.Minute == NoNumber || Qso.Call == NoCall || !Qso.LocatorScores || Qso.Call == Own.Station)
    return TContestVerdict::Invalid;
  if (!Rules_.InPeriod(Qso.Minute)) return TContestVerdict::OutOfPeriod;
  if (Segment && !Segment->Contains(Qso.Minute)) return TContestVerdict::OutOfSegment;
  if (!Rules_.EligibleCall(Calls_.Call(Qso.Call))) return TContestVerdict::NotEligible;
  return std::nullopt;
}

TJudgedLog TContest::Judged(std::size_t LogIndex) const {
  const TContestLog& Log = Logs_[LogIndex];
  TJudgedLog Judged;
  Judged.Qsos.reserve(Log.Qsos.size());
  const std::int64_t Multiplier = Rules_.BandMultiplier(Log.BandMhz).value_or(1);
  // Depends on the whole log, so it is worked out once before any QSO is judged.
  const std::optional<TSegment> Segment = SegmentOfLog(Log);
  // The first QSO with each call that keeps its points: a later one with the
  // call is its duplicate. A QSO that counts for nothing (an attempt no log
  // holds) makes no duplicate.
  std::unordered_map<std::uint32_t, std::uint32_t> CountedOfCall;
  for (std::uint32_t Index = 0; Index < Log.Qsos.size(); ++Index) {
    const TIndexedQso& Qso = Log.Qsos[Index];
    TJudgedQso& Verdict = Judged.Qsos.emplace_back();
    if (Qso.LocatorScores) {
      const TLogSphericDistance Distance =
          CalculateLogSphericDistance(Log.ScoredLocator, std::string_view(Qso.Locator, ScoredLocatorLength));
      // Kept for QSOs that lose their points too. No distance on the Earth is much over 20,000 km,
      // so it fits 16 bits.
      if (Distance.Km) Verdict.DistanceKm = static_cast<std::int16_t>(CommencedKm(*Distance.Km));
    }
    if (const std::optional<TContestVerdict> Early = VerdictBeforeMatch(Log, Qso, Segment)) {
      Verdict.Verdict = *Early;
    } else if (const auto Counted = CountedOfCall.find(Qso.Call); Counted != CountedOfCall.end()) {
      Verdict.Verdict = TContestVerdict::Duplicate;
      // For a duplicate this is an index into the log being judged, not into another station's.
      Verdict.OtherQso = Counted->second;
    } else {
      const TJudgedQso Match = Matched(Log, Qso);
      // Copied field by field, because assigning Match whole would overwrite the distance set
      // above.
      Verdict.Verdict = Match.Verdict;
      Verdict.OtherLog = Match.OtherLog;
      Verdict.OtherQso = Match.OtherQso;
      // If a call is worked three times and the verdicts begin NotInLog, Confirmed, the third is a
      // duplicate of the second.
      if (KeepsPoints(Match.Verdict)) CountedOfCall.emplace(Qso.Call, Index);
    }
    const std::int64_t Points = Rules_.QsoScore(Verdict.Verdict, KmOf(Verdict), Qso.ClaimsPoints, Multiplier);
    // The sum may pass below zero on the way, as only the final one is raised to 0: -20 then 50
    // gives 30.
    Judged.Points += Points;
    if (Points > 0) {
      ++Judged.ValidQsos;
      // Strictly greater, so of equally long QSOs the first in the file stays the best.
      if (!Judged.BestDx || Verdict.DistanceKm > Judged.Qsos[*Judged.BestDx].DistanceKm) Judged.BestDx = Index;
    }
  }
  // Penalties take points away, never more than the entry has.
  Judged.Points = std::max<std::int64_t>(Judged.Points, 0);
  return Judged;
}

// Judged must be the result for the same LogIndex. Rank, BestDx and Qsos keep their defaults here.
TContestEntry TContest::EntryHead(std::size_t LogIndex, const TJudgedLog& Judged) const {
  const TContestLog& Log = Logs_[LogIndex];
  TContestEntry Entry;
  Entry.File = Log.File;
  Entry.Call = Log.Call;
  Entry.BandMhz = Log.BandMhz;
  const TContestSection* Section = Rules_.SectionOf(Log.PSect);
  // A PSect that the rules do not know is passed on as written, and SectionOfRules tells the two
  // cases apart.
  Entry.Section = Section ? Section->Name : Log.PSect;
  Entry.SectionOfRules = Section != nullptr;
  Entry.Locator = Log.Locator;
  Entry.ClaimedQsos = static_cast<long>(Log.Qsos.size());
  Entry.ClaimedPoints = Log.ClaimedPoints;
  Entry.Points = Judged.Points;
  Entry.ValidQsos = Judged.ValidQsos;
  // A reason is what makes a check log, so the flag and the text cannot disagree.
  Entry.CheckLog = !Log.CheckLogReason.empty();
  Entry.CheckLogReason = Log.CheckLogReason;
  return Entry;
}

}  // namespace qadrix::contest
