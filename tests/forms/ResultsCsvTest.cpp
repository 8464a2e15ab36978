// results.csv of a small contest, record by record.
#include "forms/ResultsCsv.h"

#include <gtest/gtest.h>

#include "SmallContest.h"
#include "forms/CsvText.h"
#include "forms/EntryFacts.h"

namespace qadrix::forms {
namespace {

// The lost QSOs and their share beside the claimed and valid ones; no file
// of the logs: the table is published.
TEST(ResultsCsv, OneRecordPerEntryAfterTheHeader) {
  EXPECT_EQ(ResultsCsv(testing::SmallContest()),
            "Band,Section,Rank,Call,Locator,ClaimedQsos,ValidQsos,LostQsos,LostPercent,ClaimedPoints,Points,"
            "BestDxCall,BestDxLocator,BestDxKm\r\n"
            "144,SINGLE,1,S50AAA/P,JN76TO,6,2,4,66.7,2141,935,DL1ABC,JO62QM,734\r\n"
            "144,SINGLE,2,DL/OK1ABC/P,JO62QM,1,1,0,0.0,734,734,S50AAA,JN76TO,734\r\n"
            "432,'=MULTI,1,\"<b>X\\xFF\"\"</b>\",none,1,0,1,100.0,500,0,,,\r\n");
}

TEST(ResultsCsv, ACheckLogHasNoRank) {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[1].CheckLog = true;
  Contest.Entries[1].Rank = 0;
  EXPECT_NE(ResultsCsv(Contest).find("\r\n144,SINGLE,,DL/OK1ABC/P,"), std::string::npos);
}

TEST(ResultsCsv, TheLostShareIsRoundedHalfUpToOneDecimal) {
  const struct {
    long Part, Whole;
    const char* Text;
  } Rows[] = {{0, 0, "0.0"}, {0, 7, "0.0"}, {1, 3, "33.3"}, {2, 3, "66.7"}, {1, 8, "12.5"}, {1, 16, "6.3"},
              {1, 2000, "0.1"}, {1, 2001, "0.0"}, {5, 5, "100.0"}, {1234567, 1234568, "100.0"}};
  for (const auto& Row : Rows) EXPECT_EQ(PercentText(Row.Part, Row.Whole), Row.Text) << Row.Part << "/" << Row.Whole;
}

// A call longer than the reports quote is written whole, so that two entries
// never share a Call cell.
TEST(ResultsCsv, ALongCallIsWrittenWhole) {
  jobs::TContestResult Contest = testing::SmallContest();
  const std::string Call = std::string(40, 'X') + "1AAA,\"";
  Contest.Entries[0].Call = Call;
  EXPECT_NE(ResultsCsv(Contest).find(",1," + CsvField(Call) + ",JN76TO,"), std::string::npos) << ResultsCsv(Contest);
}

TEST(ResultsCsv, AContestWithoutEntriesHasTheHeaderOnly) {
  const std::string Csv = ResultsCsv(jobs::TContestResult{});
  EXPECT_EQ(Csv.find("\r\n"), Csv.size() - 2);
  EXPECT_EQ(Csv.rfind("Band,", 0), 0u);
}

}  // namespace
}  // namespace qadrix::forms
