// The EDI entries of ADIF exports: the fields of each QSO record, the
// points by the rule (against the formula computed apart), the marks N and
// D, what is refused, and entries that the EDI check finds right.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/FileTestSupport.h"
#include "forms/EdiEntry.h"
#include "jobs/EntryJob.h"
#include "logs/EdiCheck.h"
#include "logs/EdiLog.h"

namespace qadrix::jobs {
namespace {

using test_support::ReadFile;
using test_support::WriteFile;

const std::string Fixtures = QADRIX_SOURCE_DIR "/tests/jobs/fixtures/entry/";

// An ADI field with its length.
std::string Field(const std::string& Name, const std::string& Value) {
  return "<" + Name + ":" + std::to_string(Value.size()) + ">" + Value + " ";
}

// A 2 m record of S59ABC from JN76TO at 14:MM on 2025-09-06; Extra adds or
// (first by name) overrides fields.
std::string Record(const std::string& Call, const std::string& Grid, int Minute, const std::string& Extra = "") {
  std::string Text = Extra + (Call.empty() ? "" : Field("CALL", Call)) + (Grid.empty() ? "" : Field("GRIDSQUARE", Grid));
  const std::string Time = "14" + std::string(Minute < 10 ? "0" : "") + std::to_string(Minute);
  return Text + Field("QSO_DATE", "20250906") + Field("TIME_ON", Time) + Field("BAND", "2m") + Field("MODE", "SSB") +
         Field("STATION_CALLSIGN", "S59ABC") + Field("MY_GRIDSQUARE", "JN76TO") + "<EOR>\n";
}

class EntryJobTest : public test_support::TWorkingDirectoryTest {
 protected:
  TEntryResult Made(const std::string& Records, TEntryOptions Options = {}) {
    WriteFile("log.adi", "test export\n<EOH>\n" + Records);
    Options.AdifFiles = {"log.adi"};
    return MakeEntries(Options);
  }
};

TEST(EntryQsoTest, ModeCodes) {
  const struct {
    const char* Mode;
    const char* Submode;
    char Code;
  } Rows[] = {
      {"SSB", "USB", '1'}, {"SSB", "", '1'},    {"LSB", "", '1'},     {"CW", "", '2'},     {"AM", "", '5'},
      {"FM", "", '6'},     {"RTTY", "", '7'},   {"FT8", "", '7'},     {"MFSK", "FT4", '7'}, {"MSK144", "", '7'},
      {"JT65", "", '7'},   {"MFSK", "Q65", '7'}, {"PSK", "PSK31", '7'}, {"SSTV", "", '8'},  {"ATV", "", '9'},
      {"ft8", "", '7'},    {"DIGITALVOICE", "", '0'}, {"", "", '0'},
  };
  for (const auto& Row : Rows) EXPECT_EQ(EdiModeCode(Row.Mode, Row.Submode), Row.Code) << Row.Mode << " " << Row.Submode;
}

TEST(EntryQsoTest, SerialsHaveThreeDigitsOrFour) {
  EXPECT_EQ(EdiSerial(7), "007");
  EXPECT_EQ(EdiSerial(999), "999");
  EXPECT_EQ(EdiSerial(1000), "1000");
  EXPECT_EQ(EdiSerial(10000), "");
}

// The points against the rule's formula, computed apart with Python's math:
// the centres of the squares, the spherical law of cosines, 111.2 km per
// degree, the whole km plus 1:
//   d = degrees(acos(sin(la1) sin(la2) + cos(la1) cos(la2) cos(lo2 - lo1))) * 111.2
// JN76TO-JO62QM 677.562 km, JN76TO-JO70FD 403.137 km, JN76TO-JO70AA 397.544 km,
// JN76TO-JN76TN 4.633 km.
TEST_F(EntryJobTest, PointsNewSquaresAndDuplicates) {
  const TEntryResult Result =
      Made(Record("DL7QY", "JO62QM", 1) + Record("OK1KHL", "jo70fd", 2) + Record("DL7QY/P", "JO62QM", 3) +
           Record("S51X", "JN76TN", 4) + Record("S52Y", "JN76TO", 5) + Record("OK1DEF", "JO70AA12", 6));
  ASSERT_EQ(Result.Outcome, TEntryOutcome::AllScore) << Result.Failure;
  ASSERT_EQ(Result.Entries.size(), 1u);
  const TEntry& Entry = Result.Entries[0];
  std::vector<std::string> Records;
  for (const TEntryQso& Qso : Entry.Qsos) Records.push_back(forms::EdiQsoRecord(Qso));
  EXPECT_EQ(Records, (std::vector<std::string>{
                         "250906;1401;DL7QY;1;;;;;;JO62QM;678;;N;;",
                         "250906;1402;OK1KHL;1;;;;;;JO70FD;404;;N;;",
                         "250906;1403;DL7QY/P;1;;;;;;JO62QM;0;;;;D",
                         "250906;1404;S51X;1;;;;;;JN76TN;5;;N;;",
                         "250906;1405;S52Y;1;;;;;;JN76TO;1;;;;",
                         "250906;1406;OK1DEF;1;;;;;;JO70AA;398;;;;",
                     }));
  EXPECT_EQ(Entry.Claims.ScoringQsos, 5);
  EXPECT_EQ(Entry.Claims.QsoPoints, 678 + 404 + 5 + 1 + 398);
  EXPECT_EQ(Entry.Claims.Locators, 3);
  ASSERT_TRUE(Entry.Claims.Odx);
  EXPECT_EQ(Entry.Claims.Odx->Call, "DL7QY");
  EXPECT_EQ(Entry.Claims.Odx->Km, 678);
  EXPECT_EQ(Entry.FirstDate, "20250906");
}

TEST_F(EntryJobTest, RecordsThatCannotScoreAreKeptAndNamed) {
  const TEntryResult Result = Made(Record("DL7QY", "", 1) + Record("OK1KHL", "JO70", 2) + Record("", "JO62QM", 3) +
                                   Record("S51X", "JN76ZZ", 4) + Record("DL7QY", "JO62QM", 5));
  ASSERT_EQ(Result.Outcome, TEntryOutcome::Warned) << Result.Failure;
  std::vector<std::string> Records;
  for (const TEntryQso& Qso : Result.Entries[0].Qsos) Records.push_back(forms::EdiQsoRecord(Qso));
  // A QSO that scored none is no first QSO of its call: the later one scores.
  EXPECT_EQ(Records, (std::vector<std::string>{
                         "250906;1401;DL7QY;1;;;;;;;0;;;;",
                         "250906;1402;OK1KHL;1;;;;;;JO70;0;;;;",
                         "250906;1403;ERROR;1;;;;;;JO62QM;0;;;;",
                         "250906;1404;S51X;1;;;;;;JN76ZZ;0;;;;",
                         "250906;1405;DL7QY;1;;;;;;JO62QM;678;;N;;",
                     }));
  EXPECT_EQ(Result.Warnings, (std::vector<std::string>{
                                 "log.adi: line 3: DL7QY: no GRIDSQUARE: 0 points",
                                 "log.adi: line 4: OK1KHL: GRIDSQUARE JO70 names no 6-character square: 0 points",
                                 "log.adi: line 5: a record without CALL: written as ERROR, 0 points",
                                 "log.adi: line 6: S51X: GRIDSQUARE \"JN76ZZ\": character 5 is 'Z', not a capital letter "
                                 "from A to X: 0 points",
                             }));
}

TEST_F(EntryJobTest, OneBandFromTwoPlacesIsRefusedUnlessTheStationSaysWhere) {
  const std::string Records =
      Record("DL7QY", "JO62QM", 1) + Record("OK1KHL", "JO70FD", 2, Field("MY_GRIDSQUARE", "JN76PO"));
  const TEntryResult Refused = Made(Records);
  ASSERT_EQ(Refused.Outcome, TEntryOutcome::Refused);
  EXPECT_EQ(Refused.Failure, "the records on 145 MHz were made from 2 places, MY_GRIDSQUARE JN76PO (log.adi: line 4), "
                             "JN76TO (log.adi: line 3): an entry is made from one; give 'locator' in the station "
                             "file (--station), or export each place's QSOs apart");
  WriteFile("station.toml", "locator = \"JN76TO\"\n");
  TEntryOptions Options;
  Options.StationFile = "station.toml";
  const TEntryResult Result = Made(Records, Options);
  ASSERT_EQ(Result.Outcome, TEntryOutcome::AllScore) << Result.Failure;
  EXPECT_EQ(*Result.Entries[0].Station.Locator, "JN76TO");
}

TEST_F(EntryJobTest, TheRulesLeaveOutQsosOutsideTheirPeriodsAndBands) {
  WriteFile("rules.toml",
            "name = \"Test Contest\"\n[[period]]\nstart = 2025-09-06T14:02:00Z\nend = 2025-09-06T14:04:00Z\n"
            "[[band]]\nmhz = 144\nmultiplier = 2\n");
  TEntryOptions Options;
  Options.RulesFile = "rules.toml";
  const TEntryResult Result = Made(Record("DL7QY", "JO62QM", 1) + Record("OK1KHL", "JO70FD", 2) +
                                       Record("S51X", "JN76TN", 3) + Record("S52Y", "JN76TO", 4) +
                                       Record("OK1ABC", "JO70FD", 2, Field("BAND", "70cm")),
                                   Options);
  ASSERT_EQ(Result.Outcome, TEntryOutcome::AllScore) << Result.Failure;
  ASSERT_EQ(Result.Entries.size(), 1u);
  const TEntry& Entry = Result.Entries[0];
  EXPECT_EQ(Entry.ContestName, "Test Contest");
  ASSERT_EQ(Entry.Qsos.size(), 2u);
  EXPECT_EQ(Entry.Qsos[0].Points, 808);  // 404 km, multiplier 2
  EXPECT_EQ(Entry.Claims.BandMultiplier, 2);
  EXPECT_EQ(Result.Notes, (std::vector<std::string>{"2 QSOs outside the contest's periods left out",
                                                    "1 record of other bands left out"}));
}

TEST_F(EntryJobTest, AHeaderTextOutsideAsciiIsRefusedNamingItsField) {
  const TEntryResult Result = Made(Record("DL7QY", "JO62QM", 1, Field("MY_NAME", "J\xc3\xbcrgen")));
  ASSERT_EQ(Result.Outcome, TEntryOutcome::Refused);
  EXPECT_EQ(Result.Failure, "log.adi: line 3: MY_NAME \"J\xc3\xbcrgen\" cannot stand in an EDI header: it holds a "
                            "byte outside 7-bit ASCII, which the format allows alone");
  WriteFile("station.toml", "name = \"Juergen\"\n");
  TEntryOptions Options;
  Options.StationFile = "station.toml";
  EXPECT_EQ(Made(Record("DL7QY", "JO62QM", 1, Field("MY_NAME", "J\xc3\xbcrgen")), Options).Outcome,
            TEntryOutcome::AllScore);
}

// Every line of the entries of the loggers' exports: 7-bit ASCII, CR LF, at
// most 75 characters, 15 fields a QSO record; and the EDI check agrees with
// every claim.
TEST_F(EntryJobTest, LoggersExportsBecomeEntriesThatTheCheckFindsRight) {
  TEntryOptions Options;
  Options.AdifFiles = {Fixtures + "wsjtx-2m.adi", Fixtures + "n1mm-2m-70cm.adi", Fixtures + "log4om-23cm.adi"};
  Options.StationFile = Fixtures + "station.toml";
  const TEntryResult Result = MakeEntries(Options);
  ASSERT_NE(Result.Outcome, TEntryOutcome::Refused) << Result.Failure;
  const std::vector<std::string> Paths = forms::WriteEdiEntries(Result.Entries, "out");
  EXPECT_EQ(Paths, (std::vector<std::string>{"out/S59ABC-P_144.edi", "out/S59ABC-P_432.edi", "out/S59ABC-P_1296.edi"}));
  for (std::size_t Index = 0; Index < Paths.size(); ++Index) {
    SCOPED_TRACE(Paths[Index]);
    const std::string Text = ReadFile(Paths[Index]);
    bool InRecords = false;
    for (std::size_t Begin = 0; Begin < Text.size();) {
      const std::size_t End = Text.find("\r\n", Begin);
      ASSERT_NE(End, std::string::npos);
      const std::string Line = Text.substr(Begin, End - Begin);
      EXPECT_LE(Line.size(), 75u) << Line;
      EXPECT_TRUE(std::all_of(Line.begin(), Line.end(), [](char Byte) { return Byte >= ' ' && Byte <= '~'; })) << Line;
      if (InRecords) EXPECT_EQ(std::count(Line.begin(), Line.end(), ';'), 14) << Line;
      InRecords = InRecords || Line.starts_with("[QSORecords;");
      Begin = End + 2;
    }
    const TEdiLog Log = ReadEdiLog(Paths[Index], Text);
    const TEdiCheck Check = TEdiChecker(Log).Check();
    EXPECT_TRUE(Check.AllAgree());
    EXPECT_EQ(Check.ScoringQsos, Result.Entries[Index].Claims.ScoringQsos);
    EXPECT_EQ(Check.ClaimedTotal, Check.ComputedTotal);
    EXPECT_EQ(Check.ScoreFactor, 1);
  }
}

}  // namespace
}  // namespace qadrix::jobs
