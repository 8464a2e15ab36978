// Feeds arbitrary bytes to the EDI reader, check and correction and to the
// ADIF fill. Besides crashes, hangs and sanitizer reports it catches wrong
// answers of two kinds:
// - a corrected EDI log must read again and check clean (but for claims
//   that cannot be checked), and correcting it once more must change
//   nothing; the report and the JSON, and the JSON of an error that
//   stops the check, must hold printable ASCII only (the JSON writer
//   throws on bytes that are not UTF-8);
// - filling a filled ADIF log again (existing distances kept) must change
//   nothing, and the fill must keep every byte of the input in order (but
//   the length and the blanks of an empty DISTANCE that it fills);
// - on several threads the check and the fill must give what they give on
//   one, the refused records named alike (a log of more than one stretch
//   of records starts the threads);
// - the contest judge reads the log, judges it against itself as the other
//   station's log, and every QSO gets a verdict, under the default rules and
//   under rules of every IARU key (a six-hour section for every PSect,
//   penalties, a consensus of one, check logs); the bytes read as a contest
//   rules file are read or refused with TContestError, and rules read judge
//   the log too;
// - the bytes read as an entry's station file are refused with
//   TContestError, or every text read can stand in an EDI header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contest/ContestError.h"
#include "contest/ContestJudge.h"
#include "contest/ContestLogs.h"
#include "contest/ContestRules.h"
#include "contest/ReceivedTimes.h"
#include "contest/StationFile.h"
#include "logs/AdifFill.h"
#include "logs/AdifLog.h"
#include "logs/EdiCheck.h"
#include "logs/EdiFix.h"
#include "forms/EdiJson.h"
#include "logs/EdiLog.h"
#include "forms/EdiReport.h"
#include "logs/LogFiles.h"
#include "text/AsciiCase.h"

namespace {

bool IsPrintable(std::string_view Text) {
  for (const char Byte : Text)
    if (Byte != '\n' && (Byte < ' ' || Byte > '~')) return false;
  return true;
}

bool HasNoDistance(const qadrix::TEdiChecker& Checker) {
  bool Found = false;
  Checker.ForEachQso([&Found](const qadrix::TEdiQso&, const qadrix::TQsoCheck& Qso) {
    Found = Found || Qso.Status == qadrix::TQsoStatus::NoDistance;
  });
  return Found;
}

// The report and the JSON of a check.
std::string ShownCheck(const qadrix::TEdiChecker& Checker) {
  std::string Shown;
  qadrix::TChunkedOutput Output = qadrix::CollectingOutput(Shown);
  qadrix::forms::WriteEdiReport(Checker, Output);
  qadrix::forms::WriteEdiJson(Checker, Output);
  Output.Flush();
  return Shown;
}

void CheckEdi(std::string_view Bytes) {
  using namespace qadrix;
  std::string Corrected;
  try {
    const TEdiLog Log = ReadEdiLog("fuzz", std::string(Bytes));
    const TEdiChecker Checker(Log);
    const std::string Shown = ShownCheck(Checker);
    if (!IsPrintable(Shown)) __builtin_trap();
    Corrected = CorrectedEdiLog(Log, Checker);
    const TEdiChecker OnThreads(Log, 3);
    if (ShownCheck(OnThreads) != Shown || CorrectedEdiLog(Log, OnThreads) != Corrected) __builtin_trap();
  } catch (const TLogError& Error) {
    std::string Written;
    qadrix::forms::AppendEdiJsonError("fuzz", Error.what(), Written);
    if (!IsPrintable(Written)) __builtin_trap();
    return;
  }
  const TEdiLog Again = ReadEdiLog("corrected", Corrected);  // a corrected log always reads
  const TEdiChecker CheckedAgain(Again);
  // A corrected log checks clean, but for claims that cannot be checked.
  const TEdiCheck& Check = CheckedAgain.Check();
  if (!Check.AllAgree() && Check.UncheckedQsos == 0 && !HasNoDistance(CheckedAgain)) __builtin_trap();
  if (CorrectedEdiLog(Again, CheckedAgain) != Corrected) __builtin_trap();
}

// True when Inner's bytes appear in Outer in the same order.
bool IsSubsequence(std::string_view Inner, std::string_view Outer) {
  std::size_t Position = 0;
  for (const char Byte : Outer)
    if (Position < Inner.size() && Inner[Position] == Byte) ++Position;
  return Position == Inner.size();
}

// The input without the length digits and the blank data of its empty
// DISTANCE fields (of length 0 or of blanks only), which the fill replaces
// when it fills such a field in its place.
std::string KeptBytes(std::string_view Bytes) {
  using namespace qadrix;
  std::string Kept;
  std::size_t Copied = 0;
  TAdifReader Reader(Bytes);
  TAdifRecord Record;
  while (Reader.NextRecord(Record))
    for (const TAdifField& Field : Record.Fields)
      if (Field.Text.find_first_not_of(" \t\r\n") == std::string_view::npos &&
          EqualIgnoringAsciiCase(Field.Name, "DISTANCE")) {
        const std::size_t DigitsEnd = Field.LengthDigits.Begin + Field.LengthDigits.Length;
        Kept.append(Bytes.substr(Copied, Field.LengthDigits.Begin - Copied));
        Kept.append(Bytes.substr(DigitsEnd, Field.Data.Begin - DigitsEnd));
        Copied = Field.Data.Begin + Field.Data.Length;
      }
  Kept.append(Bytes.substr(Copied));
  return Kept;
}

void CheckAdif(std::string_view Bytes) {
  using namespace qadrix;
  TAdifFillOptions Options;
  Options.Model = Bytes.size() % 2 == 0 ? TEarthModel::Wgs84 : TEarthModel::Spheric;
  Options.OwnLocator = "JO65FR";
  TAdifSummary Summary;
  std::string Filled;
  try {
    Filled = FilledAdifLog(Bytes, Options, Summary);
  } catch (const TLogError&) {
    return;
  }
  if (!IsSubsequence(KeptBytes(Bytes), Filled)) __builtin_trap();
  TAdifSummary OnThreads;
  if (FilledAdifLog(Bytes, Options, OnThreads, 3) != Filled || AdifSummaryText(OnThreads) != AdifSummaryText(Summary) ||
      OnThreads.Refused.Texts() != Summary.Refused.Texts())
    __builtin_trap();
  TAdifSummary Again;
  if (FilledAdifLog(Filled, Options, Again) != Filled) __builtin_trap();
}

// Every text of a station file that reads can stand in an EDI header.
void CheckStationFile(std::string_view Bytes) {
  using qadrix::contest::HeaderTextProblem;
  qadrix::contest::TStation Station;
  try {
    Station = qadrix::contest::StationOf(Bytes, "station.toml");
  } catch (const qadrix::contest::TContestError&) {
    return;
  }
  for (const auto* Text : {&Station.Call, &Station.Locator, &Station.Section, &Station.Exchange, &Station.Name,
                           &Station.Club, &Station.Postcode, &Station.City, &Station.Country, &Station.Email,
                           &Station.Phone, &Station.Transmitter, &Station.Receiver, &Station.Power, &Station.Antenna,
                           &Station.AntennaHeight})
    if (*Text && !HeaderTextProblem(**Text).empty()) __builtin_trap();
  for (const std::string& Line : Station.Remarks)
    if (!HeaderTextProblem(Line).empty() || Line.starts_with("[")) __builtin_trap();
  if (Station.Operators && !qadrix::contest::OperatorLines(*Station.Operators)) __builtin_trap();
}

// Rules that take every path of the judge: a six-hour section of one
// period for any PSect, a penalty on each verdict that loses points, a
// consensus of one.
constexpr const char* EveryRule =
    "consensus = 1\nchecklog = \"CHECK*\"\ndeadline = 2026-09-12T00:00:00Z\nrst = true\n"
    "[[section]]\nname = \"6 hours\"\npsect = \"*\"\nhours = 6\npause = 30\n"
    "[penalty]\ninvalid = 1\nduplicate = 10\nnot-in-log = 2\nout-of-segment = 3\nbusted-locator = 100\n";

// The log judged as its own contest under Rules; every QSO gets a verdict.
void JudgeAlone(std::string_view Bytes, const qadrix::contest::TContestRules& Rules) {
  using namespace qadrix;
  try {
    contest::TCallNumbers Calls;
    std::vector<contest::TContestLog> Logs;
    Logs.push_back(contest::NumberedLog(contest::ReadContestLog("fuzz", std::string(Bytes)), Calls));
    const contest::TContest Contest(Rules, std::move(Calls), std::move(Logs));
    const contest::TJudgedLog Judged = Contest.Judged(0);
    const contest::TContestEntry Entry = Contest.Entry(0, Judged);
    if (Entry.Qsos.size() != static_cast<std::size_t>(Contest.Logs()[0].Edi.Records) || Entry.Points < 0)
      __builtin_trap();
  } catch (const TLogError&) {
  }
}

void CheckContest(std::string_view Bytes) {
  using namespace qadrix;
  JudgeAlone(Bytes, {});
  static const contest::TContestRules Every = contest::ContestRulesOf(EveryRule, "every.toml");
  JudgeAlone(Bytes, Every);
  try {
    const contest::TContestRules Read = contest::ContestRulesOf(Bytes, "fuzz.toml");
    JudgeAlone(Bytes, Read);
  } catch (const contest::TContestError&) {
  }
  try {
    contest::ReceivedTimesOf(Bytes, "fuzz.csv");
  } catch (const contest::TContestError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  CheckEdi(Bytes);
  CheckAdif(Bytes);
  CheckStationFile(Bytes);
  CheckContest(Bytes);
  return 0;
}
