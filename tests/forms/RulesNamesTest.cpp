// The names of the rules file (the contest's, a section's) are the manager's
// UTF-8 text: every written form shows them as written, HTML escaped in the
// pages only, while a log's bytes keep their \xHH form.
#include <gtest/gtest.h>

#include "SmallContest.h"
#include "forms/ContestNames.h"
#include "forms/EntryPage.h"
#include "forms/ResultsCsv.h"
#include "forms/ResultsPage.h"
#include "forms/UbnReport.h"

namespace qadrix::forms {
namespace {

// SmallContest with names of a rules file on its first entry; the third
// keeps its PSect "=MULTI" and its call's byte \xFF.
jobs::TContestResult ContestOfRules() {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.ContestName = "\xC3\x96sterreich-Aktivit\xC3\xA4t 2026 <A&B>";
  Contest.ContestNameOfRules = true;
  Contest.Entries[0].Section = "Einmann (\xC3\x9C" "bung)";
  Contest.Entries[0].SectionOfRules = true;
  return Contest;
}

TEST(RulesNames, AreShownAsWrittenInTheTableTheReportsAndThePages) {
  const jobs::TContestResult Contest = ContestOfRules();
  const std::string Name = "\xC3\x96sterreich-Aktivit\xC3\xA4t 2026";
  const std::string Section = "Einmann (\xC3\x9C" "bung)";
  EXPECT_NE(ResultsCsv(Contest).find("\r\n144," + Section + ",1,S50AAA/P,"), std::string::npos);

  const std::string Report = UbnReport(Contest.Entries[0], ShownContestName(Contest));
  EXPECT_EQ(Report.rfind("UBN report: S50AAA/P on 144 MHz, " + Name + " <A&B>\n", 0), 0u) << Report;
  EXPECT_NE(Report.find(", section " + Section + ", rank 1\n"), std::string::npos) << Report;

  const std::string Results = ResultsPage(Contest, {"S50AAA-P_144", "DL-OK1ABC-P_144", "BX-B_432"}, {});
  EXPECT_NE(Results.find("<title>Results: " + Name + " &lt;A&amp;B&gt;</title>"), std::string::npos);
  EXPECT_NE(Results.find("<h2>144 MHz, section " + Section + "</h2>"), std::string::npos);
  EXPECT_NE(Results.find("&lt;b&gt;X\\xFF&quot;"), std::string::npos);  // a log's byte as before
  const std::string Page = EntryPage(Contest.Entries[0], ShownContestName(Contest), "S50AAA-P_144", std::nullopt);
  EXPECT_NE(Page.find("; section " + Section + ", rank 1."), std::string::npos);
  EXPECT_NE(Page.find(", 144 MHz: " + Name + " &lt;A&amp;B&gt;</title>"), std::string::npos);
}

// The same bytes from a log (TName, PSect) stay in their \xHH form; a
// control character of the rules' name never reaches a terminal raw.
TEST(RulesNames, LogBytesAndInvisibleCharactersKeepTheirEscapedForm) {
  jobs::TContestResult Contest = ContestOfRules();
  Contest.ContestNameOfRules = false;
  Contest.Entries[0].SectionOfRules = false;
  EXPECT_EQ(ShownContestName(Contest), "\\xC3\\x96sterreich-Aktivit\\xC3\\xA4t 2026 <A&B>");
  EXPECT_EQ(ShownSection(Contest.Entries[0]), "Einmann (\\xC3\\x9C" "bung)");
  Contest.ContestName = "Cup\x1B[2J";
  Contest.ContestNameOfRules = true;
  EXPECT_EQ(ShownContestName(Contest), "Cup\\x1B[2J");
}

}  // namespace
}  // namespace qadrix::forms
