// A real browser (Debian's chromium, headless) reads the output folder: the
// results page has one row per entry, and the page that an entry's link
// leads to has the QSO table and the map.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "SmallContest.h"
#include "forms/ContestOutput.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::forms {
namespace {

constexpr const char* Chromium = "/usr/bin/chromium";

class Browser : public test_support::TWorkingDirectoryTest {};

// The document as chromium holds it after loading Path (absolute).
std::string DomOf(const std::string& Path) {
  ::mkdir("profile", 0700);
  const std::string Command = std::string("timeout 120 ") + Chromium +
                              " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                              " --disable-background-networking --disable-component-update --disable-sync"
                              " --user-data-dir=profile --dump-dom 'file://" + Path + "' 2>browser.log";
  std::unique_ptr<FILE, int (*)(FILE*)> Pipe(::popen(Command.c_str(), "r"), ::pclose);
  std::string Dom;
  char Buffer[4096];
  for (std::size_t Read; Pipe && (Read = std::fread(Buffer, 1, sizeof Buffer, Pipe.get())) > 0;)
    Dom.append(Buffer, Read);
  return Dom;
}

std::size_t Occurrences(const std::string& Text, const std::string& Part) {
  std::size_t Count = 0;
  for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Count;
  return Count;
}

TEST_F(Browser, FindsTheResultsAndFollowsAnEntrysLinkToItsTableAndMap) {
  if (::access(Chromium, X_OK) != 0) GTEST_SKIP() << Chromium << " is not installed";
  const jobs::TContestResult Contest = testing::SmallContest();
  WriteContestOutput(Contest, "out", {});
  const std::string Index = DomOf(Directory() + "/out/index.html");
  ASSERT_NE(Index.find("</html>"), std::string::npos) << "chromium gave no document:\n"
                                                      << test_support::ReadFile("browser.log");
  EXPECT_EQ(Occurrences(Index, "<tr class=\"entry\">"), Contest.Entries.size());

  const std::string Link = "href=\"entries/";
  const std::size_t At = Index.find(Link);
  ASSERT_NE(At, std::string::npos);
  const std::string Target = Index.substr(At + 6, Index.find('"', At + 6) - At - 6);
  EXPECT_EQ(Target, "entries/S50AAA-P_144.html");
  const std::string Entry = DomOf(Directory() + "/out/" + Target);
  const std::size_t Table = Entry.find("id=\"qsos\"");
  ASSERT_NE(Table, std::string::npos);
  EXPECT_EQ(Occurrences(Entry.substr(Table), "<tr class=\"verdict-"), Contest.Entries[0].Qsos.size());
  const std::size_t Map = Entry.find("id=\"map\"");
  ASSERT_NE(Map, std::string::npos);
  EXPECT_NE(Entry.find("<svg", Map), std::string::npos);
  // Five QSOs have a locator to be placed at, each a marker of the map.
  EXPECT_EQ(Occurrences(Entry.substr(Map), "<circle class=\"qso"), 5u);
}

// The numbers of a row's cells of class "number", in their order.
std::vector<long> NumberCells(const std::string& Row) {
  static const std::regex Number("<td class=\"number\">([0-9]+)(\\.[0-9])?</td>");
  std::vector<long> Numbers;
  for (std::sregex_iterator At(Row.begin(), Row.end(), Number), End; At != End; ++At)
    Numbers.push_back(std::stol((*At)[1]));
  return Numbers;
}

// Every element <tr class="Class">...</tr> of Html.
std::vector<std::string> Rows(const std::string& Html, const std::string& Class) {
  std::vector<std::string> Found;
  const std::string Open = "<tr class=\"" + Class + "\">";
  for (std::size_t At = Html.find(Open); At != std::string::npos; At = Html.find(Open, At + 1))
    Found.push_back(Html.substr(At, Html.find("</tr>", At) - At));
  return Found;
}

// The results of a contest whose logs came by mail, as a browser shows them:
// a manager's folder of logs under their senders' addresses, a section
// spelled three ways, a check log.
TEST_F(Browser, ShowsTheResultsOfMailedLogsWithNothingPrivate) {
  if (::access(Chromium, X_OK) != 0) GTEST_SKIP() << Chromium << " is not installed";
  const std::string Inbox = "inbox-of-the-manager";
  std::filesystem::create_directory(Inbox);
  std::vector<test::TTestLog> Logs = test::MailedContest();
  test::WriteTestLogs(Inbox, Logs);
  jobs::TContestOptions Options;
  Options.Logs = {Inbox};
  jobs::TContestResult Contest = jobs::JudgeContest(Options);
  ASSERT_FALSE(Contest.Messages.empty());  // the reader's warning, which no page may show
  // S51AAE as the rules would judge a check log: no rank, still judged.
  for (jobs::TContestEntry& Entry : Contest.Entries)
    if (Entry.Call == "S51AAE") {
      Entry.CheckLog = true;
      Entry.Rank = 0;
      Entry.CheckLogReason = "PSect CHECK LOG";
    }
  WriteContestOutput(Contest, "out", {});
  const std::string Index = DomOf(Directory() + "/out/index.html");
  ASSERT_NE(Index.find("</html>"), std::string::npos) << "chromium gave no document:\n"
                                                      << test_support::ReadFile("browser.log");

  std::vector<std::string> Private = {Inbox, Directory(), ".edi", "logs__", "warning"};
  for (const std::string& Sender : test::MailedContestSenders()) Private.push_back(Sender);
  for (const std::string& Word : Private) EXPECT_EQ(Index.find(Word), std::string::npos) << Word;

  // One section for SINGLE, single and Single, with its four entries.
  EXPECT_EQ(Occurrences(Index, "<h2>144 MHz, section "), 2u);  // SINGLE and MULTI
  const std::size_t Single = Index.find("<h2>144 MHz, section SINGLE</h2>");
  ASSERT_NE(Single, std::string::npos);
  EXPECT_EQ(Rows(Index.substr(Single, Index.find("</table>", Single) - Single), "entry").size(), 4u);

  const std::size_t CheckLogs = Index.find("<h2>144 MHz, check logs</h2>");
  ASSERT_NE(CheckLogs, std::string::npos);
  const std::string CheckLogTable = Index.substr(CheckLogs, Index.find("</table>", CheckLogs) - CheckLogs);
  EXPECT_EQ(CheckLogTable.find("Rank"), std::string::npos);
  EXPECT_EQ(Rows(CheckLogTable, "check-log").size(), 1u);

  // Each row's lost QSOs are its claimed less its valid; all of them the
  // contest's lost QSOs.
  long Lost = 0;
  for (const std::string& Row : Rows(Index, "entry")) {
    const std::vector<long> Numbers = NumberCells(Row);  // rank, claimed, valid, lost, lost %, points claimed, points
    ASSERT_EQ(Numbers.size(), 7u) << Row;
    EXPECT_EQ(Numbers[3], Numbers[1] - Numbers[2]) << Row;
    Lost += Numbers[3];
  }
  for (const std::string& Row : Rows(Index, "check-log")) Lost += NumberCells(Row).at(2);
  EXPECT_GT(Lost, 0);
  EXPECT_NE(Index.find("<tr><th>QSOs lost</th><td class=\"number\">" + std::to_string(Lost) + "</td></tr>"),
            std::string::npos);
}

}  // namespace
}  // namespace qadrix::forms
