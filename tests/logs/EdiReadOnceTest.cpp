// The reading of an EDI log splits each QSO record into its fields once:
// every later walk (the check, the report, the JSON, the correction) works
// from what the reading kept. The test proves it by breaking, after the
// reading, every separator and line end of the records in the log's bytes
// (';' to '|', CR to '<', LF to '>'): a walk that split the lines again
// would find one field a line, or one line in all, and fail or say
// something else. Only the fields' own bytes are read again (the calls and
// locators shown, the bytes copied into the corrected log).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "logs/EdiCheck.h"
#include "logs/EdiFix.h"
#include "forms/EdiJson.h"
#include "logs/EdiLog.h"
#include "forms/EdiReport.h"
#include "logs/LogFiles.h"
#include "LogFixtures.h"

namespace qadrix {
namespace {

constexpr char Separators[] = ";\r\n";
constexpr char Broken[] = "|<>";

struct TOutputs {
  std::string Report;
  std::string Json;
  std::string Corrected;
};

TOutputs OutputsOf(const TEdiLog& Log, unsigned Threads) {
  const TEdiChecker Checker(Log, Threads);
  TOutputs Outputs;
  TChunkedOutput Report = CollectingOutput(Outputs.Report);
  forms::WriteEdiReport(Checker, Report);
  Report.Flush();
  TChunkedOutput Json = CollectingOutput(Outputs.Json);
  forms::WriteEdiJson(Checker, Json);
  Json.Flush();
  Outputs.Corrected = CorrectedEdiLog(Log, Checker);
  return Outputs;
}

// Text with each byte of From turned into the one at the same place in To.
std::string Replaced(std::string Text, std::size_t Begin, const char* From, const char* To) {
  for (std::size_t Index = Begin; Index < Text.size(); ++Index) {
    const char* Found = std::strchr(From, Text[Index]);
    if (Found != nullptr && *Found != '\0') Text[Index] = To[Found - From];
  }
  return Text;
}

// Many stretches, with records after [END;...], blank lines, short records
// and a band multiplier with claims of plain kilometres.
std::string ManyStretches() {
  std::string Text = "[REG1TEST;1]\r\nPWWLo=JO65FR\r\nCQSOs=1000;2\r\nCQSOP=1\r\n[Remarks]\r\n[QSORecords;1000]\r\n";
  for (int Index = 0; Index < 1000; ++Index) {
    if (Index == 900) Text += "[END;OZ9SIG]\r\n";
    if (Index % 300 == 5) Text += "\r\n";
    const std::string Locator = std::string("JO") + static_cast<char>('0' + Index % 10) + "5TT";
    Text += "240504;1400;OZ" + std::to_string(Index) + "X;1;59;001;59;001;;" + Locator +
            (Index % 7 == 0 ? "" : ";" + std::to_string(Index % 500) + ";;;;" + (Index % 11 == 0 ? "D" : "")) + "\n";
  }
  return Text;
}

std::vector<std::pair<std::string, std::string>> Logs() {
  std::vector<std::pair<std::string, std::string>> Logs;
  for (const auto& Entry : std::filesystem::directory_iterator(testing::FixturePath("edi")))
    Logs.emplace_back(Entry.path().filename().string(), testing::FixtureBytes("edi/" + Entry.path().filename().string()));
  std::sort(Logs.begin(), Logs.end());
  Logs.emplace_back("many stretches", ManyStretches());
  return Logs;
}

TEST(EdiReadOnce, EveryWalkAfterTheReadingWorksFromWhatTheReadingKept) {
  int Checked = 0;
  for (const auto& [Name, Bytes] : Logs()) {
    SCOPED_TRACE(Name);
    TEdiLog Log;
    TOutputs Whole;
    try {
      Log = ReadEdiLog(Name, Bytes);
      Whole = OutputsOf(Log, 1);
    } catch (const TLogError&) {
      continue;  // not a log that can be checked
    }
    if (Log.Stretches.empty()) continue;
    const std::size_t RecordsBegin = Log.Stretches.front().Begin;
    ASSERT_EQ(Bytes.find_first_of(Broken), std::string::npos);
    TEdiLog BrokenLog = Log;
    BrokenLog.Bytes = Replaced(Log.Bytes, RecordsBegin, Separators, Broken);
    for (const unsigned Threads : {1u, 3u}) {
      TOutputs Outputs = OutputsOf(BrokenLog, Threads);
      // The corrected header may be shorter or longer: the whole log is mended.
      Outputs.Corrected = Replaced(Outputs.Corrected, 0, Broken, Separators);
      EXPECT_EQ(Outputs.Report, Whole.Report);
      EXPECT_EQ(Outputs.Json, Whole.Json);
      EXPECT_EQ(Outputs.Corrected, Whole.Corrected);
    }
    ++Checked;
  }
  EXPECT_GE(Checked, 10);
}

// The records handed out again are those the reading found, field by field:
// fields of 15 bytes and more, a line of more than 127 bytes before a record
// and a claim of more than 127 take more than a byte in the trace.
TEST(EdiReadOnce, TheRecordsHandedOutAreThoseRead) {
  const TEdiLog Log = ReadEdiLog(
      "log", "[REG1TEST;1]\r\nPWWLo=JO65FR\r\n[Remarks]\r\n[QSORecords;3]\r\n"
             "240504;1400;ERROR;1;59;001;58;002;;  jo55tt ;600;;" + std::string(150, 'x') + ";;D\r\n\r\n"
             "240505;1401;SM7ABC/P/ABCDEFGHIJ;1;;;;;;JO55TT\r\n1;2;3\r\n");
  std::vector<TEdiQso> Qsos;
  for (std::size_t Stretch = 0; Stretch < Log.Stretches.size(); ++Stretch)
    ForEachEdiQsoOfStretch(Log, Stretch, [&Qsos](const TEdiQso& Qso) { Qsos.push_back(Qso); });
  ASSERT_EQ(Qsos.size(), 3u);
  EXPECT_EQ(Qsos[0].Line, 5);
  EXPECT_EQ(Qsos[0].Date, "240504");
  EXPECT_EQ(Qsos[0].Time, "1400");
  EXPECT_EQ(Qsos[0].Call, "ERROR");
  EXPECT_TRUE(Qsos[0].ErrorCall);
  EXPECT_EQ(Qsos[0].SentReport, "59");
  EXPECT_EQ(Qsos[0].SentSerial, "001");
  EXPECT_EQ(Qsos[0].ReceivedReport, "58");
  EXPECT_EQ(Qsos[0].ReceivedSerial, "002");
  EXPECT_EQ(Qsos[0].Locator, "JO55TT");
  EXPECT_EQ(Qsos[0].ClaimedPoints, 600);
  EXPECT_TRUE(Qsos[0].Duplicate);
  EXPECT_EQ(Qsos[0].FieldCount, 15u);
  EXPECT_EQ(Log.Bytes.substr(Qsos[0].PointsSpan.Begin, Qsos[0].PointsSpan.Length), "600");
  EXPECT_EQ(Qsos[1].Line, 7);
  EXPECT_EQ(Qsos[1].Date, "240505");
  EXPECT_EQ(Qsos[1].Call, "SM7ABC/P/ABCDEFGHIJ");
  EXPECT_EQ(Qsos[1].SentReport, "");
  EXPECT_EQ(Qsos[1].Locator, "JO55TT");
  EXPECT_FALSE(Qsos[1].ClaimedPoints);
  EXPECT_FALSE(Qsos[1].Duplicate);
  EXPECT_EQ(Qsos[1].FieldCount, 10u);
  // A record that ends before its points has them at the end of its line.
  EXPECT_EQ(Qsos[1].PointsSpan.Length, 0u);
  EXPECT_EQ(Log.Bytes.substr(Qsos[1].PointsSpan.Begin, 2), "\r\n");
  EXPECT_EQ(Qsos[2].Line, 8);
  EXPECT_EQ(Qsos[2].Date, "1");
  EXPECT_EQ(Qsos[2].Call, "3");
  EXPECT_EQ(Qsos[2].Locator, "");
  EXPECT_EQ(Qsos[2].PointsSpan.Begin, Log.Bytes.size() - 2);
}

}  // namespace
}  // namespace qadrix
