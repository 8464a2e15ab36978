// The map plot of an entry: its QSOs grouped by verdict around its locator.
#include "forms/EntryPlot.h"

#include <gtest/gtest.h>

#include "SmallContest.h"

namespace qadrix::forms {
namespace {

TEST(EntryPlot, QsosWithALocatorAreMarkedInTheGroupOfTheirVerdict) {
  const jobs::TContestResult Contest = testing::SmallContest();
  const std::optional<map::TMapPlot> Plot = EntryPlot(Contest.Entries[0], Contest.ContestName);
  ASSERT_TRUE(Plot);
  EXPECT_EQ(Plot->CentreLocator, "JN76TO");
  // The QSO with locator "XX" has no place; the groups follow the rules' order.
  EXPECT_EQ(Plot->Groups, (std::vector<std::string>{"duplicate", "confirmed", "not-in-log", "busted-locator",
                                                    "unverified"}));
  // Six QSOs give five markers. The sizes must agree before the loop below uses one index for both
  // lists.
  ASSERT_EQ(Plot->Markers.size(), 5u);
  // Group is an index into Plot->Groups, so 1 means confirmed and 0 duplicate. The markers keep
  // the log's order although the groups do not, and the log's "jn88ee " is expected trimmed and in
  // capitals.
  const struct {
    const char* Locator;
    const char* Call;
    std::size_t Group;
  } Expected[] = {{"JO62QM", "DL1ABC", 1}, {"JO70AA", "OK1XYZ", 2}, {"JN75AA", "9A1A", 3},
                  {"JO62QM", "DL1ABC", 0}, {"JN88EE", "OE3ABC", 4}};
  for (std::size_t Index = 0; Index < Plot->Markers.size(); ++Index) {
    EXPECT_EQ(Plot->Markers[Index].Locator, Expected[Index].Locator) << Index;
    EXPECT_EQ(Plot->Markers[Index].Call, Expected[Index].Call) << Index;
    EXPECT_EQ(Plot->Markers[Index].Group, Expected[Index].Group) << Index;
  }
  EXPECT_EQ(Plot->BestDx, 0u);
  EXPECT_EQ(Plot->BestDxLabel, "Best DX DL1ABC 734 km");
  // The contest's name stands in the title unescaped, with its angle brackets.
  EXPECT_EQ(Plot->Title, "S50AAA/P \u00B7 May <Cup>");
}

// Seven characters are refused as well as four, while small letters and blanks around a locator of
// six do no harm.
TEST(EntryPlot, NoPlotWithoutAnOwnLocatorOf6Or8Characters) {
  jobs::TContestEntry Entry = testing::SmallContest().Entries[0];
  for (const char* Locator : {"none", "JN76", "", "JN76TO1"}) {
    Entry.Locator = Locator;
    EXPECT_FALSE(EntryPlot(Entry, "")) << Locator;
  }
  for (const char* Locator : {" jn76to ", "JN76TO12"}) {
    Entry.Locator = Locator;
    EXPECT_TRUE(EntryPlot(Entry, "")) << Locator;
  }
}

TEST(EntryPlot, CallsOfLogsAreShownPrintable) {
  jobs::TContestEntry Entry = testing::SmallContest().Entries[1];
  // Two bytes that must not reach the map raw: one that is not ASCII and a line feed. Each comes
  // out as its own \xHH.
  Entry.Qsos[0].Call = "S5\xff\n";
  const std::optional<map::TMapPlot> Plot = EntryPlot(Entry, "");
  ASSERT_TRUE(Plot);
  EXPECT_EQ(Plot->Markers.at(0).Call, "S5\\xFF\\x0A");
}

}  // namespace
}  // namespace qadrix::forms
