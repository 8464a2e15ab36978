// The contest rules file: the shipped example reads, and an unknown key or a
// wrong value is refused naming the file, the line and the key.
#include <gtest/gtest.h>

#include "contest/ContestError.h"
#include "contest/ContestRules.h"
#include "contest/QsoFields.h"

namespace qadrix::contest {
namespace {

// Reads contest rules from a file or from a text and checks the fields, the lookups and the
// refusals that come out. ReadContestRules takes a path; ContestRulesOf takes the text itself and
// a file name that is used in messages, so most cases need no file on disk. Accepted rules are
// questioned through their methods, such as SectionOf, InPeriod and QsoScore. Refused ones must
// throw TContestError, and a table holds the exact message for each.
TEST(ContestRulesTest, TheShippedExampleReads) {
  // QADRIX_SOURCE_DIR has to be a string literal, since it is joined to the path by the compiler.
  // The test reads the file in the docs folder, so an edit there can fail the expectations below.
  const TContestRules Rules = ReadContestRules(QADRIX_SOURCE_DIR "/docs/iaru-r1-145mhz-contest.toml");
  EXPECT_EQ(Rules.Name, "IARU Region 1 145 MHz Contest 2026");
  EXPECT_EQ(Rules.ToleranceMinutes, 10);
  EXPECT_FALSE(Rules.RemoveUniques);
  EXPECT_TRUE(Rules.CompareReports);
  EXPECT_TRUE(Rules.CheckLogSection("CHECK LOG"));
  ASSERT_EQ(Rules.Periods.size(), 1u);
  // QsoMinute gives minutes and a period holds seconds from the same zero, hence the factor 60.
  EXPECT_EQ(Rules.Periods[0].StartSecond, 60 * *QsoMinute("260905", "1400"));
  EXPECT_EQ(Rules.Periods[0].EndSecond, 60 * *QsoMinute("260906", "1400"));
  ASSERT_EQ(Rules.Bands.size(), 1u);
  EXPECT_EQ(Rules.BandMultiplier(144), 1);
  // Once the rules name a band, the bands they do not name have no multiplier at all, which is
  // different from a multiplier of 1.
  EXPECT_FALSE(Rules.BandMultiplier(432));
  ASSERT_EQ(Rules.Sections.size(), 3u);
  EXPECT_EQ(Rules.SectionOf("6 HOURS")->Name, "6 hours");
  EXPECT_EQ(Rules.SectionOf("6 HOURS")->Hours, 6);
  EXPECT_EQ(Rules.SectionOf("A. Individual")->Name, "Single operator");
  EXPECT_EQ(Rules.SectionOf("sosb")->Name, "Single operator");
  EXPECT_EQ(Rules.SectionOf("MOMB")->Name, "Multi operator");
  // A PSect that no pattern takes gives a null pointer, so a caller has to test the result before
  // using it as the lines above do.
  EXPECT_EQ(Rules.SectionOf("SWL"), nullptr);
}

TEST(ContestRulesTest, TheIaruKeysTakeEffect) {
  // The plain keys must stand before the first table header: in TOML a key after [[section]] or
  // [penalty] belongs to that table.
  const TContestRules Rules = ContestRulesOf(
      "consensus = 5\nchecklog = [\"CHECK*\", \"SWL\"]\ndeadline = 2026-09-12T23:59:59Z\n"
      "[[section]]\nname = \"6 hours\"\npsect = \"6*\"\nhours = 6\nperiods = 1\npause = 90\n"
      "[penalty]\nduplicate = 10\nnot-in-log = 2\n",
      "iaru.toml");
  EXPECT_EQ(Rules.Consensus, 5);
  EXPECT_TRUE(Rules.CheckLogSection("swl"));
  EXPECT_FALSE(Rules.CheckLogSection("SINGLE"));
  EXPECT_EQ(SecondText(*Rules.DeadlineSecond), "2026-09-12 23:59:59");
  ASSERT_EQ(Rules.Sections.size(), 1u);
  EXPECT_EQ(Rules.Sections[0].Hours, 6);
  EXPECT_EQ(Rules.Sections[0].SegmentPeriods, 1);
  EXPECT_EQ(Rules.Sections[0].PauseMinutes, 90);
  // A penalty is a multiple of the QSO's points, taken after the band multiplier: 10 times 100
  // times 2 is 2000 lost. With the third argument false the loss is 0, yet a confirmed QSO still
  // gets its 100 times 3. Time has no entry under [penalty], so it costs nothing beyond its
  // points.
  EXPECT_EQ(Rules.QsoScore(TContestVerdict::Duplicate, 100, true, 2), -2000);
  EXPECT_EQ(Rules.QsoScore(TContestVerdict::Duplicate, 100, false, 2), 0);
  EXPECT_EQ(Rules.QsoScore(TContestVerdict::NotInLog, 100, true, 1), -200);
  EXPECT_EQ(Rules.QsoScore(TContestVerdict::Time, 100, true, 1), 0);
  EXPECT_EQ(Rules.QsoScore(TContestVerdict::Confirmed, 100, false, 3), 300);
}

TEST(ContestRulesTest, AnEmptyFileGivesTheDefaultRules) {
  // Keys left out mean no restriction: without periods even minute 0 is inside, without call
  // patterns each call is eligible, and without bands 10368 gets multiplier 1.
  const TContestRules Rules = ContestRulesOf("", "empty.toml");
  EXPECT_EQ(Rules.Consensus, 3);
  EXPECT_TRUE(Rules.CheckLogSection("Checklog"));
  EXPECT_FALSE(Rules.DeadlineSecond);
  EXPECT_EQ(Rules.ToleranceMinutes, 10);
  EXPECT_TRUE(Rules.InPeriod(0));
  EXPECT_TRUE(Rules.EligibleCall("ANY1"));
  EXPECT_EQ(Rules.BandMultiplier(10368), 1);
}

TEST(ContestRulesTest, TheNationalKeysTakeEffect) {
  // The tolerance of 0 differs from the default of 10, so the test shows that a written 0 is kept
  // and not taken for a key left out.
  const TContestRules Rules = ContestRulesOf(
      "calls = [\"S5*\", \"9A?*\"]\nuniques = \"remove\"\nrst = true\ntolerance = 0\n", "national.toml");
  EXPECT_TRUE(Rules.EligibleCall("S50AAA"));
  EXPECT_TRUE(Rules.EligibleCall("9A1AA"));
  EXPECT_FALSE(Rules.EligibleCall("OE3XYZ"));
  EXPECT_TRUE(Rules.RemoveUniques);
  EXPECT_TRUE(Rules.CompareReports);
  EXPECT_EQ(Rules.ToleranceMinutes, 0);
}

// Name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct TRefusedRow {
  const char* Name;
  const char* Text;
  const char* Message;  // the whole message
};

class ContestRulesRefusedTest : public ::testing::TestWithParam<TRefusedRow> {};

const TRefusedRow RefusedRows[] = {
    {"UnknownKey", "name = \"x\"\ntolerence = 5\n", "r.toml: line 2: key 'tolerence' is unknown"},
    {"UnknownKeyOfATable", "[[band]]\nmhz = 144\nfactor = 2\n", "r.toml: line 3: key 'band.factor' is unknown"},
    {"ToleranceNotANumber", "tolerance = \"10\"\n", "r.toml: line 1: 'tolerance' must be a whole number from 0 to 1440"},
    {"ToleranceTooLarge", "tolerance = 2000\n", "r.toml: line 1: 'tolerance' must be a whole number from 0 to 1440"},
    {"Uniques", "uniques = \"keep\"\n", "r.toml: line 1: 'uniques' must be \"accept\" or \"remove\""},
    {"Rst", "rst = \"yes\"\n", "r.toml: line 1: 'rst' must be true or false"},
    {"Name", "name = 5\n", "r.toml: line 1: 'name' must be a text in quotes"},
    {"NoBand", "[[band]]\nmhz = 145\n", "r.toml: line 2: 'band.mhz' must be a band's name in MHz: 50, 70, 144, 432, 1296, ..."},
    {"Multiplier", "[[band]]\nmhz = 144\nmultiplier = 0\n", "r.toml: line 3: 'band.multiplier' must be a whole number from 1 to 1000"},
    {"PeriodWithoutEnd", "\n[[period]]\nstart = 2026-09-05T14:00:00Z\n", "r.toml: line 2: a [[period]] needs both 'start' and 'end'"},
    {"PeriodBackwards", "[[period]]\nstart = 2026-09-05T14:00:00Z\nend = 2026-09-05T13:00:00Z\n",
     "r.toml: line 1: a [[period]] must end after its start"},
    {"PeriodNotADate", "[[period]]\nstart = 5\nend = 2026-09-05T13:00:00Z\n",
     "r.toml: line 2: 'period.start' must be a date and time in UTC such as 2026-09-05T14:00:00Z"},
    {"PeriodInQuotes", "[[period]]\nstart = \"2026-09-05T14:00:00Z\"\nend = 2026-09-06T14:00:00Z\n",
     "r.toml: line 2: 'period.start' must be a date and time in UTC such as 2026-09-05T14:00:00Z, without quotes"},
    {"PeriodBefore2000", "[[period]]\nstart = 1999-12-31T23:00:00Z\nend = 2026-09-05T13:00:00Z\n",
     "r.toml: line 2: 'period.start' lies before 2000"},
    {"PeriodBefore2000ByItsOffset", "[[period]]\nstart = 2000-01-01T00:30:00+01:00\nend = 2026-09-05T13:00:00Z\n",
     "r.toml: line 2: 'period.start' lies before 2000"},
    {"PeriodInTheYear6000", "[[period]]\nstart = 2026-09-05T14:00:00Z\nend = 6000-01-01T00:00:00Z\n",
     "r.toml: line 3: 'period.end' lies after 5000"},
    {"BandTwice", "[[band]]\nmhz = 144\n[[band]]\nmhz = 432\n[[band]]\nmultiplier = 5\nmhz = 144\n",
     "r.toml: line 7: 'band.mhz' 144 is named twice, first on line 2"},
    {"SectionTwice",
     "[[section]]\nname = \"Single\"\npsect = \"SO*\"\n[[section]]\npsect = \"SINGLE*\"\nname = \"Single\"\n",
     "r.toml: line 6: 'section.name' \"Single\" is named twice, first on line 2"},
    {"PeriodAsATable", "[period]\nstart = 2026-09-05T14:00:00Z\n", "r.toml: line 1: 'period' must be tables: [[period]]"},
    {"SectionWithoutPattern", "[[section]]\nname = \"Single\"\n", "r.toml: line 1: a [[section]] needs 'name' and 'psect'"},
    {"CallsEmpty", "calls = []\n", "r.toml: line 1: 'calls' must be a pattern or a list of patterns"},
    {"CallsNotTexts", "calls = [5]\n", "r.toml: line 1: 'calls' must be a text in quotes"},
    {"ConsensusBelowZero", "consensus = -1\n", "r.toml: line 1: 'consensus' must be a whole number from 0 to 100000"},
    {"ChecklogEmpty", "checklog = []\n", "r.toml: line 1: 'checklog' must be a pattern or a list of patterns"},
    {"DeadlineInQuotes", "deadline = \"2026-09-12T00:00:00Z\"\n",
     "r.toml: line 1: 'deadline' must be a date and time in UTC such as 2026-09-05T14:00:00Z, without quotes"},
    {"HoursTooMany", "[[section]]\nname = \"6\"\npsect = \"6*\"\nhours = 49\n",
     "r.toml: line 4: 'section.hours' must be a whole number from 1 to 48"},
    {"ThreePeriods", "[[section]]\nname = \"6\"\npsect = \"6*\"\nhours = 6\nperiods = 3\n",
     "r.toml: line 5: 'section.periods' must be a whole number from 1 to 2"},
    {"PauseWithoutHours", "[[section]]\nname = \"6\"\npsect = \"6*\"\npause = 60\n",
     "r.toml: line 1: a [[section]] with 'periods' or 'pause' needs 'hours'"},
    {"PenaltyOfNoVerdict", "[penalty]\ndupe = 10\n", "r.toml: line 2: key 'penalty.dupe' is no verdict"},
    {"PenaltyTooLarge", "[penalty]\nduplicate = 101\n", "r.toml: line 2: 'penalty.duplicate' must be a whole number from 0 to 100"},
    {"PenaltyOfAKeptQso", "[penalty]\nconfirmed = 1\n",
     "r.toml: line 2: 'penalty.confirmed': a QSO that keeps its points takes no penalty"},
    {"PenaltyNotATable", "penalty = 10\n", "r.toml: line 1: 'penalty' must be a table: [penalty]"},
};

// Without this generator the tests would be numbered, and a failure would not tell which row it
// came from.
INSTANTIATE_TEST_SUITE_P(Rows, ContestRulesRefusedTest, ::testing::ValuesIn(RefusedRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(ContestRulesRefusedTest, NamesTheFileTheLineAndTheKey) {
  try {
    ContestRulesOf(GetParam().Text, "r.toml");
    // FAIL leaves the test at once, so it is reached only when the wrong rules were taken without
    // an exception.
    FAIL() << "accepted";
  } catch (const TContestError& Error) {
    // The whole text is compared, so a change of wording, of a limit or of the example date in a
    // message needs the rows changed with it.
    EXPECT_STREQ(Error.what(), GetParam().Message);
  }
}

// The seconds of a period are kept: a QSO's minute is in it when the
// minute's start is.
TEST(ContestRulesTest, APeriodKeepsItsSeconds) {
  // The end is 30 seconds after the start. The minute 14:00 begins at second 0 of the period and
  // is inside; 14:01 begins at second 60, past the end, and 13:59 begins before the start.
  const TContestRules Rules =
      ContestRulesOf("[[period]]\nstart = 2026-09-05T14:00:00Z\nend = 2026-09-05T14:00:30Z\n", "r.toml");
  ASSERT_EQ(Rules.Periods.size(), 1u);
  EXPECT_EQ(Rules.Periods[0].EndSecond - Rules.Periods[0].StartSecond, 30);
  const std::int32_t Minute = *QsoMinute("260905", "1400");
  EXPECT_TRUE(Rules.InPeriod(Minute));
  EXPECT_FALSE(Rules.InPeriod(Minute + 1));
  EXPECT_FALSE(Rules.InPeriod(Minute - 1));
}

TEST(ContestRulesTest, ASyntaxErrorNamesTheFileAndTheLine) {
  try {
    ContestRulesOf("name = \"x\"\ntolerance = = 3\n", "r.toml");
    FAIL() << "accepted";
  } catch (const TContestError& Error) {
    // A search backwards from position 0 can only find the text at the very start, so this tests
    // the prefix. The rest of the message is left open and printed on failure.
    EXPECT_EQ(std::string(Error.what()).rfind("r.toml: line 2: ", 0), 0u) << Error.what();
  }
}

TEST(ContestRulesTest, AMissingFileIsRefused) {
  // A file that cannot be read gives the same exception type as a wrong key, so a caller needs one
  // handler for both.
  EXPECT_THROW(ReadContestRules("/nonexistent/rules.toml"), TContestError);
}

}  // namespace
}  // namespace qadrix::contest
