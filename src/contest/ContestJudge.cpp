#include "contest/ContestJudge.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "calc/ContestSquare.h"
#include "calc/DisplayTexts.h"
#include "contest/ContestCalls.h"
#include "logs/LogPairDistance.h"

namespace qadrix::contest {


namespace {

std::uint64_t StationKey(int BandMhz, std::uint32_t Station) {
  return std::uint64_t{static_cast<std::uint32_t>(BandMhz)} << 32 | Station;
}

bool WorkedOrder(const TWorkedEntry& A, const TWorkedEntry& B) {
  return std::tie(A.Call, A.Log, A.Qso) < std::tie(B.Call, B.Log, B.Qso);
}

bool SameLocator(const TIndexedQso& Qso, const std::string& ScoredLocator) {
  return std::memcmp(Qso.Locator, ScoredLocator.data(), ScoredLocatorLength) == 0;
}

}  // namespace

TContest::TContest(TContestRules Rules, TCallNumbers Calls, std::vector<TContestLog> Logs)
    : Rules_(std::move(Rules)), Calls_(std::move(Calls)), Logs_(std::move(Logs)) {
  for (std::uint32_t Index = 0; Index < Logs_.size(); ++Index) {
    const TContestLog& Log = Logs_[Index];
    LogOfStation_[StationKey(Log.BandMhz, Log.Station)] = Index;
    std::vector<TWorkedEntry>& Worked = WorkedByBand_[Log.BandMhz];
    for (std::uint32_t Qso = 0; Qso < Log.Qsos.size(); ++Qso)
      if (Log.Qsos[Qso].Call != NoCall && Log.Qsos[Qso].Minute != NoNumber)
        Worked.push_back({Log.Qsos[Qso].Call, Index, Qso});
  }
  for (auto& [Band, Worked] : WorkedByBand_) std::sort(Worked.begin(), Worked.end(), WorkedOrder);
}

const TContestLog* TContest::LogOf(int BandMhz, std::uint32_t Station) const {
  const auto Found = LogOfStation_.find(StationKey(BandMhz, Station));
  return Found == LogOfStation_.end() ? nullptr : &Logs_[Found->second];
}

std::pair<const TWorkedEntry*, const TWorkedEntry*> TContest::WorkedWith(int BandMhz, std::uint32_t Call) const {
  const auto Band = WorkedByBand_.find(BandMhz);
  if (Band == WorkedByBand_.end()) return {nullptr, nullptr};
  const std::vector<TWorkedEntry>& Worked = Band->second;
  const auto Range = std::equal_range(Worked.begin(), Worked.end(), TWorkedEntry{Call, 0, 0},
                                      [](const TWorkedEntry& A, const TWorkedEntry& B) { return A.Call < B.Call; });
  return {Worked.data() + (Range.first - Worked.begin()), Worked.data() + (Range.second - Worked.begin())};
}

TJudgedQso TContest::MatchedInOtherLog(const TContestLog& Own, const TIndexedQso& Qso, std::uint32_t OtherIndex) const {
  const int Tolerance = Rules_.ToleranceMinutes;
  const TContestLog& Other = Logs_[OtherIndex];
  TJudgedQso Match;
  Match.OtherLog = OtherIndex;
  const auto [First, Last] = WorkedWith(Own.BandMhz, Own.Station);
  const TWorkedEntry* OthersFirst = std::lower_bound(
      First, Last, OtherIndex, [](const TWorkedEntry& Entry, std::uint32_t Log) { return Entry.Log < Log; });
  for (const TWorkedEntry* Entry = OthersFirst; Entry != Last && Entry->Log == OtherIndex; ++Entry) {
    const TIndexedQso& Candidate = Other.Qsos[Entry->Qso];
    if (Match.OtherQso == NoIndex ||
        std::abs(Candidate.Minute - Qso.Minute) < std::abs(Other.Qsos[Match.OtherQso].Minute - Qso.Minute))
      Match.OtherQso = Entry->Qso;
  }
  if (Match.OtherQso == NoIndex) {
    // The other side may have miscopied this call: one slip away, the serial right, in time.
    const std::string& OwnCall = Calls_.Call(Own.Station);
    const auto Begin = std::lower_bound(Other.ByTime.begin(), Other.ByTime.end(), Qso.Minute - Tolerance,
                                        [&Other](std::uint32_t Index, std::int32_t Minute) { return Other.Qsos[Index].Minute < Minute; });
    for (auto Each = Begin; Each != Other.ByTime.end() && Other.Qsos[*Each].Minute <= Qso.Minute + Tolerance; ++Each) {
      const TIndexedQso& Candidate = Other.Qsos[*Each];
      if (Candidate.Call == NoCall || Candidate.ReceivedSerial == NoNumber || Candidate.ReceivedSerial != Qso.SentSerial ||
          !OneSlipApart(Calls_.Call(Candidate.Call), OwnCall))
        continue;
      Match.OtherQso = *Each;
      Match.Verdict = TContestVerdict::Confirmed;
      return Match;
    }
    Match.Verdict = TContestVerdict::NotInLog;
    return Match;
  }
  const TIndexedQso& Found = Other.Qsos[Match.OtherQso];
  if (std::abs(Found.Minute - Qso.Minute) > Tolerance)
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

TJudgedQso TContest::MatchedWithoutLog(const TContestLog& Own, const TIndexedQso& Qso) const {
  const int Tolerance = Rules_.ToleranceMinutes;
  const std::string& Worked = Calls_.Call(Qso.Call);
  const auto [First, Last] = WorkedWith(Own.BandMhz, Own.Station);
  TJudgedQso Match;
  for (const TWorkedEntry* Entry = First; Entry != Last; ++Entry) {
    const TContestLog& Other = Logs_[Entry->Log];
    const TIndexedQso& Candidate = Other.Qsos[Entry->Qso];
    if (std::abs(Candidate.Minute - Qso.Minute) > Tolerance || Candidate.SentSerial == NoNumber ||
        Candidate.SentSerial != Qso.ReceivedSerial || !OneSlipApart(Calls_.Call(Other.Station), Worked))
      continue;
    Match.Verdict = TContestVerdict::BustedCall;
    Match.OtherLog = Entry->Log;
    Match.OtherQso = Entry->Qso;
    return Match;
  }
  Match.Verdict = Rules_.RemoveUniques ? TContestVerdict::Unique : TContestVerdict::Unverified;
  return Match;
}

TJudgedQso TContest::Matched(const TContestLog& Own, const TIndexedQso& Qso) const {
  if (const TContestLog* Other = LogOf(Own.BandMhz, Qso.Call)) return MatchedInOtherLog(Own, Qso, IndexOf(*Other));
  return MatchedWithoutLog(Own, Qso);
}

TJudgedLog TContest::Judged(std::size_t LogIndex) const {
  const TContestLog& Log = Logs_[LogIndex];
  TJudgedLog Judged;
  Judged.Qsos.reserve(Log.Qsos.size());
  const std::int64_t Multiplier = Rules_.BandMultiplier(Log.BandMhz).value_or(1);
  std::unordered_map<std::uint32_t, std::uint32_t> FirstOfCall;  // the first QSO with each call judged by the other logs
  for (std::uint32_t Index = 0; Index < Log.Qsos.size(); ++Index) {
    const TIndexedQso& Qso = Log.Qsos[Index];
    TJudgedQso& Verdict = Judged.Qsos.emplace_back();
    if (Qso.LocatorScores) {
      const TLogSphericDistance Distance =
          CalculateLogSphericDistance(Log.ScoredLocator, std::string_view(Qso.Locator, ScoredLocatorLength));
      if (Distance.Km) Verdict.DistanceKm = static_cast<std::int16_t>(CommencedKm(*Distance.Km));
    }
    if (Qso.Minute == NoNumber || Qso.Call == NoCall || !Qso.LocatorScores) continue;  // invalid
    if (!Rules_.InPeriod(Qso.Minute)) {
      Verdict.Verdict = TContestVerdict::OutOfPeriod;
    } else if (!Rules_.EligibleCall(Calls_.Call(Qso.Call))) {
      Verdict.Verdict = TContestVerdict::NotEligible;
    } else if (const auto [First, New] = FirstOfCall.try_emplace(Qso.Call, Index); !New) {
      Verdict.Verdict = TContestVerdict::Duplicate;
      Verdict.OtherQso = First->second;
    } else {
      const TJudgedQso Match = Matched(Log, Qso);
      Verdict.Verdict = Match.Verdict;
      Verdict.OtherLog = Match.OtherLog;
      Verdict.OtherQso = Match.OtherQso;
    }
    const std::int64_t Points = JudgedPoints(Verdict, Multiplier);
    if (Points > 0) {
      ++Judged.ValidQsos;
      Judged.Points += Points;
      if (!Judged.BestDx || Verdict.DistanceKm > Judged.Qsos[*Judged.BestDx].DistanceKm) Judged.BestDx = Index;
    }
  }
  return Judged;
}

TContestEntry TContest::EntryHead(std::size_t LogIndex, const TJudgedLog& Judged) const {
  const TContestLog& Log = Logs_[LogIndex];
  TContestEntry Entry;
  Entry.File = Log.File;
  Entry.Call = Log.Call;
  Entry.BandMhz = Log.BandMhz;
  const TContestSection* Section = Rules_.SectionOf(Log.PSect);
  Entry.Section = Section ? Section->Name : Log.PSect;
  Entry.Locator = Log.Locator;
  Entry.ClaimedQsos = static_cast<long>(Log.Qsos.size());
  Entry.ClaimedPoints = Log.ClaimedPoints;
  Entry.Points = Judged.Points;
  Entry.ValidQsos = Judged.ValidQsos;
  return Entry;
}

}  // namespace qadrix::contest
