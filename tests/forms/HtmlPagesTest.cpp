// The results page and the entry pages: one row per entry and per QSO, texts
// of logs escaped, the map inline.
#include <gtest/gtest.h>

#include "SmallContest.h"
#include "forms/EntryPage.h"
#include "forms/HtmlPage.h"
#include "forms/ResultsPage.h"

namespace qadrix::forms {
namespace {

std::size_t Occurrences(const std::string& Text, const std::string& Part) {
  std::size_t Count = 0;
  for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Count;
  return Count;
}

struct TEscapeRow {
  const char* Name;
  std::string Bytes;
  std::string Html;
};

TEST(HtmlPages, LogTextsAreShownPrintableAndEscaped) {
  const TEscapeRow Rows[] = {
      {"plain call", "S50AAA/P", "S50AAA/P"},
      {"markup", "<script>alert('x')</script>", "&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt;"},
      {"attribute breaker", "\" onclick=\"x", "&quot; onclick=&quot;x"},
      {"ampersand", "A&B", "A&amp;B"},
      {"not UTF-8", "X\xff", "X\\xFF"},
      {"UTF-8 as elsewhere", "Ji\xc5\x99\xc3\xad", "Ji\\xC5\\x99\\xC3\\xAD"},
      {"control character", "A\nB", "A\\x0AB"},
  };
  for (const TEscapeRow& Row : Rows) EXPECT_EQ(LogText(Row.Bytes), Row.Html) << Row.Name;
}

TEST(HtmlPages, ResultsPageHasOneLinkedRowPerEntryAndNoRawMarkupOfLogs) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::string Page = ResultsPage(Contest, {"S50AAA-P_144", "DL-OK1ABC-P_144", "BX-B_432"});
  EXPECT_EQ(Occurrences(Page, "<tr class=\"entry\">"), 3u);
  EXPECT_EQ(Occurrences(Page, "<table class=\"results\">"), 2u);  // 144 SINGLE, 432 =MULTI
  EXPECT_NE(Page.find("<a href=\"entries/S50AAA-P_144.html\">S50AAA/P</a>"), std::string::npos);
  EXPECT_NE(Page.find("<a href=\"entries/BX-B_432.html\">&lt;b&gt;X\\xFF&quot;&lt;/b&gt;</a>"), std::string::npos);
  EXPECT_NE(Page.find("<title>Results: May &lt;Cup&gt;</title>"), std::string::npos);
  EXPECT_NE(Page.find("<li>logs/bad.edi: line 1: not an EDI log</li>"), std::string::npos);
  EXPECT_EQ(Page.find("<b>"), std::string::npos);
  EXPECT_EQ(Page.find("<script"), std::string::npos);
}

TEST(HtmlPages, EntryPageHasARowPerQsoColouredByVerdictAndTheMapInline) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::string Page = EntryPage(Contest.Entries[0], Contest.ContestName, "S50AAA-P_144",
                                     TEntryMap{"<?xml version=\"1.0\"?>\n<svg id=\"drawn\"></svg>\n",
                                               {"confirmed", "not-in-log"}});
  const char* Rows[] = {
      "<tr class=\"verdict-confirmed\" data-line=\"20\" data-verdict=\"confirmed\">",
      "<tr class=\"verdict-not-in-log\" data-line=\"21\" data-verdict=\"not-in-log\">",
      "<tr class=\"verdict-busted-locator\" data-line=\"22\" data-verdict=\"busted-locator\">",
      "<tr class=\"verdict-duplicate\" data-line=\"23\" data-verdict=\"duplicate\">",
      "<tr class=\"verdict-invalid\" data-line=\"24\" data-verdict=\"invalid\">",
      "<tr class=\"verdict-unverified\" data-line=\"25\" data-verdict=\"unverified\">",
  };
  std::size_t Previous = 0;
  for (const char* Row : Rows) {
    const std::size_t At = Page.find(Row);
    ASSERT_NE(At, std::string::npos) << Row;
    EXPECT_GT(At, Previous) << Row << " out of the log's order";
    Previous = At;
  }
  EXPECT_NE(Page.find("<figure class=\"entry-map\" id=\"map\">\n<svg id=\"drawn\"></svg>\n</figure>"),
            std::string::npos);
  EXPECT_EQ(Page.find("<?xml"), std::string::npos);
  // The map's groups in the colours of their verdicts, over the map's own.
  EXPECT_NE(Page.find("#map .band-0{fill:#1a9641}\n#map .band-1{fill:#d7191c}\n</style>"), std::string::npos);
  EXPECT_NE(Page.find("<a href=\"../ubn/S50AAA-P_144.txt\">"), std::string::npos);
  EXPECT_NE(Page.find("<a href=\"../index.html\">"), std::string::npos);
}

TEST(HtmlPages, EntryPageWithoutAMapSaysWhy) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::string Page = EntryPage(Contest.Entries[2], Contest.ContestName, "BX-B_432", std::nullopt);
  EXPECT_NE(Page.find("No map: the log's PWWLo none is not a locator"), std::string::npos);
  EXPECT_EQ(Page.find("<svg"), std::string::npos);
  EXPECT_NE(Page.find("<td>&lt;i&gt;Y&lt;/i&gt;</td>"), std::string::npos);
  EXPECT_EQ(Page.find("<i>"), std::string::npos);
}

TEST(HtmlPages, ALongCallIsShownByItsStartAndLengthAsInTheJson) {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[0].Call = std::string(100, 'A');
  const std::string Shown = std::string(32, 'A') + "... (100 bytes)";
  EXPECT_NE(ResultsPage(Contest, {"A_144", "B_144", "C_432"}).find(">" + Shown + "</a>"), std::string::npos);
  EXPECT_NE(EntryPage(Contest.Entries[0], "", "A_144", std::nullopt).find("<title>" + Shown + ", 144 MHz</title>"),
            std::string::npos);
}

TEST(HtmlPages, PagesRunNoScriptAndFetchNothing) {
  const std::string Page = HtmlPage("T", "");
  EXPECT_NE(Page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""), std::string::npos);
  EXPECT_EQ(Page.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace qadrix::forms
