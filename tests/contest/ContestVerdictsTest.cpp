// Each verdict and each rule of the cross-check, shown by a small pair of
// logs: station A (S50AAA in JN76TO) worked W (OE3XYZ in JN88NC) at 1400,
// each sending its serial (A 001, W 011); a row changes what shows the case.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "contest/ContestRules.h"
#include "jobs/ContestJob.h"
#include "logs/EdiCheck.h"
#include "logs/LogFiles.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::jobs {
namespace {

using test::TTestLog;
using test::TTestQso;
using test_support::PrintTo;

// Judges small sets of logs from end to end and checks the verdict, points, rank and messages of
// each. StationA and StationW build two logs that confirm each other; a test changes them in
// memory, then they are written as EDI files into the test's working directory, and JudgeContest
// reads them back through their paths. The changes must therefore be made before the files are
// written. Table rows cover one verdict each, and the tests after them cover what needs more logs
// or a look at the whole result. The last table covers runs in which no log is left to judge.
TTestLog StationA() {
  TTestLog Log{.File = "a.edi", .Call = "S50AAA", .Locator = "JN76TO"};
  Log.Qsos.push_back({.Call = "OE3XYZ", .SentSerial = "001", .ReceivedSerial = "011", .Locator = "JN88NC"});
  return Log;
}

// The mirror of A's log: what one side sent is what the other received (A 001, W 011), and each
// names the other's call and locator. Changing one of these fields in one log alone is enough to
// break the match.
TTestLog StationW() {
  TTestLog Log{.File = "w.edi", .Call = "OE3XYZ", .Locator = "JN88NC"};
  Log.Qsos.push_back({.Call = "S50AAA", .SentSerial = "011", .ReceivedSerial = "001", .Locator = "JN76TO"});
  return Log;
}

// One case of the table. The last three fields have defaults, so a row names them only when it
// needs rules, another QSO than the first, or W as a check log; they must be given in this order.
struct TVerdictRow {
  const char* Name;
  // Gets both logs while they are still in memory and may change fields, add QSOs or reorder them.
  std::function<void(TTestLog& A, TTestLog& W)> Change;
  TContestVerdict Verdict;  // of A's first QSO, or of the QSO Judged names
  std::string Rules = "";   // a rules file, when the row needs one
  // An index into A's QSOs after Change has run, so a QSO inserted at the front shifts it by one.
  std::size_t Judged = 0;   // which of A's QSOs
  bool WIsChecklog = false;
};

// Serves the table through TEST_P and the single cases through TEST_F. Those single cases must not
// call GetParam(), which has no value in them.
class ContestVerdictTest : public test_support::TWorkingDirectoryTest,
                           public ::testing::WithParamInterface<TVerdictRow> {};

// Neighbouring rows mark the limits. With the default tolerance of 10 minutes, 1410 still confirms
// a QSO at 1400 and 1411 gives Time. JN88NZ is invalid because the last pair of a locator ends at
// X, while JN88ND is a real square that differs from W's and so is busted. A period includes its
// start and excludes its end: one that ends at 14:00:00 does not hold the QSO at 1400, and one
// from 16:00 to 16:01 at +02:00 does.
const TVerdictRow VerdictRows[] = {
    {"Confirmed", [](TTestLog&, TTestLog&) {}, TContestVerdict::Confirmed},
    {"ConfirmedWithPrefixAndSuffix",
     [](TTestLog& A, TTestLog& W) {
       // The stations are matched by base call: the log of DL/S50AAA/P and W's entry s50aaa/m both
       // come down to S50AAA.
       A.Call = "DL/S50AAA/P";
       A.Qsos[0].Call = "OE3XYZ/P";
       W.Qsos[0].Call = "s50aaa/m";
     },
     TContestVerdict::Confirmed},
    {"ConfirmedBySerialsWithZerosAndSlashes",
     [](TTestLog& A, TTestLog& W) {
       // Serials are compared as numbers: "11/" agrees with the 011 that W sent, and "1" with A's
       // 001.
       A.Qsos[0].ReceivedSerial = "11/";
       W.Qsos[0].ReceivedSerial = "1";
     },
     TContestVerdict::Confirmed},
    {"ConfirmedWithinTheTolerance", [](TTestLog&, TTestLog& W) { W.Qsos[0].Time = "1410"; }, TContestVerdict::Confirmed},
    {"ConfirmedWithLongDateAndBlanks",
     [](TTestLog& A, TTestLog&) {
       A.Qsos[0].Date = "20260905";
       A.Qsos[0].Time = "1400 ";
     },
     TContestVerdict::Confirmed},
    // A tab after a field is a blank around it, after the time as after the
    // locator, in both logs.
    {"ConfirmedWithTabsAfterTheTimeAndTheLocator",
     [](TTestLog& A, TTestLog& W) {
       A.Qsos[0].Time = "1400\t";
       A.Qsos[0].Locator = "JN88NC\t";
       W.Qsos[0].Time = "\t1400\t";
       W.Qsos[0].ReceivedSerial = "001\t";
     },
     TContestVerdict::Confirmed},
    {"ConfirmedWithAnEightCharacterLocator", [](TTestLog& A, TTestLog&) { A.Qsos[0].Locator = "JN88NC44"; },
     TContestVerdict::Confirmed},
    {"ConfirmedWhenTheOtherSideMiscopiedTheCall", [](TTestLog&, TTestLog& W) { W.Qsos[0].Call = "S50AAB"; },
     TContestVerdict::Confirmed},
    {"ConfirmedByTheNearestOfTwo",
     [](TTestLog&, TTestLog& W) {
       // The copy goes to the front, so index 0 is now the extra QSO and index 1 the true one at
       // 1400. The extra one is an hour off and sent 099, which A did not receive.
       W.Qsos.insert(W.Qsos.begin(), W.Qsos[0]);
       W.Qsos[0].Time = "1300";
       W.Qsos[0].SentSerial = "099";
     },
     TContestVerdict::Confirmed},
    // W's attempt a minute nearer, without locator or serial received, does
    // not hide W's record of the QSO.
    {"ConfirmedByTheMatchingRecordBeforeANearerAttempt",
     [](TTestLog&, TTestLog& W) {
       // The true record moves to 1403 before the attempt at 1402 is put in front of it; after the
       // insertion index 0 would be the attempt. The attempt is 2 minutes from A's QSO and the
       // record 3, so choosing by time alone would pick the wrong one.
       W.Qsos[0].Time = "1403";
       W.Qsos.insert(W.Qsos.begin(), {.Time = "1402", .Call = "S50AAA", .SentSerial = "010", .ReceivedSerial = ""});
     },
     TContestVerdict::Confirmed},
    {"ConfirmedByTheMatchingRecordBeforeANearerOneOfAnotherSerial",
     [](TTestLog&, TTestLog& W) {
       // The copy is taken before the changes, so index 1 keeps serial 011. Index 0 is at the same
       // minute as A's QSO but sent 012; index 1 is 8 minutes off, within the tolerance, and sent
       // the serial A received.
       W.Qsos.push_back(W.Qsos[0]);
       W.Qsos[0].SentSerial = "012";
       W.Qsos[1].Time = "1408";
     },
     TContestVerdict::Confirmed},
    {"ConfirmedByAChecklog", [](TTestLog&, TTestLog&) {}, TContestVerdict::Confirmed, "", 0, true},
    {"InvalidDate", [](TTestLog& A, TTestLog&) { A.Qsos[0].Date = "260931"; }, TContestVerdict::Invalid},
    {"InvalidTime", [](TTestLog& A, TTestLog&) { A.Qsos[0].Time = "1460"; }, TContestVerdict::Invalid},
    {"InvalidCall", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "ERROR"; }, TContestVerdict::Invalid},
    {"InvalidLocatorOfFourCharacters", [](TTestLog& A, TTestLog&) { A.Qsos[0].Locator = "JN88"; }, TContestVerdict::Invalid},
    {"InvalidLocator", [](TTestLog& A, TTestLog&) { A.Qsos[0].Locator = "JN88NZ"; }, TContestVerdict::Invalid},
    // A QSO with the log's own station, under an added suffix: its own
    // record must not confirm it.
    {"InvalidWithTheOwnStation",
     [](TTestLog& A, TTestLog&) {
       // The two added QSOs agree in time, serials and locator, so they would confirm each other
       // if a log were searched for its own station. The row judges the first of them, at index 1.
       A.Qsos.push_back({.Call = "S50AAA/P", .SentSerial = "002", .ReceivedSerial = "002", .Locator = "JN76TO"});
       A.Qsos.push_back({.Call = "S50AAA", .SentSerial = "002", .ReceivedSerial = "002", .Locator = "JN76TO"});
     },
     TContestVerdict::Invalid, "", 1},
    {"Duplicate", [](TTestLog& A, TTestLog&) { A.Qsos.push_back(A.Qsos[0]); A.Qsos[1].Call = "OE3XYZ/P"; },
     TContestVerdict::Duplicate, "", 1},
    // A first attempt that W's log does not hold (too far in time) counts
    // for nothing: the QSO after it is no duplicate of it.
    {"ALostQsoMakesNoDuplicate",
     [](TTestLog& A, TTestLog&) {
       // 1340 is 20 minutes from W's 1400, beyond the tolerance of 10, so the QSO at index 0 is
       // lost. The one at index 1 keeps the time 1400 and must be confirmed.
       A.Qsos.insert(A.Qsos.begin(), A.Qsos[0]);
       A.Qsos[0].Time = "1340";
     },
     TContestVerdict::Confirmed, "", 1},
    {"ADuplicateOfTheQsoThatCountsAfterALostOne",
     [](TTestLog& A, TTestLog&) {
       // Builds three QSOs with the same station: 1340 is lost, 1400 counts, and 1420 repeats the
       // one that counts. The last is also 20 minutes from W's record, so the row shows as well
       // that Duplicate goes before Time.
       A.Qsos.insert(A.Qsos.begin(), A.Qsos[0]);
       A.Qsos[0].Time = "1340";
       A.Qsos.push_back(A.Qsos[1]);
       A.Qsos[2].Time = "1420";
     },
     TContestVerdict::Duplicate, "", 2},
    {"AnInvalidQsoMakesNoDuplicate",
     [](TTestLog& A, TTestLog&) {
       A.Qsos.insert(A.Qsos.begin(), A.Qsos[0]);
       // Three characters are no locator, so the first QSO is invalid in itself and the good one
       // behind it stays the first that counts.
       A.Qsos[0].Locator = "JN8";
     },
     TContestVerdict::Confirmed, "", 1},
    {"NotInLog", [](TTestLog&, TTestLog& W) { W.Qsos[0].Call = "S51XYZ"; }, TContestVerdict::NotInLog},
    {"NotInLogWhenTheMiscopiedCallHasAnotherSerial",
     [](TTestLog&, TTestLog& W) {
       // S50AAB is one slip from S50AAA, but a similar call is not enough. The serial W received
       // has to be the one A sent; 002 against 001 leaves W's entry as a QSO with somebody else.
       W.Qsos[0].Call = "S50AAB";
       W.Qsos[0].ReceivedSerial = "002";
     },
     TContestVerdict::NotInLog},
    {"Time", [](TTestLog&, TTestLog& W) { W.Qsos[0].Time = "1411"; }, TContestVerdict::Time},
    {"TimeAcrossMidnight", [](TTestLog& A, TTestLog& W) {
       // From 2355 to 0006 on the next day is 11 minutes, one more than the tolerance. A
       // comparison of the clock times without their dates would see most of a day between them.
       A.Qsos[0].Time = "2355";
       W.Qsos[0].Date = "260906";
       W.Qsos[0].Time = "0006";
     },
     TContestVerdict::Time},
    {"BustedLocator", [](TTestLog& A, TTestLog&) { A.Qsos[0].Locator = "JN88ND"; }, TContestVerdict::BustedLocator},
    {"BustedExchange", [](TTestLog& A, TTestLog&) { A.Qsos[0].ReceivedSerial = "012"; }, TContestVerdict::BustedExchange},
    {"BustedExchangeWithoutAReceivedSerial", [](TTestLog& A, TTestLog&) { A.Qsos[0].ReceivedSerial = ""; },
     TContestVerdict::BustedExchange},
    {"BustedCall", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "OE3XYA"; }, TContestVerdict::BustedCall},
    {"UnverifiedWhenTheMiscopiedStationSentAnotherSerial",
     [](TTestLog& A, TTestLog&) {
       // OE3XYA is one slip from W's call, but W sent 011 and A noted 012. Without a serial that
       // agrees nothing shows that W was meant, and since no log of OE3XYA was given the QSO stays
       // unverified, with its points. The BustedCall row differs only in keeping the serial.
       A.Qsos[0].Call = "OE3XYA";
       A.Qsos[0].ReceivedSerial = "012";
     },
     TContestVerdict::Unverified},
    {"Unverified", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "9A1ZZZ"; }, TContestVerdict::Unverified},
    {"RulesOutOfPeriod", [](TTestLog&, TTestLog&) {}, TContestVerdict::OutOfPeriod,
     "[[period]]\nstart = 2026-09-05T14:01:00Z\nend = 2026-09-06T14:00:00Z\n"},
    {"RulesEndIsOutsideThePeriod", [](TTestLog&, TTestLog&) {}, TContestVerdict::OutOfPeriod,
     "[[period]]\nstart = 2026-09-04T14:00:00Z\nend = 2026-09-05T14:00:00Z\n"},
    {"RulesInTheSecondPeriod", [](TTestLog&, TTestLog&) {}, TContestVerdict::Confirmed,
     "[[period]]\nstart = 2026-09-04T14:00:00Z\nend = 2026-09-04T15:00:00Z\n"
     "[[period]]\nstart = 2026-09-05T13:00:00Z\nend = 2026-09-05T15:00:00Z\n"},
    {"RulesPeriodWithAnOffset", [](TTestLog&, TTestLog&) {}, TContestVerdict::Confirmed,
     "[[period]]\nstart = 2026-09-05T16:00:00+02:00\nend = 2026-09-05T16:01:00+02:00\n"},
    {"RulesNotEligible", [](TTestLog&, TTestLog&) {}, TContestVerdict::NotEligible, "calls = [\"S5*\", \"9A*\"]\n"},
    {"RulesEligibleByBaseCall", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "S5/OE3XYZ"; }, TContestVerdict::Confirmed,
     "calls = \"OE*\"\n"},
    {"RulesUnique", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "9A1ZZZ"; }, TContestVerdict::Unique,
     "uniques = \"remove\"\n"},
    {"RulesUniquesAccepted", [](TTestLog& A, TTestLog&) { A.Qsos[0].Call = "9A1ZZZ"; }, TContestVerdict::Unverified,
     "uniques = \"accept\"\n"},
    {"RulesRstCompared", [](TTestLog& A, TTestLog&) { A.Qsos[0].ReceivedReport = "57"; },
     TContestVerdict::BustedExchange, "rst = true\n"},
    {"RulesRstNotCompared", [](TTestLog& A, TTestLog&) { A.Qsos[0].ReceivedReport = "57"; }, TContestVerdict::Confirmed,
     "rst = false\n"},
    {"RulesTolerance", [](TTestLog&, TTestLog& W) { W.Qsos[0].Time = "1430"; }, TContestVerdict::Confirmed,
     "tolerance = 30\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ContestVerdictTest, ::testing::ValuesIn(VerdictRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Writes the logs, and the rules if there are any, into the working directory and judges them. The
// logs are passed by value, so the caller's stay as they were.
TContestResult Judge(std::vector<TTestLog> Logs, const std::string& Rules, bool LastIsChecklog) {
  std::vector<std::string> Paths = test::WriteTestLogs(".", Logs);
  TContestOptions Options;
  // The paths come back in the order of the logs, so the last path belongs to the last log. It is
  // moved and not copied, since a path in both lists would count as given twice. The list must not
  // be empty here.
  if (LastIsChecklog) {
    Options.Checklogs.push_back(Paths.back());
    Paths.pop_back();
  }
  Options.Logs = Paths;
  // An empty text means no rules file at all, so the default rules apply.
  if (!Rules.empty()) {
    test_support::WriteFile("rules.toml", Rules);
    Options.RulesFile = "rules.toml";
  }
  return JudgeContest(Options);
}

TEST_P(ContestVerdictTest, GivesTheVerdict) {
  const TVerdictRow& Row = GetParam();
  TTestLog A = StationA(), W = StationW();
  // Has to come before Judge, which writes the logs to disk; a later change would not reach the
  // cross-check.
  Row.Change(A, W);
  const TContestResult Result = Judge({A, W}, Row.Rules, Row.WIsChecklog);
  // The entry is looked up by its file, because the order of the entries depends on section and
  // rank, and because a row may change A's call. The "./" comes from the folder the logs are
  // written to.
  const auto Entry = std::find_if(Result.Entries.begin(), Result.Entries.end(),
                                  [](const TContestEntry& Each) { return Each.File == "./a.edi"; });
  ASSERT_NE(Entry, Result.Entries.end());
  // Stops the test here when a row's index lies beyond A's QSOs, before the index is used.
  ASSERT_LT(Row.Judged, Entry->Qsos.size());
  const TContestQso& Qso = Entry->Qsos[Row.Judged];
  // Comparing the words and not the enum values makes a failure readable, and the reason shows why
  // the cross-check decided so.
  EXPECT_STREQ(VerdictWord(Qso.Verdict), VerdictWord(Row.Verdict)) << Qso.Reason;
  EXPECT_FALSE(Qso.Reason.empty());
  // A QSO that nobody's log can speak for keeps its points like a confirmed one. The other
  // verdicts of the table score nothing; a minus cannot occur here, as no row sets a penalty.
  const bool Scores = Row.Verdict == TContestVerdict::Confirmed || Row.Verdict == TContestVerdict::Unverified;
  EXPECT_EQ(Qso.Points > 0, Scores);
  // A check log is judged too, with no place.
  ASSERT_EQ(Result.Entries.size(), 2u);
  for (const TContestEntry& Each : Result.Entries) {
    // Only W can be a check log, and only in a row that says so. Rank 0 stands for no place, so it
    // must occur exactly where the entry is a check log.
    EXPECT_EQ(Each.CheckLog, Row.WIsChecklog && Each.File == "./w.edi") << Each.File;
    EXPECT_EQ(Each.Rank == 0, Each.CheckLog) << Each.File;
  }
}

// W miscopied A's call: A keeps the QSO, W loses it as busted-call.
TEST_F(ContestVerdictTest, TheSideThatMiscopiedTheCallLosesIt) {
  TTestLog A = StationA(), W = StationW();
  // The serials still agree, and that lets the cross-check tie S50AAB to A's QSO. One slip thus
  // has two outcomes, one in each log.
  W.Qsos[0].Call = "S50AAB";
  const TContestResult Result = Judge({A, W}, "", false);
  ASSERT_EQ(Result.Entries.size(), 2u);
  for (const TContestEntry& Entry : Result.Entries)
    EXPECT_STREQ(VerdictWord(Entry.Qsos[0].Verdict), Entry.Call == "S50AAA" ? "confirmed" : "busted-call");
}

// The points of a kept QSO are the EDI check's, times the rules' multiplier.
TEST_F(ContestVerdictTest, PointsAreTheEdiChecksTimesTheRulesMultiplier) {
  TTestLog A = StationA(), W = StationW();
  // Neither 9A1ZZZ nor OK1AAA sent a log, so these two QSOs are unverified and keep their points.
  // OK1AAA is put in A's own square to bring in the shortest distance.
  A.Qsos.push_back({.Call = "9A1ZZZ", .SentSerial = "002", .ReceivedSerial = "005", .Locator = "JN75XX"});
  A.Qsos.push_back({.Call = "OK1AAA", .SentSerial = "003", .ReceivedSerial = "005", .Locator = "JN76TO"});
  std::vector<TTestLog> Logs = {A, W};
  // The files are needed now for the EDI check; Judge writes the same logs again later.
  test::WriteTestLogs(".", Logs);
  const TEdiLog Read = ReadEdiLog("a.edi", ReadLogFile("a.edi"));
  std::vector<std::int64_t> EdiPoints;
  // The callback runs once for each QSO and stores its computed points, so EdiPoints has the same
  // order as the log and can be compared by index below.
  TEdiChecker(Read).ForEachQso([&](const TEdiQso&, const TQsoCheck& Check) { EdiPoints.push_back(Check.Computed); });
  const TContestResult Result = Judge(Logs, "[[band]]\nmhz = 144\nmultiplier = 3\n", false);
  // W's entry may stand before A's, so the call decides which of the two is looked at.
  const TContestEntry& Entry = Result.Entries[0].Call == "S50AAA" ? Result.Entries[0] : Result.Entries[1];
  ASSERT_EQ(Entry.Qsos.size(), 3u);
  std::int64_t Sum = 0;
  for (std::size_t Index = 0; Index < 3; ++Index) {
    EXPECT_EQ(Entry.Qsos[Index].Points, 3 * EdiPoints[Index]);
    Sum += Entry.Qsos[Index].Points;
  }
  EXPECT_EQ(Entry.Qsos[2].Points, 3);  // the own square: 1 km
  EXPECT_EQ(Entry.Points, Sum);
  EXPECT_EQ(Entry.ValidQsos, 3);
  EXPECT_EQ(Entry.ClaimedPoints, 300);
  // BestDx holds an index into the QSOs, not a distance. Index 0 is a real answer, the QSO with
  // OE3XYZ, so whether there is a value has to be tested first.
  ASSERT_TRUE(Entry.BestDx);
  EXPECT_EQ(*Entry.BestDx, 0u);
}

TEST_F(ContestVerdictTest, SectionsOfTheRulesAndRanksWithinThem) {
  TTestLog A = StationA(), W = StationW(), C = {.File = "c.edi", .Call = "OK1AAA", .Locator = "JO70AA"};
  // The blank at the end and the small letters must not keep "single " from the pattern SINGLE*.
  // W's SOSB comes into the same section through the second pattern, SO*.
  A.Section = "single ";
  // This second QSO decides the ranking: A and W share the distance of their common QSO, and A
  // adds the points of an unverified one.
  A.Qsos.push_back({.Call = "9A1ZZZ", .SentSerial = "002", .ReceivedSerial = "005", .Locator = "JN75XX"});
  W.Section = "SOSB";
  C.Section = "MULTI";
  // A's log has no QSO with OK1AAA, so this one earns nothing. The log still has its entry, in a
  // section of its own.
  C.Qsos.push_back({.Call = "S50AAA", .SentSerial = "001", .ReceivedSerial = "009", .Locator = "JN76TO"});
  const TContestResult Result = Judge(
      {A, W, C},
      "name = \"Test\"\n[[section]]\nname = \"Multi\"\npsect = \"MULTI*\"\n[[section]]\nname = \"Single\"\npsect = "
      "[\"SINGLE*\", \"SO*\"]\n",
      false);
  EXPECT_EQ(Result.ContestName, "Test");
  ASSERT_EQ(Result.Entries.size(), 3u);
  EXPECT_EQ(Result.Entries[0].Section, "Multi");
  EXPECT_EQ(Result.Entries[1].Section, "Single");
  EXPECT_EQ(Result.Entries[2].Section, "Single");
  EXPECT_EQ(Result.Entries[1].Rank, 1);
  EXPECT_EQ(Result.Entries[1].Call, "S50AAA");
  EXPECT_EQ(Result.Entries[2].Rank, 2);
  EXPECT_GT(Result.Entries[1].Points, Result.Entries[2].Points);
}

TEST_F(ContestVerdictTest, TheLastOfTwoLogsOfAStationOnABandCounts) {
  TTestLog A = StationA(), W = StationW(), Again = StationA();
  Again.File = "a2.edi";
  // W sent 011, so 099 makes the QSO a busted exchange. The verdict thus tells which of the two
  // logs was judged: the first would have given confirmed.
  Again.Qsos[0].ReceivedSerial = "099";
  const TContestResult Result = Judge({A, W, Again}, "", false);
  ASSERT_EQ(Result.Entries.size(), 2u);
  const TContestEntry& Entry = Result.Entries[0].Call == "S50AAA" ? Result.Entries[0] : Result.Entries[1];
  EXPECT_EQ(Entry.File, "./a2.edi");
  EXPECT_STREQ(VerdictWord(Entry.Qsos[0].Verdict), "busted-exchange");
  ASSERT_FALSE(Result.Messages.empty());
  // The message has to name both files, so that the entrant can see which log was set aside and
  // which one replaced it.
  EXPECT_NE(Result.Messages.back().find("./a.edi"), std::string::npos);
  EXPECT_NE(Result.Messages.back().find("./a2.edi"), std::string::npos);
  // A log replaced by a later one is not a failure, unlike a log that cannot be read.
  EXPECT_FALSE(Result.SomeLogLeftOut);
}

TEST_F(ContestVerdictTest, ALogThatCannotBeReadIsLeftOutAndTheOthersJudged) {
  test_support::WriteFile("broken.edi", "not a log\n");
  TTestLog A = StationA(), W = StationW();
  std::vector<TTestLog> Logs = {A, W};
  TContestOptions Options;
  Options.Logs = test::WriteTestLogs(".", Logs);
  // Two ways to fail: a file that exists but holds no EDI log, and a path with no file behind it.
  Options.Logs.push_back("broken.edi");
  Options.Logs.push_back("missing.edi");
  const TContestResult Result = JudgeContest(Options);
  EXPECT_EQ(Result.Entries.size(), 2u);
  EXPECT_TRUE(Result.SomeLogLeftOut);
  // Counts the messages that name either file, one for each expected. Other messages are allowed
  // and do not disturb the count.
  long Named = 0;
  for (const std::string& Message : Result.Messages)
    Named += Message.find("broken.edi") != std::string::npos || Message.find("missing.edi") != std::string::npos;
  EXPECT_EQ(Named, 2);
}

TEST_F(ContestVerdictTest, AFolderStandsForItsEdiFiles) {
  std::filesystem::create_directory("logs");
  std::vector<TTestLog> Logs = {StationA(), StationW()};
  test::WriteTestLogs("logs", Logs);
  // If the folder's text file were read as a log, it would be left out like any unreadable one and
  // SomeLogLeftOut would be true.
  test_support::WriteFile("logs/readme.txt", "not a log");
  TContestOptions Options;
  Options.Logs = {"logs"};
  const TContestResult Result = JudgeContest(Options);
  ASSERT_EQ(Result.Entries.size(), 2u);
  EXPECT_FALSE(Result.SomeLogLeftOut);
  // Either entry may come first; the two logs confirm each other, so the check holds for both.
  EXPECT_STREQ(VerdictWord(Result.Entries[0].Qsos[0].Verdict), "confirmed");
}

// OZ1AAA's QSO with DL1BBB, whose log holds an attempt 2 minutes away
// (no locator: invalid in its own log) and the QSO 3 minutes away: each
// side confirms the other's record of the QSO.
TEST_F(ContestVerdictTest, BothSidesConfirmTheQsoBesideALoggedAttempt) {
  TTestLog Oz{.File = "oz.edi", .Call = "OZ1AAA", .Locator = "JO65FR"};
  Oz.Qsos.push_back({.Time = "1400", .Call = "DL1BBB", .SentSerial = "005", .ReceivedSerial = "017", .Locator = "JO31AA"});
  TTestLog Dl{.File = "dl.edi", .Call = "DL1BBB", .Locator = "JO31AA"};
  // Stands before the true QSO in the file as well as nearer in time, so neither the first hit nor
  // the nearest one is the right choice.
  Dl.Qsos.push_back({.Time = "1402", .Call = "OZ1AAA", .SentSerial = "016", .ReceivedSerial = "", .Locator = ""});
  Dl.Qsos.push_back({.Time = "1403", .Call = "OZ1AAA", .SentSerial = "017", .ReceivedSerial = "005", .Locator = "JO65FR"});
  const TContestResult Result = Judge({Oz, Dl}, "", false);
  ASSERT_EQ(Result.Entries.size(), 2u);
  for (const TContestEntry& Entry : Result.Entries) {
    // The last QSO is the one of interest in both logs: OZ1AAA has only one, and DL1BBB has the
    // attempt before it.
    const TContestQso& Qso = Entry.Qsos.back();
    EXPECT_STREQ(VerdictWord(Qso.Verdict), "confirmed") << Entry.Call << ": " << Qso.Reason;
    EXPECT_EQ(Qso.OtherLine, Entry.Call == "OZ1AAA" ? 10 : 9) << Entry.Call;
  }
}

TEST_F(ContestVerdictTest, AQsoWithTheOwnStationSaysSo) {
  TTestLog A = StationA(), W = StationW();
  // The suffix is kept in the quoted call, while the end of the reason gives the station as its
  // log names it.
  A.Qsos[0].Call = "S50AAA/P";
  const TContestResult Result = Judge({A, W}, "", false);
  const TContestEntry& Entry = Result.Entries[0].Call == "S50AAA" ? Result.Entries[0] : Result.Entries[1];
  EXPECT_EQ(Entry.Qsos[0].Reason, "the call \"S50AAA/P\" is the log's own station, S50AAA");
}

// A log given twice, by the same path or another, is read once, and the
// message says so instead of calling it a second log beside itself.
TEST_F(ContestVerdictTest, ALogGivenTwiceIsReadOnce) {
  std::vector<TTestLog> Logs = {StationA(), StationW()};
  TContestOptions Options;
  Options.Logs = test::WriteTestLogs(".", Logs);
  // The list already holds "./a.edi", so the repeat has to be recognised by the file and not by
  // the spelling of its path. The third mention comes among the check logs and must not turn the
  // entry into one.
  Options.Logs.push_back("a.edi");
  Options.Checklogs.push_back(Options.Logs[0]);
  const TContestResult Result = JudgeContest(Options);
  ASSERT_EQ(Result.Entries.size(), 2u);
  // Each message quotes the path as it was given the second time, those among the logs before
  // those among the check logs.
  EXPECT_EQ(Result.Messages, (std::vector<std::string>{"a.edi: given a second time; the log is read once",
                                                       "./a.edi: given a second time; the log is read once"}));
  EXPECT_FALSE(Result.SomeLogLeftOut);
}

struct TNoLogRow {
  const char* Name;
  // A function and not a list of paths, because the files must be made while the test runs in its
  // own working directory; the table itself is built before any test starts.
  std::function<std::vector<std::string>()> Given;  // makes the files, gives the paths
  std::string Reason;   // the start of the one message
  std::string Rules = "";
};

class NoLogToJudgeTest : public test_support::TWorkingDirectoryTest,
                         public ::testing::WithParamInterface<TNoLogRow> {};

// An empty folder is reported like a file that cannot be read, and not passed over in silence. A
// log of a band outside the rules is no failure beside others, but here it is the only one, so
// nothing remains to judge.
const TNoLogRow NoLogRows[] = {
    {"MissingFile", [] { return std::vector<std::string>{"missing.edi"}; }, "Cannot read \"missing.edi\""},
    {"EmptyFile",
     [] {
       test_support::WriteFile("empty.edi", "");
       return std::vector<std::string>{"empty.edi"};
     },
     "empty.edi: "},
    {"EmptyFolder",
     [] {
       std::filesystem::create_directory("logs");
       return std::vector<std::string>{"logs"};
     },
     "Cannot read \"logs\""},
    {"ABandTheRulesLeaveOut",
     [] {
       std::vector<TTestLog> Logs = {StationA()};
       Logs[0].Band = "432 MHz";
       return test::WriteTestLogs(".", Logs);
     },
     "./a.edi: the 432 MHz band is not one of the contest's", "[[band]]\nmhz = 144\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, NoLogToJudgeTest, ::testing::ValuesIn(NoLogRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Each log's reason comes with the failure, before its conclusion.
TEST_P(NoLogToJudgeTest, TheFailureHoldsEachLogsReason) {
  TContestOptions Options;
  // Runs the row's function, which creates the files, so it must come before JudgeContest.
  Options.Logs = GetParam().Given();
  if (!GetParam().Rules.empty()) {
    test_support::WriteFile("rules.toml", GetParam().Rules);
    Options.RulesFile = "rules.toml";
  }
  try {
    JudgeContest(Options);
    // Reached only when JudgeContest returned a result, since with no log left it has to throw and
    // not hand back an empty one.
    FAIL() << "judged";
  } catch (const TContestError& Error) {
    ASSERT_EQ(Error.Messages().size(), 1u);
    // Only the start is compared, as the rows give no more than that; the whole message is printed
    // on failure.
    EXPECT_EQ(Error.Messages()[0].rfind(GetParam().Reason, 0), 0u) << Error.Messages()[0];
    EXPECT_EQ(Error.Conclusion(), "no log could be judged: each one given was left out");
    // The text of the exception joins the messages and the conclusion by line breaks, so a caller
    // that prints only what() still shows the reason first.
    EXPECT_EQ(std::string(Error.what()), Error.Messages()[0] + "\n" + Error.Conclusion());
  }
}

}  // namespace
}  // namespace qadrix::jobs
