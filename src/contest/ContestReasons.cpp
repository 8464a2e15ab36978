// An entry told in words: each QSO's fields as its log writes them, the
// reason of its verdict, and the other station's record of a QSO it lost.
// Only the entries handed out are told, one at a time, so that the strings
// of a whole contest are never held at once.
#include <cstdio>
#include <cstdlib>

#include "calc/ContestSquare.h"
#include "contest/ContestJudge.h"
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
  return "the received locator \"" + CutField(Record.Locator) + "\" is not a locator of 6 or 8 characters";
}

}  // namespace

std::string TContest::Reason(const TContestLog& Own, const TIndexedQso& Qso, const TEdiQso& Record,
                             const TJudgedQso& Judged) const {
  if (Judged.Verdict == TContestVerdict::Invalid) return InvalidReason(Own, Qso, Record);
  const std::string& Worked = Calls_.Call(Qso.Call);
  switch (Judged.Verdict) {
    case TContestVerdict::OutOfPeriod:
      return "the QSO's time is outside the contest's periods";
    case TContestVerdict::NotEligible:
      return Worked + " is not a call the contest's rules admit";
    case TContestVerdict::Duplicate:
      return Worked + " was worked before, on line " + std::to_string(Own.Qsos[Judged.OtherQso].Line);
    case TContestVerdict::Unverified:
    case TContestVerdict::Unique:
      return Worked + " sent no log for " + std::to_string(Own.BandMhz) + " MHz" +
             (Rules_.RemoveUniques ? "; the rules remove such QSOs" : "");
    default:
      break;
  }
  const TContestLog& Other = Logs_[Judged.OtherLog];
  if (Judged.OtherQso == NoIndex) return LogName(Other) + " holds no QSO with " + Calls_.Call(Own.Station);
  const TIndexedQso& Found = Other.Qsos[Judged.OtherQso];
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

TContestQso TContest::Told(const TContestLog& Log, std::size_t Index, const TEdiQso& Record,
                                  const TJudgedQso& Judged) const {
  TContestQso Told;
  Told.Line = Record.Line;
  Told.Call = std::string(Record.Call);
  Told.Locator = Record.Locator;
  Told.Verdict = Judged.Verdict;
  if (Judged.DistanceKm != NoNumber) Told.DistanceKm = Judged.DistanceKm;
  Told.Points = JudgedPoints(Judged, Rules_.BandMultiplier(Log.BandMhz).value_or(1));
  Told.Reason = Reason(Log, Log.Qsos[Index], Record, Judged);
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
    if (Index == *Judged.BestDx) Row.Qsos.push_back(Told(Log, Index, Record, Judged.Qsos[Index]));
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
  std::size_t Index = 0;
  for (std::size_t Stretch = 0; Stretch < Log.Edi.Stretches.size(); ++Stretch)
    ForEachEdiQsoOfStretch(Log.Edi, Stretch, [&](const TEdiQso& Record) {
      Entry.Qsos.push_back(Told(Log, Index, Record, Judged.Qsos[Index]));
      ++Index;
    });
  return Entry;
}

}  // namespace qadrix::contest
