// The results page and the entry pages: one row per entry and per QSO, texts
// of logs escaped, the map inline.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SmallContest.h"
#include "forms/EntryPage.h"
#include "forms/HtmlPage.h"
#include "forms/ResultsPage.h"

namespace qadrix::forms {
namespace {

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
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

// Each byte outside printable ASCII becomes its own \xHH, even where the bytes form valid UTF-8:
// the two accented letters of the UTF-8 row give four escapes. The characters that mean something
// in HTML become entities, quotes included, so that a text cannot end an attribute it stands in.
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
  // The stems go by position, one for each entry in the order of Contest.Entries; a stem in the
  // wrong place would link a call to another station's page.
  const std::string Page = ResultsPage(Contest, {"S50AAA-P_144", "DL-OK1ABC-P_144", "BX-B_432"}, {});
  EXPECT_EQ(Occurrences(Page, "<tr class=\"entry\">"), 3u);
  // A table holds one band and section, so the two entries of 144 SINGLE share one and three
  // entries make two tables.
  EXPECT_EQ(Occurrences(Page, "<table class=\"results\">"), 2u);  // 144 SINGLE, 432 =MULTI
  EXPECT_NE(Page.find("<a href=\"entries/S50AAA-P_144.html\">S50AAA/P</a>"), std::string::npos);
  EXPECT_NE(Page.find("<a href=\"entries/BX-B_432.html\">&lt;b&gt;X\\xFF&quot;&lt;/b&gt;</a>"), std::string::npos);
  EXPECT_NE(Page.find("<title>Results: May &lt;Cup&gt;</title>"), std::string::npos);
  // Messages about the logs name the manager's files: they are the notes,
  // never published.
  EXPECT_EQ(Page.find("bad.edi"), std::string::npos);
  // The entries' own File values begin with logs/ too, so this covers their paths as well as the
  // message's.
  EXPECT_EQ(Page.find("logs/"), std::string::npos);
  EXPECT_EQ(Page.find("<b>"), std::string::npos);
  EXPECT_EQ(Page.find("<script"), std::string::npos);
}

TEST(HtmlPages, EntryPageHasARowPerQsoColouredByVerdictAndTheMapInline) {
  const jobs::TContestResult Contest = testing::SmallContest();
  // The second member names the map's groups in the order the drawing numbers them: confirmed is
  // band-0 and not-in-log band-1, which the colour rules checked below depend on.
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
  // Each row must be found further into the page than the one before it, which proves the order as
  // well as the presence of the rows.
  for (const char* Row : Rows) {
    const std::size_t At = Page.find(Row);
    ASSERT_NE(At, std::string::npos) << Row;
    EXPECT_GT(At, Previous) << Row << " out of the log's order";
    Previous = At;
  }
  EXPECT_NE(Page.find("<figure class=\"entry-map\" id=\"map\">\n<svg id=\"drawn\"></svg>\n</figure>"),
            std::string::npos);
  // The XML declaration belongs to an SVG file of its own; inside an HTML page it has no place, so
  // it is left out while the svg element is kept.
  EXPECT_EQ(Page.find("<?xml"), std::string::npos);
  // The map's groups in the colours of their verdicts, over the map's own.
  EXPECT_NE(Page.find("#map .band-0{fill:#1a9641}\n#map .band-1{fill:#d7191c}\n</style>"), std::string::npos);
  // An entry page lies one folder down, in entries/, so its links must climb with ../ to reach the
  // reports and the results page.
  EXPECT_NE(Page.find("<a href=\"../ubn/S50AAA-P_144.txt\">"), std::string::npos);
  EXPECT_NE(Page.find("<a href=\"../index.html\">"), std::string::npos);
}

// Every verdict has its row colour and its marker colour, from its tone;
// a word that names no verdict is refused, not painted grey.
TEST(HtmlPages, EveryVerdictIsColouredByItsTone) {
  const std::string Page = ContestStyleSheet();
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable) {
    EXPECT_NE(Page.find("." + VerdictClass(Facts.Word) + "{background:#"), std::string::npos) << Facts.Word;
    // The exact marker colour is checked here for the lost tone only; confirmed has its own check
    // below the loop.
    if (Facts.Tone == jobs::TVerdictTone::Lost) EXPECT_EQ(VerdictMarkerColour(Facts.Word), "#d7191c") << Facts.Word;
  }
  EXPECT_EQ(VerdictMarkerColour("confirmed"), "#1a9641");
  EXPECT_EQ(VerdictMarkerColour("unique"), VerdictMarkerColour("duplicate"));
  EXPECT_THROW(VerdictMarkerColour("lost"), std::invalid_argument);
}

TEST(HtmlPages, EntryPageWithoutAMapSaysWhy) {
  const jobs::TContestResult Contest = testing::SmallContest();
  // The third entry has the locator "none", which gives no plot, so the caller passes no map and
  // the page quotes the locator as the reason.
  const std::string Page = EntryPage(Contest.Entries[2], Contest.ContestName, "BX-B_432", std::nullopt);
  EXPECT_NE(Page.find("No map: the log's PWWLo none is not a locator"), std::string::npos);
  EXPECT_EQ(Page.find("<svg"), std::string::npos);
  EXPECT_NE(Page.find("<td>&lt;i&gt;Y&lt;/i&gt;</td>"), std::string::npos);
  EXPECT_EQ(Page.find("<i>"), std::string::npos);
}

TEST(HtmlPages, ALongCallIsShownByItsStartAndLengthAsInTheJson) {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[0].Call = std::string(100, 'A');
  // 100 letters are shown as the first 32, three dots and the full length. The length tells the
  // reader that the call was cut.
  const std::string Shown = std::string(32, 'A') + "... (100 bytes)";
  EXPECT_NE(ResultsPage(Contest, {"A_144", "B_144", "C_432"}, {}).find(">" + Shown + "</a>"), std::string::npos);
  // With an empty contest name the title ends after the band, with no colon left hanging.
  EXPECT_NE(EntryPage(Contest.Entries[0], "", "A_144", std::nullopt).find("<title>" + Shown + ", 144 MHz</title>"),
            std::string::npos);
}

TEST(HtmlPages, PagesRunNoScriptAndFetchOnlyTheirStyleSheet) {
  const std::string Page = HtmlPage("T", "", "../style.css");
  // The policy forbids whatever it does not name, scripts included. 'self' admits the shared style
  // sheet, and 'unsafe-inline' is needed for the style block in which an entry page colours its
  // map groups.
  EXPECT_NE(Page.find("content=\"default-src 'none'; style-src 'self' 'unsafe-inline'\""), std::string::npos);
  EXPECT_NE(Page.find("<link rel=\"stylesheet\" href=\"../style.css\">"), std::string::npos);
  EXPECT_EQ(Page.find("<style>"), std::string::npos);  // no page style of its own: nothing inline
  EXPECT_EQ(Page.find("<script"), std::string::npos);
}

// On A4: links as text, no row split, each band on a page of its own.
TEST(HtmlPages, TheSharedStyleSheetPrintsOnA4) {
  const std::string Style = ContestStyleSheet();
  for (const char* Rule : {"@page{size:A4", "@media print{", "a{text-decoration:none", "tr,figure.entry-map{break-inside:avoid}",
                           "section.band+section.band{break-before:page}"})
    EXPECT_NE(Style.find(Rule), std::string::npos) << Rule;
  const std::string Page = ResultsPage(testing::SmallContest(), {"A_144", "B_144", "C_432"}, {});
  // The print rule for page breaks matches a band section that follows another one directly, so
  // each band needs exactly one section: two here, for 144 and 432 MHz.
  EXPECT_EQ(Occurrences(Page, "<section class=\"band\">"), 2u);
}

// The results tables give the lost QSOs and their share; the totals count
// every verdict; the best DX of each band.
TEST(HtmlPages, ResultsPageCountsTheLostQsosTheVerdictsAndTheBestDxPerBand) {
  const jobs::TContestResult Contest = testing::SmallContest();
  TVerdictCounts Verdicts{};
  // CountVerdicts adds to the counts it is given, so they must start at zero, and one call per
  // entry sums up the whole contest: 6 + 1 + 1 = 8 QSOs, of which 2 are confirmed, or 25.0%.
  for (const jobs::TContestEntry& Entry : Contest.Entries) CountVerdicts(Entry, Verdicts);
  const std::string Page = ResultsPage(Contest, {"A_144", "B_144", "C_432"}, Verdicts);
  // S50AAA/P: 6 claimed, 2 valid, 4 lost, 66.7 %.
  EXPECT_NE(Page.find("<td class=\"number\">6</td><td class=\"number\">2</td><td class=\"number\">4</td>"
                      "<td class=\"number\">66.7</td>"),
            std::string::npos);
  EXPECT_NE(Page.find("<tr><th>QSOs claimed</th><td class=\"number\">8</td></tr>"), std::string::npos);
  EXPECT_NE(Page.find("<tr><th>Confirmed</th><td class=\"number\">25.0%</td></tr>"), std::string::npos);
  EXPECT_NE(Page.find("<th>busted-locator</th><td class=\"number\">1</td>"), std::string::npos);
  EXPECT_EQ(Page.find("<th>busted-call</th>"), std::string::npos);  // no QSO of it: no row
  // Both entries on 144 MHz have a best DX of 734 km; the row expected is that of the first.
  EXPECT_NE(Page.find("<td>144 MHz</td><td>S50AAA/P</td><td>JN76TO</td><td>DL1ABC (JO62QM) 734 km</td>"),
            std::string::npos);
  EXPECT_EQ(Page.find("<td>432 MHz</td>"), std::string::npos);  // its only entry has no best DX
}

TEST(HtmlPages, CheckLogsStandUnderTheirOwnHeadingWithoutRank) {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[1].CheckLog = true;
  Contest.Entries[1].Rank = 0;
  Contest.Entries[1].CheckLogReason = "PSect CHECK LOG";
  const std::string Page = ResultsPage(Contest, {"A_144", "B_144", "C_432"}, {});
  const std::size_t Heading = Page.find("<h2>144 MHz, check logs</h2>");
  ASSERT_NE(Heading, std::string::npos);
  // Cut out this one table, because the ranked tables elsewhere on the page may well have a Rank
  // column.
  const std::string CheckLogs = Page.substr(Heading, Page.find("</table>", Heading) - Heading);
  EXPECT_EQ(CheckLogs.find("Rank"), std::string::npos);
  EXPECT_NE(CheckLogs.find("<tr class=\"check-log\"><td><a href=\"entries/B_144.html\">DL/OK1ABC/P</a>"),
            std::string::npos);
  EXPECT_NE(CheckLogs.find("<td>PSect CHECK LOG</td>"), std::string::npos);
  // A check log's row has a class of its own, so the count of entry rows falls from three to two.
  EXPECT_EQ(Occurrences(Page, "<tr class=\"entry\">"), 2u);
  EXPECT_NE(EntryPage(Contest.Entries[1], "", "B_144", std::nullopt).find("section SINGLE, check log (PSect CHECK LOG)"),
            std::string::npos);
}

// A section's whole title, however long, escaped; the page wraps it.
TEST(HtmlPages, ASectionIsShownWhole) {
  jobs::TContestResult Contest = testing::SmallContest();
  const std::string Long = "B. Statii de club (3 op) mono sau multi banda <all>";
  // Both entries on 144 MHz get the same title, so they stay together in one section.
  Contest.Entries[0].Section = Contest.Entries[1].Section = Long;
  const std::string Page = ResultsPage(Contest, {"A_144", "B_144", "C_432"}, {});
  EXPECT_NE(Page.find("<h2>144 MHz, section B. Statii de club (3 op) mono sau multi banda &lt;all&gt;</h2>"),
            std::string::npos);
  // Without this rule a long title with no blanks could run past the edge of the page.
  EXPECT_NE(ContestStyleSheet().find("h1,h2,td{overflow-wrap:anywhere}"), std::string::npos);
}

}  // namespace
}  // namespace qadrix::forms
