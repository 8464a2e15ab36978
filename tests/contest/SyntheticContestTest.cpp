// Whole synthetic contests with errors planted of every verdict: the judge
// finds exactly the planted truth, on one thread and on several.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::jobs {
namespace {

// Runs the judge over generated contests whose right verdicts are known beforehand. Written puts a
// contest's logs, and its rules if it has any, into the test's working directory and returns the
// options that JudgeContest takes. ExpectTruth then compares the result with the planted verdicts
// and counts those met, so a test can also insist that particular verdicts occurred. Further tests
// cover the generator's limits and compare the output across thread counts.
class SyntheticContestTest : public test_support::TWorkingDirectoryTest {
 protected:
  TContestOptions Written(test::TSyntheticContest& Contest) {
    TContestOptions Options;
    Options.Logs = test::WriteTestLogs(".", Contest.Logs);
    // Without rules text RulesFile keeps its default, which is how the default-rules test gets its
    // rules.
    if (!Contest.RulesText.empty()) {
      test_support::WriteFile("rules.toml", Contest.RulesText);
      Options.RulesFile = "rules.toml";
    }
    return Options;
  }

  // Every QSO's verdict against the truth; the verdicts met, counted.
  std::map<std::string, long> ExpectTruth(const test::TSyntheticContest& Contest, const TContestResult& Result) {
    std::map<std::string, std::size_t> LogOfFile;
    // Entries are matched to logs by file name and not by position. The "./" prefix mirrors the
    // folder given to WriteTestLogs; if the two differ, the at() below throws.
    for (std::size_t Index = 0; Index < Contest.Logs.size(); ++Index) LogOfFile["./" + Contest.Logs[Index].File] = Index;
    std::map<std::string, long> Met;
    EXPECT_EQ(Result.Entries.size(), Contest.Logs.size());
    for (const TContestEntry& Entry : Result.Entries) {
      const auto& Truth = Contest.Truth[LogOfFile.at(Entry.File)];
      EXPECT_EQ(Entry.CheckLog, Contest.CheckLog[LogOfFile.at(Entry.File)]) << Entry.File;
      EXPECT_EQ(Entry.Qsos.size(), Truth.size()) << Entry.File;
      // A differing count is already reported above but does not stop the test, so the shorter
      // length keeps the loop inside both lists.
      for (std::size_t Index = 0; Index < std::min(Truth.size(), Entry.Qsos.size()); ++Index) {
        EXPECT_STREQ(VerdictWord(Entry.Qsos[Index].Verdict), VerdictWord(Truth[Index]))
            << Entry.File << " line " << Entry.Qsos[Index].Line << ": " << Entry.Qsos[Index].Reason;
        // Counts the verdict the judge gave, not the planted one.
        ++Met[VerdictWord(Entry.Qsos[Index].Verdict)];
      }
    }
    return Met;
  }
};

TEST_F(SyntheticContestTest, TheJudgeFindsThePlantedTruthWithDefaultRules) {
  test::TSyntheticContest Contest = test::GenerateContest({.Stations = 120, .QsosPerStation = 30, .Seed = 7});
  const std::map<std::string, long> Met = ExpectTruth(Contest, JudgeContest(Written(Contest)));
  // Agreement alone would also hold if the generator planted none of some kind, so each verdict
  // must have occurred at least once. A change to the seed or sizes has to keep this true.
  for (const char* Verdict : {"invalid", "duplicate", "confirmed", "not-in-log", "time", "busted-locator",
                              "busted-exchange", "busted-call", "unverified"})
    EXPECT_GT(Met.count(Verdict) ? Met.at(Verdict) : 0, 0) << Verdict;
}

TEST_F(SyntheticContestTest, TheJudgeFindsThePlantedTruthWithNationalRules) {
  test::TSyntheticContest Contest =
      test::GenerateContest({.Stations = 120, .QsosPerStation = 30, .Seed = 8, .NationalRules = true});
  const std::map<std::string, long> Met = ExpectTruth(Contest, JudgeContest(Written(Contest)));
  for (const char* Verdict : {"out-of-period", "not-eligible", "unique"})
    EXPECT_GT(Met.count(Verdict) ? Met.at(Verdict) : 0, 0) << Verdict;
}

TEST(SyntheticContestGenerator, RefusesOptionsItCannotFill) {
  // Ten stations form 45 pairs. At five QSOs each they need 10 * 5 / 2 = 25, over half of them,
  // while four each need 20, which the last check expects to be accepted.
  const std::vector<test::TSyntheticContestOptions> Refused = {
      {.Stations = 10, .QsosPerStation = 9},  // more than stations - 1: the pairs would run out
      {.Stations = 10, .QsosPerStation = 5},  // beyond half the pairs
      {.Stations = 1, .QsosPerStation = 0},
      {.Stations = 10, .QsosPerStation = -1},
  };
  for (const test::TSyntheticContestOptions& Options : Refused)
    EXPECT_THROW(test::GenerateContest(Options), std::invalid_argument)
        << Options.Stations << " stations, " << Options.QsosPerStation << " QSOs";
  EXPECT_EQ(test::GenerateContest({.Stations = 10, .QsosPerStation = 4}).Logs.size(), 10u);
}

TEST_F(SyntheticContestTest, OneThreadAndSeveralGiveTheSameJson) {
  test::TSyntheticContest Contest = test::GenerateContest({.Stations = 120, .QsosPerStation = 40, .Seed = 9});
  // The logs are written once and only the thread count changes afterwards, so each run reads the
  // same files.
  TContestOptions Options = Written(Contest);
  Options.Threads = 1;
  const std::string OnOne = forms::ContestJsonText(JudgeContest(Options));
  for (const unsigned Threads : {2u, 3u, 8u}) {
    Options.Threads = Threads;
    // Comparing the whole text also catches entries or QSOs that come out in another order, not
    // just differing verdicts.
    EXPECT_EQ(forms::ContestJsonText(JudgeContest(Options)), OnOne) << Threads << " threads";
  }
}

}  // namespace
}  // namespace qadrix::jobs
