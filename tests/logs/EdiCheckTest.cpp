// The EDI reader, the check against the rule for QSO points and the
// correction, on the hand-written logs of fixtures/edi and on small logs
// built in the test.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "logs/EdiCheck.h"
#include "logs/EdiFix.h"
#include "forms/EdiJson.h"
#include "forms/EdiReport.h"
#include "logs/EdiLog.h"
#include "calc/LocatorProblem.h"
#include "logs/LogFiles.h"
#include "LogFixtures.h"

namespace qadrix {
namespace {

using testing::FixtureBytes;

TEdiLog ReadFixture(const std::string& Name) { return ReadEdiLog(Name, FixtureBytes("edi/" + Name)); }

// A log of the header lines below, then Records, lines ending in CR LF.
std::string LogText(const std::vector<std::string>& Header, const std::vector<std::string>& Records) {
  std::string Text = "[REG1TEST;1]\r\n";
  for (const std::string& Line : Header) Text += Line + "\r\n";
  Text += "[Remarks]\r\n[QSORecords;" + std::to_string(Records.size()) + "]\r\n";
  for (const std::string& Line : Records) Text += Line + "\r\n";
  return Text;
}

std::string Record(const std::string& Call, const std::string& Locator, const std::string& Points,
                   const std::string& Duplicate = "") {
  return "240504;1400;" + Call + ";1;59;001;59;011;;" + Locator + ";" + Points + ";;;;" + Duplicate;
}

// The check of each QSO of Log, which must outlive them.
std::vector<TQsoCheck> QsoChecks(const TEdiLog& Log) {
  std::vector<TQsoCheck> Qsos;
  TEdiChecker(Log).ForEachQso([&Qsos](const TEdiQso&, const TQsoCheck& Qso) { Qsos.push_back(Qso); });
  return Qsos;
}

std::string Corrected(const TEdiLog& Log) { return CorrectedEdiLog(Log, TEdiChecker(Log)); }

bool HasWarning(const TEdiCheck& Check, const std::string& Part) {
  return std::any_of(Check.Warnings.begin(), Check.Warnings.end(),
                     [&Part](const std::string& Warning) { return Warning.find(Part) != std::string::npos; });
}

// Contest km by an independent calculation: the spherical law of cosines
// between the centres of the squares at 111.2 km per degree, in Python
// (double precision; no distance here lies near a whole kilometre):
//   lon = -180 + 20*F1 + 2*D1 + (S1 + 0.5)/12, lat = -90 + 10*F2 + D2 + (S2 + 0.5)/24
//   d = 111.2 * degrees(acos(sin p1 sin p2 + cos p1 cos p2 cos(l2 - l1))); points = int(d) + 1
struct THandRow {
  const char* Name;
  const char* Own;
  const char* Other;
  double Km;                 // d from the formula
  std::int64_t ContestKm;    // int(d) + 1
};

constexpr THandRow HandRows[] = {
    {"NeighbourWest", "JO65FR", "JO55TT", 52.942349, 53},
    {"NextSubsquare", "JO65FR", "JO65GR", 5.218110, 6},
    {"RoundsDownTo127", "JO65FR", "JO75AA", 127.322995, 128},
    {"RoundsDownTo662", "JO65FR", "JN49WX", 662.390951, 663},
    {"DueNorth", "JO65FR", "JO66FJ", 74.133333, 75},
    {"OwnSquareScoresOne", "JO65FR", "JO65FR", 0.0, 1},
    {"Ukraine", "KN17WP", "KN18AA", 143.061509, 144},
};

class TEdiHandRows : public ::testing::TestWithParam<THandRow> {};

TEST_P(TEdiHandRows, PointsAreTheCommencedKmOfTheIndependentFormula) {
  const THandRow& Row = GetParam();
  const TEdiLog Log =
      ReadEdiLog("hand", LogText({std::string("PWWLo=") + Row.Own, "CQSOs=1;2"}, {Record("OZ1ABC", Row.Other, "")}));
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  ASSERT_EQ(Qsos.size(), 1u);
  EXPECT_EQ(Qsos[0].Computed, 2 * Row.ContestKm);  // band multiplier 2
  ASSERT_TRUE(Qsos[0].Distance);
  EXPECT_NEAR(std::stod(*Qsos[0].Distance), Row.Km, 1e-6);
  EXPECT_EQ(testing::PairFormContestKm(Row.Own, Row.Other), Row.ContestKm);
}

INSTANTIATE_TEST_SUITE_P(Sphere, TEdiHandRows, ::testing::ValuesIn(HandRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The totals of each fixture: claims as written in the files, rule totals
// as the sum of the hand rows above where they cover the QSOs (clean,
// rounded), else of the pair form (checked per QSO in the next test).
struct TFixtureRow {
  const char* File;
  bool AllAgree;
  std::int64_t BandMultiplier;
  long ScoringQsos;
  std::int64_t SumOfClaims;
  std::int64_t ComputedTotal;
  TClaimedSumKind SumKind;
  long DifferingQsos;
  bool TotalDiffers;
  bool OdxDiffers;
  std::int64_t OdxKm;  // 0: no QSO scores
};

// A row shows as its file's name in test names and failure messages.
void PrintTo(const TFixtureRow& Row, std::ostream* Out) { *Out << Row.File; }

constexpr TFixtureRow FixtureRows[] = {
    {"clean.edi", true, 1, 6, 2835, 2835, TClaimedSumKind::WithMultiplier, 0, false, false, 1192},
    // 6 + 128 + 663 + 53 + 519 + 75 by the rule against 5 + 127 + 662 + 53 + 519 + 74 rounded
    {"rounded.edi", false, 1, 6, 1440, 1444, TClaimedSumKind::WithMultiplier, 4, true, true, 663},
    // only OZ1AAA JO55TT (53) scores; a duplicate claims 6, a 4-character locator 117
    {"zero-points.edi", false, 1, 1, 176, 53, TClaimedSumKind::WithMultiplier, 2, true, false, 53},
    // 2 x (53 + 119 + 519 + 128); the log claims 127 x 2 for JO75AA and CQSOP without the multiplier
    {"multiplier.edi", false, 2, 4, 1636, 1638, TClaimedSumKind::WithoutMultiplier, 1, true, false, 519},
    {"lf-bom-1251.edi", true, 1, 5, 1428, 1428, TClaimedSumKind::WithMultiplier, 0, false, false, 731},
    // plain km: 53 + 119 + 519 + 128 by the rule, times 4; JO75AA claims 127
    {"plain-km.edi", false, 4, 4, 818, 3276, TClaimedSumKind::WithoutMultiplier, 1, true, false, 519},
    {"own-8.edi", true, 1, 2, 572, 572, TClaimedSumKind::WithMultiplier, 0, false, false, 519},
    {"odx-tie.edi", true, 1, 2, 106, 106, TClaimedSumKind::WithMultiplier, 0, false, false, 53},
    {"odx-none-scores.edi", false, 1, 0, 0, 0, TClaimedSumKind::WithMultiplier, 0, false, true, 0},
    {"mailed.edi", true, 1, 3, 691, 691, TClaimedSumKind::WithMultiplier, 0, false, false, 519},
};

class TEdiFixtures : public ::testing::TestWithParam<TFixtureRow> {};

TEST_P(TEdiFixtures, TotalsAgainstTheClaims) {
  const TFixtureRow& Row = GetParam();
  const TEdiCheck Check = CheckEdiLog(ReadFixture(Row.File));
  EXPECT_EQ(Check.AllAgree(), Row.AllAgree);
  EXPECT_EQ(Check.BandMultiplier, Row.BandMultiplier);
  EXPECT_EQ(Check.ScoringQsos, Row.ScoringQsos);
  EXPECT_EQ(Check.SumOfClaims, Row.SumOfClaims);
  EXPECT_EQ(Check.ComputedTotal, Row.ComputedTotal);
  EXPECT_EQ(Check.ClaimedSumKind, Row.SumKind);
  EXPECT_EQ(Check.DifferingQsos, Row.DifferingQsos);
  EXPECT_EQ(Check.TotalDiffers, Row.TotalDiffers);
  EXPECT_EQ(Check.OdxDiffers, Row.OdxDiffers);
  EXPECT_EQ(Check.ComputedOdx.has_value(), Row.OdxKm != 0);
  if (Check.ComputedOdx) {
    EXPECT_EQ(Check.ComputedOdx->Km, Row.OdxKm);
  }
}

TEST_P(TEdiFixtures, EveryScoringQsoHasThePointsOfThePairForm) {
  const TEdiLog Log = ReadFixture(GetParam().File);
  const TEdiCheck Check = CheckEdiLog(Log);
  for (const TQsoCheck& Qso : QsoChecks(Log)) {
    if (Qso.Status != TQsoStatus::Ok && Qso.Status != TQsoStatus::Differs) continue;
    EXPECT_EQ(Qso.Computed, testing::PairFormContestKm(Check.Locator, Qso.Locator) * Check.BandMultiplier)
        << "line " << Qso.Line;
  }
}

TEST_P(TEdiFixtures, CorrectedLogChecksCleanAndAgreeingLogStaysByteForByte) {
  const TEdiLog Log = ReadFixture(GetParam().File);
  const std::string Fixed = Corrected(Log);
  EXPECT_TRUE(CheckEdiLog(ReadEdiLog("corrected", Fixed)).AllAgree());
  if (GetParam().AllAgree) {
    EXPECT_EQ(Fixed, Log.Bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Logs, TEdiFixtures, ::testing::ValuesIn(FixtureRows), [](const auto& Info) {
  std::string Name = Info.param.File;
  Name = Name.substr(0, Name.find('.'));
  std::replace(Name.begin(), Name.end(), '-', '_');
  return Name;
});

TEST(EdiCheck, EachKindOfZeroPointQsoHasItsStatus) {
  const TEdiLog Log = ReadFixture("zero-points.edi");
  const TEdiCheck Check = CheckEdiLog(Log);
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  struct TRow {
    long Line;
    TQsoStatus Status;
    std::int64_t Computed;
    bool Agrees;
  };
  const TRow Rows[] = {
      {19, TQsoStatus::Ok, 53, true},
      {20, TQsoStatus::Duplicate, 0, true},        // claims 0
      {21, TQsoStatus::Duplicate, 0, false},       // claims 6
      {22, TQsoStatus::ErrorCall, 0, true},
      {23, TQsoStatus::ShortLocator, 0, true},
      {24, TQsoStatus::ShortLocator, 0, false},    // claims 117
      {25, TQsoStatus::NoLocator, 0, true},
      {26, TQsoStatus::InvalidLocator, 0, true},
  };
  ASSERT_EQ(Qsos.size(), std::size(Rows));
  for (std::size_t Index = 0; Index < std::size(Rows); ++Index) {
    SCOPED_TRACE("line " + std::to_string(Rows[Index].Line));
    EXPECT_EQ(Qsos[Index].Line, Rows[Index].Line);
    EXPECT_EQ(Qsos[Index].Status, Rows[Index].Status);
    EXPECT_EQ(Qsos[Index].Computed, Rows[Index].Computed);
    EXPECT_EQ(Qsos[Index].Agrees, Rows[Index].Agrees);
  }
  EXPECT_EQ(Qsos[7].Problem, LocatorProblem("JO6X"));
  EXPECT_TRUE(Qsos[1].Distance);  // a duplicate still shows how far it was
  EXPECT_TRUE(HasWarning(Check, "line 18: [QSORecords;10] but the file holds 8 QSO records"));
  EXPECT_TRUE(HasWarning(Check, "line 13: CQSOs claims 3 valid QSOs, but by the rule 1 QSO scores"));
}

TEST(EdiCheck, RealWorldVariantsReadWithWarnings) {
  const TEdiLog Log = ReadFixture("lf-bom-1251.edi");
  const TEdiCheck Check = CheckEdiLog(Log);
  EXPECT_EQ(Check.Locator, "KN17WP");  // PWWLo=kn17wp
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  EXPECT_EQ(Qsos[0].Locator, "KN18AA");
  EXPECT_EQ(Qsos[0].Claimed, 144);  // the record ends after its points field
  for (const char* Warning :
       {"line 1: the file starts with a UTF-8 byte order mark", "line 6: holds bytes outside 7-bit ASCII (first: \xC8)",
        "line 12: the line has 89 bytes, more than 75", "line 14: the QSO record has 11 fields, not 15",
        "line 14: the locator \"kn18aa\" is in lower case; read as KN18AA", "18 lines end in LF alone, not CR LF",
        "line 4: PWWLo \"kn17wp\" is in lower case; read as KN17WP"})
    EXPECT_TRUE(HasWarning(Check, Warning)) << Warning;
}

// Found by the fuzzer: a band multiplier of nine digits made CQSOP times the
// multiplier overflow 64 bits. A multiplier beyond 1000 is a damaged header.
TEST(EdiCheck, AbsurdBandMultiplierIsWarnedAboutAndReadAsOne) {
  const TEdiCheck Check =
      CheckEdiLog(ReadEdiLog("log", LogText({"PWWLo=JO65FR", "CQSOs=1;420240505", "CQSOP=344176973595"}, {})));
  EXPECT_EQ(Check.BandMultiplier, 1);
  EXPECT_TRUE(HasWarning(Check, "line 3: the band multiplier of CQSOs is not a whole number from 1 to 1000; 1 is used"));
}

TEST(EdiCheck, DamagedLogsNameTheLineAndTheCause) {
  struct TRow {
    const char* Name;
    std::string Bytes;
    const char* Message;
  };
  const TRow Rows[] = {
      {"NotAnEdiLog", FixtureBytes("edi/not-edi.edi"),
       "line 1: not an EDI log: the first line is \"ADIF export\", and none of the first 50 lines is [REG1TEST;1]"},
      {"TruncatedRecord", FixtureBytes("edi/truncated.edi"),
       "line 19: a damaged QSO record \"240504;14\": it has no date, time and call"},
      {"NoQsoRecords", FixtureBytes("edi/no-records.edi"),
       "line 16: the file ends before its [QSORecords;N] line: not a whole EDI log"},
      {"Empty", "", "the file is empty, not an EDI log"},
      {"NoPWWLo", LogText({"PCall=OZ9SIG"}, {}), "there is no PWWLo line: the log names no own locator"},
      {"PWWLoNotALocator", LogText({"PWWLo=JO65F"}, {}),
       "line 2: PWWLo \"JO65F\" is not a locator: it has 5 characters, not 2, 4, 6 or 8"},
      // The message holds the log's bytes; whoever writes it shows them.
      {"PWWLoWithUtf8", LogText({"PWWLo=JO6\xCB\xB9"}, {}),
       "line 2: PWWLo \"JO6\xCB\xB9\" is not a locator: character 4 is '\xCB\xB9', not a digit from 0 to 9"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    try {
      CheckEdiLog(ReadEdiLog("log", Row.Bytes));
      ADD_FAILURE() << "read without error";
    } catch (const TLogError& Error) {
      EXPECT_STREQ(Error.what(), Row.Message);
    }
  }
}

TEST(EdiFix, ChangesOnlyThePointsFieldsAndTheHeaderClaims) {
  const TEdiLog Log = ReadFixture("rounded.edi");
  std::string Expected = Log.Bytes;
  for (const auto& [From, To] : std::vector<std::pair<std::string, std::string>>{
           {"CQSOP=1440", "CQSOP=1444"}, {"CToSc=1440", "CToSc=1444"},
           {"CODXC=DL1XYZ;JN49WX;662", "CODXC=DL1XYZ;JN49WX;663"}, {";JO65GR;5;", ";JO65GR;6;"},
           {";JO75AA;127;", ";JO75AA;128;"}, {";JN49WX;662;", ";JN49WX;663;"}, {";JO66FJ;74;", ";JO66FJ;75;"}})
    Expected.replace(Expected.find(From), From.size(), To);
  EXPECT_EQ(Corrected(Log), Expected);
}

TEST(EdiFix, MultiplierConventionOfCqsopIsKept) {
  const TEdiLog Log = ReadFixture("multiplier.edi");
  const std::string Fixed = Corrected(Log);
  EXPECT_NE(Fixed.find("CQSOP=819\r\n"), std::string::npos);  // 1638 / 2
  EXPECT_NE(Fixed.find(";JO75AA;256;"), std::string::npos);
}

TEST(EdiFix, ScoreThatIsNotThePlainSumStays) {
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR", "CQSOP=52", "CToSc=5200"},
                                                 {Record("SM7ABC", "JO55TT", "52")}));
  EXPECT_NE(Corrected(Log).find("CQSOP=53\r\nCToSc=5200\r\n"), std::string::npos);
}

TEST(EdiFix, RecordEndingBeforeItsPointsGetsThem) {
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR"}, {"240504;1400;SM7ABC;1;59;001;59;011;;JO55TT"}));
  const std::string Fixed = Corrected(Log);
  EXPECT_NE(Fixed.find("\r\n240504;1400;SM7ABC;1;59;001;59;011;;JO55TT;53\r\n"), std::string::npos);
  EXPECT_TRUE(CheckEdiLog(ReadEdiLog("corrected", Fixed)).AllAgree());
}

// A best-DX call with blanks before it: CODXC's value is read without them,
// so the corrected log agrees and correcting it again changes nothing.
TEST(EdiFix, BestDxCallWithBlanksBeforeItIsCorrectedOnce) {
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR", "CODXC=SM7ABC;JO55TT;53"},
                                                 {Record(" \tOZ1DEF", "JO55TT", "53"), Record("SM7ABC", "JO65FS", "2")}));
  const std::string Fixed = Corrected(Log);
  EXPECT_NE(Fixed.find("CODXC= \tOZ1DEF;JO55TT;53\r\n"), std::string::npos);
  const TEdiLog Again = ReadEdiLog("corrected", Fixed);
  EXPECT_TRUE(CheckEdiLog(Again).AllAgree());
  EXPECT_EQ(Corrected(Again), Fixed);
}

}  // namespace
}  // namespace qadrix

namespace qadrix {
namespace {

TEST(EdiRead, MailedLogIsReadWithAWarningForEachOddity) {
  const TEdiCheck Check = CheckEdiLog(ReadFixture("mailed.edi"));
  EXPECT_EQ(Check.Records, 3);  // the record after [END;...] included
  for (const char* Warning :
       {"line 4: [REG1TEST;1] follows 3 lines of other text (such as a mail header) before it, skipped",
        "line 4: \"[REGITEST;1]\" is read as [REG1TEST;1]", "line 16: blanks around the section line \"[Remarks]\"",
        "line 17: blanks around the section line \"[QSORecords;3]\"",
        "line 21: a QSO record after the [END;...] line of line 20; it and the records after it are read"})
    EXPECT_TRUE(HasWarning(Check, Warning)) << Warning;
}

// A QSO typed in [Remarks] is a remark: named, kept where it stands, never
// counted, so that the claims of the records below agree and the
// correction changes nothing.
TEST(EdiRead, QsoInRemarksIsNamedAndKeptWhereItStands) {
  const TEdiLog Log = ReadFixture("remark-qso.edi");
  const TEdiCheck Check = CheckEdiLog(Log);
  EXPECT_EQ(Check.Records, 2);
  EXPECT_EQ(Check.Warnings, std::vector<std::string>{"line 13: a QSO record with DL1GHI in [Remarks], above "
                                                     "[QSORecords;N]; it is not read as a QSO (move it below "
                                                     "[QSORecords;N] to count it)"});
  EXPECT_TRUE(Check.AllAgree());
  EXPECT_EQ(Corrected(Log), Log.Bytes);
}

// After [END;...] a QSO record is read; a mail footer is not, and its line
// with semicolons is named.
TEST(EdiRead, OnlyQsoRecordsAfterTheEndAreRead) {
  const TEdiLog Log = ReadFixture("footer.edi");
  std::vector<std::string> Calls;
  TEdiChecker(Log).ForEachQso([&Calls](const TEdiQso& Qso, const TQsoCheck&) { Calls.emplace_back(Qso.Call); });
  EXPECT_EQ(Calls, (std::vector<std::string>{"SM7ABC", "OZ1DEF"}));
  EXPECT_EQ(CheckEdiLog(Log).Warnings,
            (std::vector<std::string>{
                "line 15: a QSO record after the [END;...] line of line 14; it and the records after it are read",
                "line 18: \"73; Ole; OZ9SIG\" after the [END;...] line of line 14 is not a QSO record (no date "
                "YYMMDD, time HHMM and call); it is not read"}));
}

// A second [REG1TEST;1] starts a second log: refused by name, wherever it
// stands after the first log's header (`cat a.edi b.edi`).
TEST(EdiRead, SecondLogIsRefusedByName) {
  const std::string Clean = FixtureBytes("edi/clean.edi");  // 32 lines, [END;...] the last
  const std::string WithoutEnd = Clean.substr(0, Clean.rfind("[END"));
  const std::string Remarks = Clean.substr(0, Clean.find("[Remarks]\r\n") + 11);
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Message;
  } Rows[] = {
      {"AfterTheEnd", Clean + Clean,
       "line 33: a second EDI log starts here (a second [REG1TEST;1] line, after the [END;...] line of line 32); "
       "check each log on its own"},
      {"AmongTheRecords", WithoutEnd + Clean,
       "line 32: a second EDI log starts here (a second [REG1TEST;1] line); check each log on its own"},
      {"InTheRemarks", Remarks + "[regitest;1]\r\n" + Clean,
       "line 24: a second EDI log starts here (a second [REG1TEST;1] line); check each log on its own"},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    try {
      ReadEdiLog("log", Row.Bytes);
      ADD_FAILURE() << "read without error";
    } catch (const TLogError& Error) {
      EXPECT_STREQ(Error.what(), Row.Message);
    }
  }
}

// Reports and serial numbers that a peer checker calls invalid are warned
// about, those of the format are not (59, 599, 59A for aurora, 001, 0001,
// 1, empty); the QSOs count all the same. A TAB is a control character.
TEST(EdiRead, ReportsAndSerialsOutOfFormAreWarnedAbout) {
  const TEdiCheck Check = CheckEdiLog(ReadFixture("exchange.edi"));
  const std::string Report = "\" is not readability 1-5, strength 1-9 and an optional tone 1-9 or A (aurora)";
  EXPECT_EQ(Check.Warnings, (std::vector<std::string>{
                                "line 12: holds a control character (first: \t); it is kept as it is",
                                "line 14: the sent report \"9" + Report,
                                "line 15: the received report \"09" + Report,
                                "line 16: the sent report \"69" + Report,
                                "line 17: the received report \"50" + Report,
                                "line 18: the sent report \"59Z" + Report,
                                "line 19: the received report \"69A" + Report,
                                "line 20: the sent serial number \"00001\" is not 1 to 4 digits",
                                "line 21: the received serial number \"ABC\" is not 1 to 4 digits",
                            }));
  EXPECT_EQ(Check.Records, 10);
  EXPECT_TRUE(Check.AllAgree());
}

// The first line of clean.edi replaced by other lines.
TEST(EdiRead, FirstSectionAsRealLogsWriteIt) {
  struct TRow {
    const char* Name;
    std::string Start;  // in place of "[REG1TEST;1]\r\n"
    const char* Warning;  // empty: none
  };
  const TRow Rows[] = {
      {"Exact", "[REG1TEST;1]\r\n", ""},
      {"EmptyLinesBefore", "\r\n\r\n[REG1TEST;1]\r\n", "line 3: [REG1TEST;1] follows 2 empty lines before it, skipped"},
      {"LowerCaseL", "[reg1test;l]\r\n", "line 1: \"[reg1test;l]\" is read as [REG1TEST;1]"},
      {"AnyCase", "[Reg1Test;1]\r\n", "line 1: \"[Reg1Test;1]\" is read as [REG1TEST;1]"},
      {"BlanksAround", "  [REG1TEST;1] \r\n", "line 1: blanks around the section line \"[REG1TEST;1]\""},
  };
  const std::string Clean = FixtureBytes("edi/clean.edi");
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const std::string Bytes = Row.Start + Clean.substr(Clean.find('\n') + 1);
    const TEdiLog Log = ReadEdiLog("log", Bytes);
    const TEdiCheck Check = CheckEdiLog(Log);
    EXPECT_TRUE(Check.AllAgree());
    EXPECT_EQ(Check.Warnings.size(), std::string(Row.Warning).empty() ? 0u : 1u);
    if (!std::string(Row.Warning).empty()) {
      EXPECT_TRUE(HasWarning(Check, Row.Warning));
    }
    EXPECT_EQ(Corrected(Log), Bytes);
  }
  const std::string TooLate = std::string(50, '\n') + Clean;
  EXPECT_THROW(ReadEdiLog("log", TooLate), TLogError);
  EXPECT_THROW(ReadEdiLog("log", "[REG2TEST;1]\r\n" + Clean.substr(Clean.find('\n') + 1)), TLogError);
}

TEST(EdiCheck, PlainKilometresAreJudgedAndCorrectedTheLogsOwnWay) {
  const TEdiLog Log = ReadFixture("plain-km.edi");
  const TEdiCheck Check = CheckEdiLog(Log);
  EXPECT_FALSE(Check.PointsIncludeMultiplier);
  EXPECT_TRUE(HasWarning(Check, "line 9: the QSO points are written without the band multiplier 4 (plain kilometres: "
                                "3 claims agree that way, 0 with it; CToSc is CQSOP x 4); each claim and CQSOP are "
                                "judged that way"));
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  ASSERT_EQ(Qsos.size(), 4u);
  EXPECT_TRUE(Qsos[0].Agrees);
  EXPECT_EQ(Qsos[0].Computed, 4 * 53);  // the rule's points, multiplier included
  EXPECT_EQ(Qsos[0].ComputedAsWritten, 53);
  EXPECT_EQ(Qsos[3].Status, TQsoStatus::Differs);
  EXPECT_EQ(Qsos[3].ComputedAsWritten, 128);
  std::string Expected = Log.Bytes;
  for (const auto& [From, To] : std::vector<std::pair<std::string, std::string>>{
           {"CQSOP=818", "CQSOP=819"}, {"CToSc=3272", "CToSc=3276"}, {";JO75AA;127;", ";JO75AA;128;"}})
    Expected.replace(Expected.find(From), From.size(), To);
  EXPECT_EQ(Corrected(Log), Expected);
}

TEST(EdiCheck, HeaderAloneTellsPlainKilometresWhenTheClaimsCannot) {
  // Both claims are wrong either way; CQSOP is their sum and CToSc CQSOP x 2.
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR", "CQSOs=2;2", "CQSOP=170", "CToSc=340"},
                                                 {Record("SM7ABC", "JO55TT", "50"), Record("OZ1DEF", "JO54TS", "120")}));
  EXPECT_FALSE(CheckEdiLog(Log).PointsIncludeMultiplier);
  const std::string Fixed = Corrected(Log);
  EXPECT_NE(Fixed.find("CQSOP=172\r\nCToSc=344\r\n"), std::string::npos);
  EXPECT_NE(Fixed.find(";JO55TT;53;"), std::string::npos);
  EXPECT_TRUE(CheckEdiLog(ReadEdiLog("corrected", Fixed)).AllAgree());
}

TEST(EdiCheck, OwnLocatorOfFourCharactersLeavesThePointsUnchecked) {
  const TEdiLog Log = ReadFixture("own-4.edi");
  const TEdiCheck Check = CheckEdiLog(Log);
  EXPECT_FALSE(Check.AllAgree());
  EXPECT_EQ(Check.UncheckedQsos, 2);
  EXPECT_FALSE(Check.OdxDiffers);
  EXPECT_TRUE(HasWarning(Check, "line 5: PWWLo JO65 has only 4 characters: the rule measures from a 6-character "
                                "square, so the points of the QSOs cannot be checked; their claims are kept"));
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  EXPECT_EQ(Qsos[0].Status, TQsoStatus::ShortOwnLocator);
  EXPECT_EQ(Qsos[0].Computed, 53);  // the claim, kept
  EXPECT_FALSE(Qsos[0].Distance);   // no guess from the big square's centre
  EXPECT_EQ(Qsos[2].Status, TQsoStatus::Duplicate);
  EXPECT_EQ(Corrected(Log), Log.Bytes);
}

TEST(EdiCheck, OwnLocatorOfEightCharactersIsScoredByItsFirstSix) {
  const TEdiCheck Check = CheckEdiLog(ReadFixture("own-8.edi"));
  EXPECT_EQ(Check.Locator, "JO65FR");
  EXPECT_TRUE(HasWarning(Check, "line 5: PWWLo JO65FR55 has 8 characters; the rule measures from its 6-character "
                                "square JO65FR"));
}

// A 100,000-byte call is quoted by its start and length, in the report, the
// JSON and the warnings alike.
TEST(EdiReport, LongFieldIsQuotedShort) {
  const std::string Call(100000, 'K');
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR"}, {Record(Call, "JO55TT", "52")}));
  const TEdiChecker Checker(Log);
  std::string Shown;
  TChunkedOutput Output = CollectingOutput(Shown);
  forms::WriteEdiReport(Checker, Output);
  forms::WriteEdiJson(Checker, Output);
  Output.Flush();
  EXPECT_LT(Shown.size(), 4000u);
  EXPECT_NE(Shown.find("line 5: " + std::string(32, 'K') + "... (100000 bytes) JO55TT: claimed 52, rule 53"),
            std::string::npos);
  EXPECT_NE(Shown.find("the call \\\"" + std::string(32, 'K') + "... (100000 bytes)\\\" does not have"),
            std::string::npos);
}

// Warnings and the problems of QSOs keep the log's bytes; the report and
// the JSON show them once: a backslash as \\, ESC and U+202E as \xHH.
TEST(EdiReport, LogBytesAreShownOnceWhereWritten) {
  const std::string Odd = "X\\Y\x1B\xE2\x80\xAE";
  const std::string OddShown = "X\\\\Y\\x1B\\xE2\\x80\\xAE";
  const TEdiLog Log = ReadEdiLog("log", LogText({"PWWLo=JO65FR", Odd}, {Record("SM7ABC", "JO\\5TT", "52")}));
  const TEdiChecker Checker(Log);
  const std::string Control = "line 3: holds a control character (first: ";
  const std::string Byte = "line 3: holds bytes outside 7-bit ASCII (first: ";
  const std::string NoEquals = "line 3: a header line without '=': \"";
  EXPECT_EQ(Checker.Check().Warnings,
            (std::vector<std::string>{Control + "\x1B); it is kept as it is", Byte + "\xE2); they are kept as they are",
                                      NoEquals + Odd + "\""}));
  const std::vector<TQsoCheck> Qsos = QsoChecks(Log);
  EXPECT_EQ(Qsos[0].Problem, "character 3 is '\\', not a digit from 0 to 9");

  std::string Report;
  std::string Json;
  TChunkedOutput ReportOutput = CollectingOutput(Report);
  forms::WriteEdiReport(Checker, ReportOutput);
  ReportOutput.Flush();
  TChunkedOutput JsonOutput = CollectingOutput(Json);
  forms::WriteEdiJson(Checker, JsonOutput);
  JsonOutput.Flush();
  EXPECT_NE(Report.find("  warning: " + NoEquals + OddShown + "\"\n"), std::string::npos);
  EXPECT_NE(Report.find("invalid locator: character 3 is '\\\\', not a digit from 0 to 9;"), std::string::npos);
  const nlohmann::json Parsed = nlohmann::json::parse(Json);
  EXPECT_EQ(Parsed["Warnings"], nlohmann::json::array({Control + "\\x1B); it is kept as it is",
                                                       Byte + "\\xE2); they are kept as they are", NoEquals + OddShown + "\""}));
  EXPECT_EQ(Parsed["Qsos"][0]["Problem"], "character 3 is '\\\\', not a digit from 0 to 9");
}

// The message of a log that cannot be checked holds the log's bytes; the
// JSON shows them (it could not hold bytes that are not UTF-8).
TEST(EdiJson, ErrorIsShownOnce) {
  try {
    CheckEdiLog(ReadEdiLog("log", LogText({"PWWLo=JO6\\\xCB" "A"}, {})));
    FAIL() << "read without error";
  } catch (const TLogError& Error) {
    std::string Json;
    forms::AppendEdiJsonError("a\\b.edi", Error.what(), Json);
    EXPECT_EQ(nlohmann::json::parse(Json),
              (nlohmann::json{{"File", "a\\\\b.edi"},
                              {"Error", "line 2: PWWLo \"JO6\\\\\\xCBA\" is not a locator: character 4 is '\\\\', "
                                        "not a digit from 0 to 9"}}));
  }
}

// A junk file of many records gives each kind of warning 20 times and
// counts the rest.
TEST(EdiRead, RepeatedWarningsAreCounted) {
  const TEdiCheck Check =
      CheckEdiLog(ReadEdiLog("log", LogText({"PWWLo=JO65FR"}, std::vector<std::string>(1000, "1;2;3;1;9;00001"))));
  EXPECT_EQ(Check.Records, 1000);
  EXPECT_LT(Check.Warnings.size(), 150u);
  EXPECT_TRUE(HasWarning(Check, "980 more warnings like: the date is not YYMMDD"));
  EXPECT_TRUE(HasWarning(Check, "980 more warnings like: a call without 3 to 14 characters"));
  EXPECT_TRUE(HasWarning(
      Check, "980 more warnings like: a report that is not readability 1-5, strength 1-9 and an optional tone 1-9 or A"));
  EXPECT_TRUE(HasWarning(Check, "980 more warnings like: a serial number that is not 1 to 4 digits"));
}

}  // namespace
}  // namespace qadrix
