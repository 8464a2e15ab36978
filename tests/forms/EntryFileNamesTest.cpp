// The file stems of entries: safe in any folder, different for each entry.
#include "forms/EntryFileNames.h"

#include <gtest/gtest.h>

namespace qadrix::forms {
namespace {

jobs::TContestEntry EntryOf(const std::string& Call, int BandMhz) {
  jobs::TContestEntry Entry;
  Entry.Call = Call;
  Entry.BandMhz = BandMhz;
  return Entry;
}

struct TStemRow {
  const char* Name;
  std::string Call;
  std::string Stem;
};

// Letters are written large, slashes become hyphens and other characters are dropped; hyphens at
// either end go too, so ../../etc/passwd ends as ETC-PASSWD. A call is cut to 32 characters: 31
// letters and /P would leave a hyphen last, which is dropped as well.
TEST(EntryFileNames, CallsBecomeSafeStems) {
  const TStemRow Rows[] = {
      {"plain", "S50AAA", "S50AAA_144"},
      {"slashes", "DL/S50AAA/P", "DL-S50AAA-P_144"},
      {"small letters", "s50aaa/p", "S50AAA-P_144"},
      {"path out of the folder", "../../etc/passwd", "ETC-PASSWD_144"},
      {"leading and trailing slash", "/S50AAA/", "S50AAA_144"},
      {"dot and blanks", " S5.0 AAA ", "S50AAA_144"},
      {"bytes not ASCII", "OK1\xc5\x99\xff", "OK1_144"},
      {"nothing usable", "//..", "NOCALL_144"},
      {"empty", "", "NOCALL_144"},
      {"long", std::string(100, 'A'), std::string(32, 'A') + "_144"},
      {"cut before a slash", std::string(31, 'A') + "/P", std::string(31, 'A') + "_144"},
  };
  for (const TStemRow& Row : Rows) {
    const std::vector<std::string> Stems = EntryFileStems({EntryOf(Row.Call, 144)});
    ASSERT_EQ(Stems.size(), 1u);
    EXPECT_EQ(Stems[0], Row.Stem) << Row.Name;
    // Without dots, slashes or blanks in this set, a stem cannot lead to another folder.
    EXPECT_EQ(Stems[0].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"), std::string::npos) << Row.Name;
  }
}

TEST(EntryFileNames, EveryEntryGetsADifferentStem) {
  // The first two calls differ only in case and would share a file, so the second gets _2. The
  // third differs by its band, the fourth by its double hyphen.
  const std::vector<std::string> Stems = EntryFileStems(
      {EntryOf("S50AAA/P", 144), EntryOf("s50aaa/p", 144), EntryOf("S50AAA/P", 432), EntryOf("S50AAA//P", 144)});
  EXPECT_EQ(Stems, (std::vector<std::string>{"S50AAA-P_144", "S50AAA-P_144_2", "S50AAA-P_432", "S50AAA--P_144"}));
}

}  // namespace
}  // namespace qadrix::forms
