// The UBN report: every lost QSO with its verdict, reason and the other
// station's record; nothing of the QSOs that keep their points.
#include "forms/UbnReport.h"

#include <gtest/gtest.h>

#include "SmallContest.h"

namespace qadrix::forms {
namespace {

// Every log by its call: no path or file name of the manager's.
TEST(UbnReport, ListsEachLostQsoWithTheOtherStationsRecord) {
  // The verdicts are counted in the rules' order, the lost QSOs listed in the log's. Confirmed and
  // unverified QSOs keep their points (734 + 201 = 935) and are left out of the list. The line on
  // the other log has three forms: with OtherLine set it quotes the record, with OtherCall alone
  // it says that no record matches, and with neither it says none. A QSO without a reason gets no
  // line for it.
  const jobs::TContestResult Contest = testing::SmallContest();
  EXPECT_EQ(UbnReport(Contest.Entries[0], Contest.ContestName),
            "UBN report: S50AAA/P on 144 MHz, May <Cup>\n"
            "Locator JN76TO, section SINGLE, rank 1\n"
            "QSOs: 6 claimed, 2 valid, 4 lost (66.7%)\n"
            "Points: 2141 claimed, 935 final\n"
            "Best DX: DL1ABC (JO62QM) 734 km\n"
            "Verdicts: invalid 1, duplicate 1, confirmed 1, not-in-log 1, busted-locator 1, unverified 1\n"
            "\n"
            "Lost QSOs: 4\n"
            "\n"
            "Line 21: OK1XYZ JO70AA: not-in-log\n"
            "  OK1XYZ's log holds no QSO with S50AAA\n"
            "  Other log: OK1XYZ's log, no matching record\n"
            "Line 22: 9A1A JN75AA: busted-locator\n"
            "  9A1A's log gives its locator as JN75AB\n"
            "  Other log: 9A1A's log line 31: 260502;1412;S50AAA;1;59;003;59;011;;JN76TO;60;;;;\n"
            "Line 23: DL1ABC JO62QM: duplicate\n"
            "  Other log: none\n"
            "Line 24: HA1ZZ XX: invalid\n"
            "  Other log: none\n");
}

TEST(UbnReport, SaysSoWhenNothingIsLost) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::string Report = UbnReport(Contest.Entries[1], "");
  // An empty contest name takes its comma with it. Searching backwards from position 0 can match
  // only at the very start of the report.
  EXPECT_EQ(Report.rfind("UBN report: DL/OK1ABC/P on 144 MHz\n", 0), 0u);
  EXPECT_NE(Report.find("\nNo QSO lost.\n"), std::string::npos);
}

TEST(UbnReport, BytesOfLogsArePrintable) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::string Report = UbnReport(Contest.Entries[2], Contest.ContestName);
  EXPECT_NE(Report.find("UBN report: <b>X\\xFF\"</b> on 432 MHz"), std::string::npos);
  // The line feed is the one byte allowed outside printable ASCII, since it ends the report's own
  // lines.
  for (const char Byte : Report) EXPECT_TRUE(Byte == '\n' || (Byte >= ' ' && Byte <= '~')) << int(Byte);
}

}  // namespace
}  // namespace qadrix::forms
