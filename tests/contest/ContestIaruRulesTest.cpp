// The rules every IARU Region 1 contest has, each shown by a few hand-built
// logs: check logs, late logs, six-hour entries, penalties, the other logs'
// voice for a station without a log, possible calls, a call without a
// digit, and modes that differ.
#include <gtest/gtest.h>

#include <algorithm>

#include "contest/ContestError.h"
#include "contest/ContestSegment.h"
#include "contest/QsoFields.h"
#include "contest/ReceivedTimes.h"
#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"
#include "text/Blanks.h"

namespace qadrix::jobs {
namespace {

using test::TTestLog;
using test::TTestQso;

class ContestIaruRulesTest : public test_support::TWorkingDirectoryTest {
 protected:
  TContestResult Judge(std::vector<TTestLog> Logs, const std::string& Rules = "",
                       const std::string& Received = "") {
    TContestOptions Options;
    Options.Logs = test::WriteTestLogs(".", Logs);
    if (!Rules.empty()) {
      test_support::WriteFile("rules.toml", Rules);
      Options.RulesFile = "rules.toml";
    }
    if (!Received.empty()) {
      test_support::WriteFile("received.csv", Received);
      Options.ReceivedFile = "received.csv";
    }
    return JudgeContest(Options);
  }

  static const TContestEntry& EntryOf(const TContestResult& Result, const std::string& Call) {
    const auto Found = std::find_if(Result.Entries.begin(), Result.Entries.end(),
                                    [&](const TContestEntry& Entry) { return Entry.Call == Call; });
    if (Found == Result.Entries.end()) throw std::runtime_error("no entry of " + Call);
    return *Found;
  }
};

// A log of Call in Locator with a QSO of each of Qsos.
TTestLog LogOf(const std::string& Call, const std::string& Locator, std::vector<TTestQso> Qsos) {
  TTestLog Log{.File = Call + ".edi", .Call = Call, .Locator = Locator};
  Log.Qsos = std::move(Qsos);
  return Log;
}

// S50AAA and OE3XYZ, who worked each other at 1400 (serials 001 and 011).
TTestLog StationA() { return LogOf("S50AAA", "JN76TO", {{.Call = "OE3XYZ", .SentSerial = "001", .ReceivedSerial = "011", .Locator = "JN88NC"}}); }
TTestLog StationW() { return LogOf("OE3XYZ", "JN88NC", {{.Call = "S50AAA", .SentSerial = "011", .ReceivedSerial = "001", .Locator = "JN76TO"}}); }

TEST_F(ContestIaruRulesTest, ACheckLogByPSectConfirmsButTakesNoPlace) {
  for (const char* PSect : {"CHECK", "CHECK LOG", " CHECKLOG ", "Checklog"}) {
    TTestLog W = StationW();
    W.Section = PSect;
    const TContestResult Result = Judge({StationA(), W});
    const TContestEntry& A = EntryOf(Result, "S50AAA");
    const TContestEntry& Check = EntryOf(Result, "OE3XYZ");
    EXPECT_STREQ(VerdictWord(A.Qsos[0].Verdict), "confirmed") << PSect;
    EXPECT_EQ(A.Rank, 1);
    EXPECT_FALSE(A.CheckLog);
    EXPECT_TRUE(Check.CheckLog) << PSect;
    EXPECT_EQ(Check.Rank, 0);
    EXPECT_EQ(Check.CheckLogReason, "PSect " + std::string(WithoutBlanksAround(PSect)));
    EXPECT_STREQ(VerdictWord(Check.Qsos[0].Verdict), "confirmed");
    EXPECT_EQ(Result.Entries.back().Call, "OE3XYZ");  // after the band's sections
  }
}

TEST_F(ContestIaruRulesTest, TheJsonGivesCheckLogAndRank) {
  TTestLog W = StationW();
  W.Section = "CHECK";
  const std::string Json = forms::ContestJsonText(Judge({StationA(), W}));
  EXPECT_NE(Json.find("\"Rank\":1,\"CheckLog\":false,\"CheckLogReason\":\"\""), std::string::npos) << Json;
  EXPECT_NE(Json.find("\"Rank\":null,\"CheckLog\":true,\"CheckLogReason\":\"PSect CHECK\""), std::string::npos) << Json;
}

TEST_F(ContestIaruRulesTest, ChecklogPatternsOfTheRules) {
  TTestLog W = StationW();
  W.Section = "CHECK";
  const TContestResult Result = Judge({StationA(), W}, "checklog = \"SWL*\"\n");
  EXPECT_FALSE(EntryOf(Result, "OE3XYZ").CheckLog);
  EXPECT_EQ(EntryOf(Result, "OE3XYZ").Rank, 1);
}

constexpr const char* Deadline = "deadline = 2026-09-09T23:59:59Z\n";

TEST_F(ContestIaruRulesTest, ALateLogIsACheckLog) {
  const TContestResult Result =
      Judge({StationA(), StationW()}, Deadline, "File,Received\r\nS50AAA.edi,2026-09-09T12:00:00Z\r\n./OE3XYZ.edi,2026-09-10T08:00:00Z\r\n");
  EXPECT_FALSE(EntryOf(Result, "S50AAA").CheckLog);
  const TContestEntry& Late = EntryOf(Result, "OE3XYZ");
  EXPECT_TRUE(Late.CheckLog);
  EXPECT_EQ(Late.CheckLogReason, "received 2026-09-10 08:00 UTC, after the deadline");
  EXPECT_STREQ(VerdictWord(EntryOf(Result, "S50AAA").Qsos[0].Verdict), "confirmed");
  EXPECT_TRUE(Result.Messages.empty());
}

TEST_F(ContestIaruRulesTest, ALogWithoutARowIsOnTimeAndNamed) {
  const TContestResult Result = Judge({StationA(), StationW()}, Deadline, "File,Received\nS50AAA.edi,2026-09-09T12:00:00Z\n");
  EXPECT_FALSE(EntryOf(Result, "OE3XYZ").CheckLog);
  EXPECT_EQ(Result.Messages,
            std::vector<std::string>{"./OE3XYZ.edi: no row in received.csv; the log is taken as received in time"});
}

struct TRefusedReceived {
  const char* Name;
  std::string Rules;
  std::string Received;
  std::string Message;
};

class RefusedReceivedTest : public ContestIaruRulesTest, public ::testing::WithParamInterface<TRefusedReceived> {};

const TRefusedReceived RefusedReceivedRows[] = {
    {"ARowNamingNoLog", Deadline, "File,Received\nS50AAA.edi,2026-09-09T12:00:00Z\nS51XX.edi,2026-09-09T12:00:00Z\n",
     "received.csv: line 3: \"S51XX.edi\" names no log given"},
    {"ATimeThatCannotBeRead", Deadline, "File,Received\nS50AAA.edi,2026-09-31T12:00:00Z\n",
     "received.csv: line 2: \"2026-09-31T12:00:00Z\" cannot be read as a UTC date and time such as 2026-09-09T12:00:00Z"},
    {"AnotherHeader", Deadline, "Log,Time\n", "received.csv: line 1: the first row must be the header File,Received"},
    {"ALogTwice", Deadline, "File,Received\nS50AAA.edi,2026-09-09T12:00Z\n./S50AAA.edi,2026-09-09T12:00:00Z\n",
     "received.csv: line 3: ./S50AAA.edi has a row already, on line 2"},
    {"NoDeadline", "", "File,Received\n", "received.csv: the times received need a 'deadline' in the rules file"},
};

INSTANTIATE_TEST_SUITE_P(Rows, RefusedReceivedTest, ::testing::ValuesIn(RefusedReceivedRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(RefusedReceivedTest, NamesTheFileAndTheLine) {
  try {
    Judge({StationA(), StationW()}, GetParam().Rules.empty() ? "name = \"x\"\n" : GetParam().Rules, GetParam().Received);
    FAIL() << "judged";
  } catch (const TContestError& Error) {
    EXPECT_EQ(Error.Conclusion(), GetParam().Message);
  }
}

TEST(ReceivedTimesTest, ReadsQuotedFieldsAndUtcTimes) {
  const std::vector<contest::TReceivedRow> Rows = contest::ReceivedTimesOf(
      "\xEF\xBB\xBF" "File,Received\r\n\"logs/a,b.edi\", 2026-09-09 12:00:30Z\r\n\r\nc.edi,2026-09-10T08:00\r\n", "r.csv");
  ASSERT_EQ(Rows.size(), 2u);
  EXPECT_EQ(Rows[0].File, "logs/a,b.edi");
  EXPECT_EQ(contest::SecondText(Rows[0].Second), "2026-09-09 12:00:30");
  EXPECT_EQ(Rows[0].Line, 2);
  EXPECT_EQ(contest::SecondText(Rows[1].Second), "2026-09-10 08:00");
  EXPECT_EQ(Rows[1].Line, 4);
  EXPECT_EQ(contest::SecondText(*contest::UtcSecond("2000-01-01T00:00:00Z")), "2000-01-01 00:00");
  EXPECT_EQ(contest::SecondText(*contest::UtcSecond("2028-02-29T23:59:59Z")), "2028-02-29 23:59:59");
  EXPECT_FALSE(contest::UtcSecond("2026-09-09T12:00:00+02:00"));
  EXPECT_FALSE(contest::UtcSecond("1999-12-31T23:59:59Z"));
}

// A six-hour entry's QSOs at the minutes given (since 1400), each with a
// station without a log.
TTestLog SixHourLog(const std::vector<int>& Minutes) {
  TTestLog Log = LogOf("S50SIX", "JN76TO", {});
  Log.Section = "6 HOURS";
  for (std::size_t Index = 0; Index < Minutes.size(); ++Index) {
    TTestQso Qso{.Call = "S5" + std::to_string(Index) + "ABC", .Locator = "JN75XX"};
    const int Minute = 14 * 60 + Minutes[Index];
    char Date[8], Time[8];
    std::snprintf(Date, sizeof Date, "2609%02d", 5 + Minute / (24 * 60));
    std::snprintf(Time, sizeof Time, "%02d%02d", Minute % (24 * 60) / 60, Minute % 60);
    Qso.Date = Date;
    Qso.Time = Time;
    Log.Qsos.push_back(Qso);
  }
  return Log;
}

struct TSegmentRow {
  const char* Name;
  std::vector<int> Minutes;   // since 1400
  std::vector<bool> Inside;   // of each
  std::string Section = "hours = 6\n";
};

class SixHourTest : public ContestIaruRulesTest, public ::testing::WithParamInterface<TSegmentRow> {};

const TSegmentRow SegmentRows[] = {
    // 2 hours, a pause of 3, then the 4 hours left: 1900 to 2300, both ends in.
    {"APauseSplitsTheHours", {0, 60, 120, 300, 540, 541}, {true, true, true, true, true, false}},
    {"APauseOfExactlyTwoHours", {0, 120, 480, 481}, {true, true, true, false}},
    {"WithoutAPauseSixHoursFromTheFirst", {0, 100, 200, 300, 360, 361}, {true, true, true, true, true, false}},
    {"APauseAfterTheHoursEndsNothing", {0, 100, 200, 300, 360, 500}, {true, true, true, true, true, false}},
    {"OnePeriod", {0, 120, 300, 361}, {true, true, true, false}, "hours = 6\nperiods = 1\n"},
    {"AShorterPause", {0, 30, 100, 400, 431}, {true, true, true, true, false}, "hours = 6\npause = 60\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SixHourTest, ::testing::ValuesIn(SegmentRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(SixHourTest, QsosOutsideTheSegmentAreOutOfSegment) {
  const TContestResult Result =
      Judge({SixHourLog(GetParam().Minutes), StationA()},
            "[[section]]\nname = \"6 hours\"\npsect = \"6 HOURS\"\n" + GetParam().Section);
  const TContestEntry& Six = EntryOf(Result, "S50SIX");
  ASSERT_EQ(Six.Qsos.size(), GetParam().Inside.size());
  for (std::size_t Index = 0; Index < Six.Qsos.size(); ++Index)
    EXPECT_STREQ(VerdictWord(Six.Qsos[Index].Verdict), GetParam().Inside[Index] ? "unverified" : "out-of-segment")
        << Index << ": " << Six.Qsos[Index].Reason;
}

TEST_F(ContestIaruRulesTest, TheReasonOfAQsoOutOfTheSegmentNamesIt) {
  const TContestResult Result = Judge({SixHourLog({0, 60, 120, 300, 541}), StationA()},
                                      "[[section]]\nname = \"6 hours\"\npsect = \"6 HOURS\"\nhours = 6\n");
  EXPECT_EQ(EntryOf(Result, "S50SIX").Qsos[4].Reason,
            "the QSO's time is outside the hours its section counts: 2026-09-05 14:00 to 2026-09-05 16:00 and "
            "2026-09-05 19:00 to 2026-09-05 23:00 UTC");
}

// The claimed duplicate costs ten times its points; the one marked D, and
// the one claiming 0 points, cost nothing.
TEST_F(ContestIaruRulesTest, APenaltyTakesPointsForAClaimedDuplicateOnly) {
  TTestLog A = StationA();
  A.Qsos.push_back(A.Qsos[0]);
  A.Qsos.push_back(A.Qsos[0]);
  A.Qsos[2].DuplicateMark = "D";
  A.Qsos.push_back(A.Qsos[0]);
  A.Qsos[3].ClaimedPoints = "0";
  A.Qsos.push_back({.Call = "9A1ZZZ", .SentSerial = "005", .ReceivedSerial = "001", .Locator = "JN75XX"});
  const TContestResult Result = Judge({A, StationW()}, "[penalty]\nduplicate = 10\n");
  const TContestEntry& Entry = EntryOf(Result, "S50AAA");
  const std::int64_t Points = Entry.Qsos[0].Points;
  ASSERT_GT(Points, 0);
  EXPECT_EQ(Entry.Qsos[1].Points, -10 * Points);
  EXPECT_EQ(Entry.Qsos[2].Points, 0);
  EXPECT_EQ(Entry.Qsos[3].Points, 0);
  EXPECT_EQ(Entry.Points, 0);  // never below 0
  EXPECT_EQ(Entry.ValidQsos, 2);
  const TContestResult Without = Judge({A, StationW()});
  EXPECT_EQ(EntryOf(Without, "S50AAA").Points, Points + EntryOf(Without, "S50AAA").Qsos[4].Points);
}

TEST_F(ContestIaruRulesTest, APenaltySmallerThanThePointsLeavesTheRest) {
  TTestLog A = StationA();
  A.Qsos.push_back({.Call = "9A1ZZZ", .SentSerial = "002", .ReceivedSerial = "001", .Locator = "JN75XX"});
  A.Qsos.push_back(A.Qsos[1]);
  A.Qsos[2].SentSerial = "003";
  const TContestResult Result = Judge({A, StationW()}, "[penalty]\nduplicate = 1\n");
  const TContestEntry& Entry = EntryOf(Result, "S50AAA");
  EXPECT_EQ(Entry.Points, Entry.Qsos[0].Points);
}

// 9A4V sent no log: the logs that worked it vote for its locator.
TTestLog Voter(const std::string& Call, const std::string& Locator) {
  return LogOf(Call, "JN76TO", {{.Call = "9A4V", .SentSerial = "001", .ReceivedSerial = "005", .Locator = Locator}});
}

TEST_F(ContestIaruRulesTest, AConsensusOfThreeAgainstTwo) {
  const TContestResult Result = Judge({Voter("S51A", "JN95KI"), Voter("S52A", "JN95KI"), Voter("S53A", "JN95KI"),
                                       Voter("S54A", "KN95KI"), Voter("S55A", "KN95KI")});
  for (const char* Call : {"S51A", "S52A", "S53A"})
    EXPECT_STREQ(VerdictWord(EntryOf(Result, Call).Qsos[0].Verdict), "unverified") << Call;
  for (const char* Call : {"S54A", "S55A"}) {
    const TContestQso& Qso = EntryOf(Result, Call).Qsos[0];
    EXPECT_STREQ(VerdictWord(Qso.Verdict), "busted-locator") << Call;
    EXPECT_EQ(Qso.Reason, "9A4V sent no log; 3 of 5 logs have JN95KI");
    EXPECT_EQ(Qso.Points, 0);
  }
}

TEST_F(ContestIaruRulesTest, NoConsensusBelowItsNumberOrWithoutAMajority) {
  for (const std::string& Rules : {std::string(), std::string("consensus = 0\n"), std::string("consensus = 4\n")}) {
    const TContestResult Result = Judge({Voter("S51A", "JN95KI"), Voter("S52A", "JN95KI"), Voter("S54A", "KN95KI")},
                                        Rules.empty() ? "consensus = 3\n" : Rules);
    EXPECT_STREQ(VerdictWord(EntryOf(Result, "S54A").Qsos[0].Verdict), "unverified") << Rules;
  }
  // Three votes, but not more than half of six.
  const TContestResult Split = Judge({Voter("S51A", "JN95KI"), Voter("S52A", "JN95KI"), Voter("S53A", "JN95KI"),
                                      Voter("S54A", "KN95KI"), Voter("S55A", "KN95KI"), Voter("S56A", "KN95KJ")});
  EXPECT_STREQ(VerdictWord(EntryOf(Split, "S54A").Qsos[0].Verdict), "unverified");
}

TEST_F(ContestIaruRulesTest, ANonSubmitterWorkedByTwoLogsIsBelieved) {
  const TContestResult Result = Judge({Voter("S51A", "JN95KI"), Voter("S54A", "KN95KI")});
  EXPECT_STREQ(VerdictWord(EntryOf(Result, "S51A").Qsos[0].Verdict), "unverified");
  EXPECT_STREQ(VerdictWord(EntryOf(Result, "S54A").Qsos[0].Verdict), "unverified");
}

TEST_F(ContestIaruRulesTest, APossibleCallIsNamedInTheReason) {
  std::vector<TTestLog> Logs = {Voter("S51A", "JN95KI"), Voter("S52A", "JN95KI"), Voter("S53A", "JN95KI"),
                                Voter("S54A", "JN95KI")};
  Logs[3].Qsos[0].Call = "9A4W";
  const TContestResult Result = Judge(Logs);
  const TContestQso& Qso = EntryOf(Result, "S54A").Qsos[0];
  EXPECT_STREQ(VerdictWord(Qso.Verdict), "unverified");
  EXPECT_EQ(Qso.Reason, "9A4W sent no log for 144 MHz; possible call: 9A4V, worked by 3 logs");
  EXPECT_EQ(EntryOf(Result, "S51A").Qsos[0].Reason, "9A4V sent no log for 144 MHz");
}

// YO5BQQ logged YO5KDX/P as YOKDX/P: YO5BQQ loses the QSO as busted-call,
// YO5KDX keeps its own.
TEST_F(ContestIaruRulesTest, ACallWithoutADigitOnBothSides) {
  TTestLog Bqq = LogOf("YO5BQQ", "KN16TS", {{.Call = "YOKDX/P", .SentSerial = "004", .ReceivedSerial = "012", .Locator = "KN17PA"}});
  TTestLog Kdx = LogOf("YO5KDX/P", "KN17PA", {{.Call = "YO5BQQ", .SentSerial = "012", .ReceivedSerial = "004", .Locator = "KN16TS"}});
  Kdx.File = "YO5KDX.edi";
  const TContestResult Result = Judge({Bqq, Kdx});
  EXPECT_STREQ(VerdictWord(EntryOf(Result, "YO5BQQ").Qsos[0].Verdict), "busted-call");
  const TContestQso& Kept = EntryOf(Result, "YO5KDX/P").Qsos[0];
  EXPECT_STREQ(VerdictWord(Kept.Verdict), "confirmed") << Kept.Reason;
  EXPECT_GT(Kept.Points, 0);
}

TEST_F(ContestIaruRulesTest, ACallWithoutADigitNobodyHoldsIsInvalid) {
  TTestLog Bqq = LogOf("YO5BQQ", "KN16TS", {{.Call = "YOKDX/P", .SentSerial = "004", .ReceivedSerial = "012", .Locator = "KN17PA"}});
  const TContestResult Result = Judge({Bqq});
  const TContestQso& Qso = EntryOf(Result, "YO5BQQ").Qsos[0];
  EXPECT_STREQ(VerdictWord(Qso.Verdict), "invalid");
  EXPECT_EQ(Qso.Reason, "no call: it has no digit");
}

struct TModeRow {
  const char* Name;
  std::string ModeOfA, ModeOfW;
  std::string NoteOfA, NoteOfW;  // the end of each reason
};

class ModeTest : public ContestIaruRulesTest, public ::testing::WithParamInterface<TModeRow> {};

const TModeRow ModeRows[] = {
    {"Differ", "2", "1", "; the other log has mode 1 (SSB)", "; the other log has mode 2 (CW)"},
    {"Same", "6", "6", "", ""},
    {"EachTheOthersMirror", "3", "4", "", ""},
    {"NotGiven", "0", "1", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, ModeTest, ::testing::ValuesIn(ModeRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(ModeTest, BothReasonsSayWhenTheModesDiffer) {
  TTestLog A = StationA(), W = StationW();
  A.Qsos[0].Mode = GetParam().ModeOfA;
  W.Qsos[0].Mode = GetParam().ModeOfW;
  const TContestResult Result = Judge({A, W});
  const TContestQso& OfA = EntryOf(Result, "S50AAA").Qsos[0];
  const TContestQso& OfW = EntryOf(Result, "OE3XYZ").Qsos[0];
  EXPECT_STREQ(VerdictWord(OfA.Verdict), "confirmed");
  EXPECT_STREQ(VerdictWord(OfW.Verdict), "confirmed");
  EXPECT_EQ(OfA.Reason, "OE3XYZ's log holds it on line 9" + GetParam().NoteOfA);
  EXPECT_EQ(OfW.Reason, "S50AAA's log holds it on line 9" + GetParam().NoteOfW);
}

}  // namespace
}  // namespace qadrix::jobs
