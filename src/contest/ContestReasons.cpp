// An entry told in words: each QSO's fields as its log writes them, the
// reason of its verdict, and the other station's record of a QSO it lost.
// Only the entries handed out are told, one at a time, so that the strings
// of a whole contest are never held at once.
#include <cstdio>
#include <cstdlib>

#include "calc/ContestSquare.h"
#include "contest/ContestJudge.h"
#include "text/Blanks.h"
#include "text/ShownField.h"

namespace qadrix::contest {


namespace {

std::string Hhmm(std::int32_t Minute) {
  const int OfDay = Minute % (24 * 60);
  char Text[8];
  std::snprintf(Text, sizeof Text, "%02d%02d", OfDay / 60, OfDay % 60);
  return Text;
}

std::string SerialText(std::int32_t Serial) { return Serial == NoNumber ? "none" : std::to_string(Serial); }

// "S50AAA's log": by its call alone, for the reasons reach the published
// reports, where no file name of the manager belongs.
std::string LogName(const TContestLog& Log) { return CutField(Log.Call) + "'s log"; }

// Why a QSO's fields cannot be read, or name no other station.
std::string InvalidReason(const TContestLog& Own, const TIndexedQso& Qso, const TEdiQso& Record) {
  if (Qso.Minute == NoNumber)
    return "the date \"" + CutField(Record.Date) + "\" or the time \"" + CutField(Record.Time) + "\" cannot be read";
  if (Qso.Call == NoCall) return "the call \"" + CutField(Record.Call) + "\" cannot be read";
  if (Qso.Call == Own.Station)
    return "the call \"" + CutField(Record.Call) + "\" is the log's own station, " + CutField(Own.Call);
  if (!Qso.LocatorScores)
    return "the received locator \"" + CutField(Record.Locator) + "\" is not a locator of 6 or 8 characters";
  // Letters and digits of no call's shape, which no station one slip away confirms.
  if (Record.Call.find_first_of("0123456789") == std::string_view::npos) return "no call: it has no digit";
  return "no call: it has fewer than 3 characters";
}

// The EDI mode code's meaning: 1 SSB, 2 CW, ... The codes 3 and 4 name
// each other's direction.
const char* ModeName(int Code) {
  constexpr const char* Names[] = {"SSB", "CW", "SSB sent, CW received", "CW sent, SSB received", "AM", "FM",
                                   "RTTY", "SSTV", "ATV"};
  return Names[Code - 1];
}

// The mode code 1 to 9 of a field; none for 0 (not given), empty or another text.
std::optional<int> ModeCode(std::string_view Field) {
  Field = WithoutBlanksAround(Field);
  if (Field.size() != 1 || Field[0] < '1' || Field[0] > '9') return std::nullopt;
  return Field[0] - '0';
}

// The mode code the other side of a QSO of Code logs: 3 (SSB sent, CW
// received) is 4 there.
int ModeOfOtherSide(int Code) { return Code == 3 ? 4 : Code == 4 ? 3 : Code; }

// "; the other log has mode 2 (CW)" when the two logs of one QSO give
// modes that differ; empty otherwise.
std::string ModeDifference(std::string_view OwnMode, std::string_view OtherRecord) {
  std::string_view OtherMode = OtherRecord;
  for (int Field = 1; Field < 4; ++Field) {
    const std::size_t Semicolon = OtherMode.find(';');
    if (Semicolon == std::string_view::npos) return {};
    OtherMode.remove_prefix(Semicolon + 1);
  }
  OtherMode = OtherMode.substr(0, OtherMode.find(';'));
  const std::optional<int> Own = ModeCode(OwnMode), Other = ModeCode(OtherMode);
  if (!Own || !Other || ModeOfOtherSide(*Own) == *Other) return {};
  return "; the other log has mode " + std::to_string(*Other) + " (" + ModeName(*Other) + ")";
}

}  // namespace

std::optional<std::string> TContest::ReasonWithoutRecord(const TContestLog& Own, const TIndexedQso& Qso,
                                                         const TEdiQso& Record, const TJudgedQso& Judged,
                                                         const std::optional<TSegment>& Segment) const {
  if (Judged.Verdict == TContestVerdict::Invalid) return InvalidReason(Own, Qso, Record);
  const std::string& Worked = Calls_.Call(Qso.Call);
  switch (Judged.Verdict) {
    case TContestVerdict::OutOfPeriod:
      return "the QSO's time is outside the contest's periods";
    case TContestVerdict::OutOfSegment:
      return "the QSO's time is outside the hours its section counts: " + (Segment ? Segment->Text() : "");
    case TContestVerdict::NotEligible:
      return Worked + " is not a call the contest's rules admit";
    case TContestVerdict::Duplicate:
      return Worked + " was worked before, on line " + std::to_string(Own.Qsos[Judged.OtherQso].Line);
    case TContestVerdict::Unverified:
    case TContestVerdict::Unique: {
      std::string Reason = Worked + " sent no log for " + std::to_string(Own.BandMhz) + " MHz" +
                           (Rules_.RemoveUniques ? "; the rules remove such QSOs" : "");
      if (Voices_.LogsWorking(Own.BandMhz, Qso.Call) > 1) return Reason;
      const TPossibleCall Possible = Voices_.PossibleCall(Own.BandMhz, Worked);
      if (Possible.Call == NoCall) return Reason;
      return Reason + "; possible call: " + Calls_.Call(Possible.Call) + ", worked by " + std::to_string(Possible.Logs) +
             " logs";
    }
    default:
      break;
  }
  if (Judged.Verdict == TContestVerdict::BustedLocator && Judged.OtherLog == NoIndex) {
    const TConsensus& Consensus = *Voices_.ConsensusOf(Own.BandMhz, Qso.Call);
    return Worked + " sent no log; " + std::to_string(Consensus.Votes) + " of " + std::to_string(Consensus.Total) +
           " logs have " + std::string(Consensus.Locator, ScoredLocatorLength);
  }
  return std::nullopt;
}

std::string TContest::ReasonOfRecord(const TContestLog& Own, const TIndexedQso& Qso, const TJudgedQso& Judged, const TContestLog& Other,
                                     const TIndexedQso& Found) const {
  const std::string& Worked = Calls_.Call(Qso.Call);
  if (Judged.Verdict == TContestVerdict::BustedCall)
    return Worked + " sent no log, but " + LogName(Other) + " holds the QSO on line " + std::to_string(Found.Line) +
           " with serial " + SerialText(Found.SentSerial) + " sent: the call was miscopied";
  const std::string Where = LogName(Other) + " holds it on line " + std::to_string(Found.Line);
  switch (Judged.Verdict) {
    case TContestVerdict::Confirmed:
      if (Found.Call == Own.Station) return Where;
      return Where + " with the call miscopied as " + Calls_.Call(Found.Call) + ", serial " +
             SerialText(Found.ReceivedSerial) + " received";
    case TContestVerdict::Time: {
      const int Apart = std::abs(Found.Minute - Qso.Minute);
      return Where + " at " + Hhmm(Found.Minute) + ", " + std::to_string(Apart) + " minutes apart (more than " +
             std::to_string(Rules_.ToleranceMinutes) + ")";
    }
    case TContestVerdict::BustedLocator:
      return Where + "; its locator is " + Other.ScoredLocator + ", not " +
             std::string(Qso.Locator, ScoredLocatorLength) + " as received";
    default:  // busted-exchange: the serial, else the report
      if (Qso.ReceivedSerial == NoNumber || Qso.ReceivedSerial != Found.SentSerial)
        return Where + "; it sent serial " + SerialText(Found.SentSerial) + ", not " +
               SerialText(Qso.ReceivedSerial) + " as received";
      return Where + "; it sent report " + SerialText(Found.SentReport) + ", not " +
             SerialText(Qso.ReceivedReport) + " as received";
  }
}

std::string TContest::Reason(const TContestLog& Own, const TIndexedQso& Qso, const TEdiQso& Record,
                             const TJudgedQso& Judged, const std::optional<TSegment>& Segment) const {
  if (std::optional<std::string> Reason = ReasonWithoutRecord(Own, Qso, Record, Judged, Segment)) return *Reason;
  const TContestLog& Other = Logs_[Judged.OtherLog];
  if (Judged.OtherQso == NoIndex) return LogName(Other) + " holds no QSO with " + Calls_.Call(Own.Station);
  const TIndexedQso& Found = Other.Qsos[Judged.OtherQso];
  return ReasonOfRecord(Own, Qso, Judged, Other, Found) + ModeDifference(Record.Mode, Other.Record(Found));
}

TContestQso TContest::Told(const TContestLog& Log, std::size_t Index, const TEdiQso& Record, const TJudgedQso& Judged,
                           const std::optional<TSegment>& Segment) const {
  TContestQso Told;
  Told.Line = Record.Line;
  Told.Call = std::string(Record.Call);
  Told.Locator = Record.Locator;
  Told.Verdict = Judged.Verdict;
  if (Judged.DistanceKm != NoNumber) Told.DistanceKm = Judged.DistanceKm;
  const TIndexedQso& Qso = Log.Qsos[Index];
  Told.Points = Rules_.QsoScore(Judged.Verdict, KmOf(Judged), Qso.ClaimsPoints, Rules_.BandMultiplier(Log.BandMhz).value_or(1));
  Told.Reason = Reason(Log, Qso, Record, Judged, Segment);
  if (Judged.Verdict == TContestVerdict::Duplicate || Judged.OtherLog == NoIndex) return Told;
  const TContestLog& Other = Logs_[Judged.OtherLog];
  Told.OtherCall = Other.Call;
  if (Judged.OtherQso == NoIndex) return Told;
  Told.OtherLine = Other.Qsos[Judged.OtherQso].Line;
  // The other record goes to the reports of lost QSOs only: kept for
  // every QSO it would be a large part of a large contest's memory.
  if (!KeepsPoints(Judged.Verdict)) Told.OtherRecord = std::string(Other.Record(Other.Qsos[Judged.OtherQso]));
  return Told;
}

TContestEntry TContest::EntryRow(std::size_t LogIndex, const TJudgedLog& Judged) const {
  TContestEntry Row = EntryHead(LogIndex, Judged);
  if (!Judged.BestDx) return Row;
  // Only the stretch of records that holds the best DX is read again.
  const TContestLog& Log = Logs_[LogIndex];
  const auto& Stretches = Log.Edi.Stretches;
  std::size_t Stretch = 0;
  while (Stretch + 1 < Stretches.size() &&
         static_cast<std::size_t>(Stretches[Stretch + 1].RecordsBefore) <= *Judged.BestDx)
    ++Stretch;
  std::size_t Index = static_cast<std::size_t>(Stretches[Stretch].RecordsBefore);
  ForEachEdiQsoOfStretch(Log.Edi, Stretch, [&](const TEdiQso& Record) {
    if (Index == *Judged.BestDx) Row.Qsos.push_back(Told(Log, Index, Record, Judged.Qsos[Index], std::nullopt));
    ++Index;
  });
  if (!Row.Qsos.empty()) Row.BestDx = 0;
  return Row;
}

TContestEntry TContest::Entry(std::size_t LogIndex, const TJudgedLog& Judged) const {
  const TContestLog& Log = Logs_[LogIndex];
  TContestEntry Entry = EntryHead(LogIndex, Judged);
  Entry.BestDx = Judged.BestDx;
  Entry.Qsos.reserve(Log.Qsos.size());
  const std::optional<TSegment> Segment = SegmentOfLog(Log);
  std::size_t Index = 0;
  for (std::size_t Stretch = 0; Stretch < Log.Edi.Stretches.size(); ++Stretch)
    ForEachEdiQsoOfStretch(Log.Edi, Stretch, [&](const TEdiQso& Record) {
      Entry.Qsos.push_back(Told(Log, Index, Record, Judged.Qsos[Index], Segment));
      ++Index;
    });
  return Entry;
}

}  // namespace qadrix::contest
