// Sections as entrants meant them, and what the rules leave out: PSect's
// spellings of one section made one without sections in the rules; a PSect
// that no section of the rules takes, and a log of a band the rules do not
// have, told in the messages without failing the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "contest/SectionSpellings.h"
#include "jobs/ContestJob.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::jobs {
namespace {

using test::TTestLog;

TEST(SectionKeyTest, LeavesOutCaseBlanksAndPunctuationOnly) {
  const struct {
    const char* PSect;
    const char* Key;
  } Rows[] = {
      {"SINGLE", "SINGLE"},
      {" single ", "SINGLE"},
      {"Single-Op", "SINGLEOP"},
      {"SINGLE OP", "SINGLEOP"},
      {"single_op.", "SINGLEOP"},
      {"SO 6h", "SO6H"},
      {"Sta\xC8\x9B" "ii de club", "STA\xC8\x9B" "IIDECLUB"},  // bytes above 127 kept as they are
      {"--", ""},
      {"", ""},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.PSect);
    EXPECT_EQ(contest::SectionKey(Row.PSect), Row.Key);
  }
}

TEST(UnifySectionSpellingsTest, TheCommonestSpellingTitlesTheSectionOnEveryBand) {
  std::vector<TContestEntry> Entries(6);
  const char* Spellings[] = {"single", "SINGLE", "Single.", "SINGLE", "Multi", "SINGLE-OP"};
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    Entries[Index].Section = Spellings[Index];
    Entries[Index].BandMhz = Index % 2 == 0 ? 144 : 432;
  }
  Entries.push_back({.Section = "single", .SectionOfRules = true});  // a name of the rules stays
  contest::UnifySectionSpellings(Entries);
  const char* Titles[] = {"SINGLE", "SINGLE", "SINGLE", "SINGLE", "Multi", "SINGLE-OP", "single"};
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) EXPECT_EQ(Entries[Index].Section, Titles[Index]);
}

class ContestSectionsTest : public test_support::TWorkingDirectoryTest {
 protected:
  // Station Index (S51AAA, S51AAB, ...) in PSect Section, which worked
  // the one before it: every entry with one QSO.
  static TTestLog Station(int Index, const std::string& Section, const std::string& Band = "144 MHz") {
    const auto Call = [](int Number) { return "S51AA" + std::string(1, static_cast<char>('A' + Number)); };
    TTestLog Log{.File = Call(Index) + ".edi", .Call = Call(Index), .Locator = "JN76TO", .Band = Band,
                 .Section = Section};
    Log.Qsos.push_back({.Call = Call(Index == 0 ? 1 : Index - 1), .Locator = "JN76TO"});
    return Log;
  }

  TContestResult Judge(std::vector<TTestLog> Logs, const std::string& Rules = "") {
    TContestOptions Options;
    Options.Logs = test::WriteTestLogs(".", Logs);
    if (!Rules.empty()) {
      test_support::WriteFile("rules.toml", Rules);
      Options.RulesFile = "rules.toml";
    }
    return JudgeContest(Options);
  }
};

TEST_F(ContestSectionsTest, ASectionSpelledThreeWaysIsOneRankedTogether) {
  TTestLog Leader = Station(3, "SINGLE");
  Leader.Qsos.push_back({.Call = "OK1ZZZ", .SentSerial = "002", .Locator = "JO70AA"});  // unverified, far: it leads
  const TContestResult Result =
      Judge({Station(0, "SINGLE"), Station(1, "single"), Station(2, "Single "), Leader, Station(4, "MULTI")});
  ASSERT_EQ(Result.Entries.size(), 5u);
  std::vector<int> Ranks;
  for (const TContestEntry& Entry : Result.Entries) {
    if (Entry.Section == "MULTI") continue;
    EXPECT_EQ(Entry.Section, "SINGLE") << Entry.Call;
    EXPECT_FALSE(Entry.Qsos.empty()) << Entry.Call;  // the whole entry, handed out with its QSOs
    Ranks.push_back(Entry.Rank);
  }
  std::sort(Ranks.begin(), Ranks.end());
  EXPECT_EQ(Ranks, (std::vector<int>{1, 2, 2, 2}));  // one ranking, ties sharing a place
}

TEST_F(ContestSectionsTest, APSectNoSectionOfTheRulesTakesIsToldAndRankedAsWritten) {
  const TContestResult Result = Judge({Station(0, "SINGLE"), Station(1, "QRP portable")},
                                      "[[section]]\nname = \"Single operator\"\npsect = \"SINGLE*\"\n");
  ASSERT_EQ(Result.Entries.size(), 2u);
  EXPECT_EQ(Result.Entries[0].Section, "Single operator");
  EXPECT_EQ(Result.Entries[1].Section, "QRP portable");
  ASSERT_EQ(Result.Messages.size(), 1u);
  EXPECT_EQ(Result.Messages[0],
            "./S51AAB.edi: PSect \"QRP portable\" matches no section of the rules; the entry is ranked in a section "
            "of that name");
  EXPECT_FALSE(Result.SomeLogLeftOut);
}

// Not a log that fails: one of a band that is not the contest's.
TEST_F(ContestSectionsTest, ALogOfABandTheRulesLeaveOutIsToldAndTheRunDoesNotFail) {
  const TContestResult Result =
      Judge({Station(0, "SINGLE"), Station(1, "SINGLE"), Station(2, "SINGLE", "432 MHz")}, "[[band]]\nmhz = 144\n");
  EXPECT_EQ(Result.Entries.size(), 2u);
  EXPECT_FALSE(Result.SomeLogLeftOut);
  ASSERT_EQ(Result.Messages.size(), 1u);
  EXPECT_EQ(Result.Messages[0], "./S51AAC.edi: the 432 MHz band is not one of the contest's; the log is left out");
}

}  // namespace
}  // namespace qadrix::jobs
