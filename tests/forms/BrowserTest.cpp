// A real browser (Debian's chromium, headless) reads the output folder: the
// results page has one row per entry, and the page that an entry's link
// leads to has the QSO table and the map.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "SmallContest.h"
#include "forms/ContestOutput.h"
#include "support/FileTestSupport.h"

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

}  // namespace
}  // namespace qadrix::forms
