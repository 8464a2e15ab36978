// results.csv of a small contest, record by record.
#include "forms/ResultsCsv.h"

#include <gtest/gtest.h>

#include "SmallContest.h"
#include "forms/CsvText.h"

namespace qadrix::forms {
namespace {

TEST(ResultsCsv, OneRecordPerEntryAfterTheHeader) {
  EXPECT_EQ(ResultsCsv(testing::SmallContest()),
            "Band,Section,Rank,Call,Locator,ClaimedQsos,ValidQsos,ClaimedPoints,Points,BestDxCall,BestDxLocator,"
            "BestDxKm,File\r\n"
            "144,SINGLE,1,S50AAA/P,JN76TO,6,2,2141,935,DL1ABC,JO62QM,734,logs/s50aaa.edi\r\n"
            "144,SINGLE,2,DL/OK1ABC/P,JO62QM,1,1,734,734,S50AAA,JN76TO,734,logs/dl1abc.edi\r\n"
            "432,'=MULTI,1,\"<b>X\\xFF\"\"</b>\",none,1,0,500,0,,,,\"logs/odd,name.edi\"\r\n");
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
