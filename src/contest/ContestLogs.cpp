/*
 * Turns a log's bytes into the compact form the cross-check compares, in two steps. ReadContestLog
 * parses the file, rejects a header that cannot be placed by throwing TLogError, and reduces each
 * record to numbers, with the worked calls still as text. NumberedLog then takes that result,
 * replaces the texts with numbers from a TCallNumbers and sorts the lookup by received serial.
 * Only the second step touches the call table, and the logs to be compared must share one table,
 * or equal numbers would not mean equal calls.
 */
#include "contest/ContestLogs.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "calc/ContestSquare.h"
#include "calc/LocatorProblem.h"
#include "contest/ContestBand.h"
#include "contest/ContestCalls.h"
#include "text/Blanks.h"
#include "contest/QsoFields.h"
#include "logs/LogFiles.h"
#include "text/AsciiCase.h"
#include "text/ShownField.h"
#include "text/AsciiDigits.h"

namespace qadrix::contest {

namespace {

// Records longer than this are no EDI record; the cap keeps a record's
// offset and line within 32 bits.
constexpr std::size_t LargestContestLogBytes = std::size_t{1} << 31;

// At most four digits get through, so stoi cannot overflow. Leading zeros are lost: "059" and "59"
// both give 59.
std::int32_t ReportNumber(std::string_view Report) {
  Report = WithoutBlanksAround(Report);
  if (Report.empty() || Report.size() > 4 || !AllAsciiDigits(Report))
    return NoNumber;
  return std::stoi(std::string(Report));
}

// A keyword with an empty value counts as absent. The pointer leads into Log.Header and is good
// only while that map keeps the entry.
const TEdiHeaderValue* HeaderValue(const TEdiLog& Log, const char* Keyword) {
  const auto Found = Log.Header.find(Keyword);
  return Found == Log.Header.end() || Found->second.Value.empty() ? nullptr : &Found->second;
}

const std::string& RequiredValue(const TEdiLog& Log, const char* Keyword, const char* Name) {
  const TEdiHeaderValue* Value = HeaderValue(Log, Keyword);
  if (Value == nullptr) throw TLogError(std::string("there is no ") + Name + " line: the log cannot be placed in the contest");
  return Value->Value;
}

void ReadHeader(TContestLog& Log) {
  Log.Call = RequiredValue(Log.Edi, "PCALL", "PCall");
  if (!ReadableBaseCall(BaseCall(Log.Call))) throw TLogError("PCall \"" + CutField(Log.Call) + "\" is no call");
  const std::string& Band = RequiredValue(Log.Edi, "PBAND", "PBand");
  const std::optional<int> Mhz = BandOfPBand(Band);
  if (!Mhz) throw TLogError("PBand \"" + CutField(Band) + "\" names no amateur band from 50 MHz up");
  Log.BandMhz = *Mhz;
  if (const TEdiHeaderValue* Section = HeaderValue(Log.Edi, "PSECT")) Log.PSect = Section->Value;
  Log.Locator = RequiredValue(Log.Edi, "PWWLO", "PWWLo");
  const std::string Locator = AsciiCapitals(Log.Locator);
  if (!LocatorProblem(Locator).empty() || Locator.size() < ScoredLocatorLength)
    throw TLogError("PWWLo \"" + CutField(Log.Locator) + "\" is not a locator of 6 or 8 characters: no QSO can be scored");
  // An 8-character locator is cut to its first six: JN76HD12 is scored as JN76HD.
  Log.ScoredLocator = Locator.substr(0, ScoredLocatorLength);
}

// Where the line of a field (a view into Bytes) begins.
std::size_t LineBegin(std::string_view Bytes, std::string_view Field) {
  // std::less_equal orders even pointers into different buffers, which a plain <= does not
  // promise; a field that lies outside Bytes gives 0.
  const std::less_equal<const char*> NotAfter;
  if (Field.data() == nullptr || !NotAfter(Bytes.data(), Field.data()) || !NotAfter(Field.data(), Bytes.data() + Bytes.size()))
    return 0;
  const std::size_t Offset = static_cast<std::size_t>(Field.data() - Bytes.data());
  // In "AB\r\nCD;E" a field at offset 4 finds the \n at 3, so its line begins at 4. With no line
  // end before it, the line begins at 0.
  const std::size_t Before = Bytes.substr(0, Offset).find_last_of("\r\n");
  return Before == std::string_view::npos ? 0 : Before + 1;
}

TIndexedQso IndexedQso(const TEdiLog& Log, const TEdiQso& Qso) {
  TIndexedQso Indexed;
  Indexed.Line = static_cast<std::int32_t>(Qso.Line);
  Indexed.Minute = QsoMinute(Qso.Date, Qso.Time).value_or(NoNumber);
  Indexed.SentSerial = SerialNumber(Qso.SentSerial).value_or(NoNumber);
  Indexed.ReceivedSerial = SerialNumber(Qso.ReceivedSerial).value_or(NoNumber);
  Indexed.SentReport = ReportNumber(Qso.SentReport);
  Indexed.ReceivedReport = ReportNumber(Qso.ReceivedReport);
  const std::size_t Length = Qso.Locator.size();
  Indexed.LocatorScores = (Length == 6 || Length == 8) && LocatorProblem(Qso.Locator).empty();
  // Fills all six characters and leaves no terminator, so readers must pass the length.
  if (Indexed.LocatorScores) std::copy_n(Qso.Locator.begin(), ScoredLocatorLength, Indexed.Locator);
  // An offset stays right when the log is moved, as NumberedLog does; a pointer into the bytes
  // might not.
  Indexed.RecordBegin = static_cast<std::uint32_t>(LineBegin(Log.Bytes, Qso.Call));
  return Indexed;
}

}  // namespace

std::string_view TContestLog::Record(const TIndexedQso& Qso) const {
  const std::string_view Bytes(Edi.Bytes);
  // The last line may have no line end: min turns npos into the size of the file.
  const std::size_t End = std::min(Bytes.find_first_of("\r\n", Qso.RecordBegin), Bytes.size());
  return Bytes.substr(Qso.RecordBegin, End - Qso.RecordBegin);
}

std::uint32_t TCallNumbers::Number(std::string_view BaseCall) {
  const auto Found = Numbers_.find(BaseCall);
  if (Found != Numbers_.end()) return Found->second;
  const auto Next = static_cast<std::uint32_t>(Calls_.size());
  // The strings never move: the view keys stay valid as Calls_ grows.
  Calls_.push_back(std::make_unique<std::string>(BaseCall));
  // The key must view the stored copy, since the argument's characters may be gone after the call.
  Numbers_.emplace(*Calls_.back(), Next);
  return Next;
}

// The test for empty is needed because all_of is true of no characters.
bool LettersAndDigits(std::string_view BaseCall) {
  return !BaseCall.empty() &&
         std::all_of(BaseCall.begin(), BaseCall.end(), [](char C) { return std::isalnum(static_cast<unsigned char>(C)); });
}

bool ReadableBaseCall(std::string_view BaseCall) {
  return BaseCall.size() >= 3 && LettersAndDigits(BaseCall) &&
         std::any_of(BaseCall.begin(), BaseCall.end(), IsAsciiDigit);
}

TReadContestLog ReadContestLog(std::string File, std::string Bytes) {
  if (Bytes.size() >= LargestContestLogBytes) throw TLogError("it is too large for a contest log");
  TReadContestLog Read;
  TContestLog& Log = Read.Log;
  Log.Edi = ReadEdiLog(File, std::move(Bytes));
  Log.File = std::move(File);
  ReadHeader(Log);
  Log.Qsos.reserve(static_cast<std::size_t>(Log.Edi.Records));
  Read.WorkedCalls.reserve(static_cast<std::size_t>(Log.Edi.Records));
  // Stretches are walked in file order, so Qsos[i] is the i-th record; Entry and EntryRow count on
  // this when they read the records again.
  for (std::size_t Stretch = 0; Stretch < Log.Edi.Stretches.size(); ++Stretch)
    ForEachEdiQsoOfStretch(Log.Edi, Stretch, [&](const TEdiQso& Qso) {
      Log.Qsos.push_back(IndexedQso(Log.Edi, Qso));
      Log.Qsos.back().ClaimsPoints = Qso.ClaimedPoints.value_or(0) > 0 && !Qso.Duplicate;
      // The sum also takes the points of records marked duplicate, which the flag above leaves
      // out.
      Log.ClaimedPoints += Qso.ClaimedPoints.value_or(0);
      // An error record still adds an empty string, which keeps WorkedCalls in step with Qsos;
      // NumberedLog then leaves its Call at NoCall.
      Read.WorkedCalls.push_back(Qso.ErrorCall ? std::string() : BaseCall(Qso.Call));
    });
  return Read;
}

TContestLog NumberedLog(TReadContestLog Read, TCallNumbers& Numbers) {
  TContestLog Log = std::move(Read.Log);
  Log.Station = Numbers.Number(BaseCall(Log.Call));
  for (std::size_t Index = 0; Index < Log.Qsos.size(); ++Index) {
    const std::string& Worked = Read.WorkedCalls[Index];
    if (!LettersAndDigits(Worked)) continue;
    Log.Qsos[Index].Call = Numbers.Number(Worked);
    Log.Qsos[Index].CallShaped = ReadableBaseCall(Worked);
  }
  for (std::uint32_t Index = 0; Index < Log.Qsos.size(); ++Index)
    if (Log.Qsos[Index].Minute != NoNumber && Log.Qsos[Index].ReceivedSerial != NoNumber)
      Log.ByReceivedSerial.push_back(Index);
  // Serial and minute pairs (7, 30), (5, 90), (7, 10) at indexes 0, 1, 2 come out as 1, 2, 0. The
  // stable sort keeps equal pairs in file order.
  std::stable_sort(Log.ByReceivedSerial.begin(), Log.ByReceivedSerial.end(), [&Log](std::uint32_t A, std::uint32_t B) {
    return std::pair(Log.Qsos[A].ReceivedSerial, Log.Qsos[A].Minute) < std::pair(Log.Qsos[B].ReceivedSerial, Log.Qsos[B].Minute);
  });
  return Log;
}

}  // namespace qadrix::contest
