#include "calc/SettingsFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "calc/FileErrors.h"
#include "FileTestSupport.h"

namespace qadrix {
namespace {

using testing::DirectoryEntries;
using testing::ReadFile;
using testing::WriteFile;

// The window's values, starting from the window's own (the top and left
// that the window system chose are 11 and 22 here), with a note of each
// value applied, in order.
class TRecordingTarget : public TSettingsTarget {
 public:
  std::string A = "JO65FR";
  std::string B = "JO55TT";
  std::int32_t Top = 11;
  std::int32_t Left = 22;
  bool Switch = true;
  std::vector<std::string> Applied;

  std::string LocatorAText() const override { return A; }
  std::string LocatorBText() const override { return B; }
  std::int32_t WindowTop() const override { return Top; }
  std::int32_t WindowLeft() const override { return Left; }
  bool SaveToFile() const override { return Switch; }
  void SetLocatorAText(const std::string& Text) override { A = Text, Applied.push_back("A=" + Text); }
  void SetLocatorBText(const std::string& Text) override { B = Text, Applied.push_back("B=" + Text); }
  void SetWindowTop(std::int32_t Value) override { Top = Value, Applied.push_back("top=" + std::to_string(Value)); }
  void SetWindowLeft(std::int32_t Value) override { Left = Value, Applied.push_back("left=" + std::to_string(Value)); }
  void SetSaveToFile(bool On) override { Switch = On, Applied.push_back(On ? "switch=on" : "switch=off"); }
};

using Notes = std::vector<std::string>;

class SettingsFileTest : public testing::TWorkingDirectoryTest {
 protected:
  // Loads Contents from a real settings file; the conversion error's text, if any.
  std::optional<std::string> LoadFrom(const std::string& Contents) {
    WriteFile(SettingsFileName, Contents);
    try {
      LoadSettings(Target);
      return std::nullopt;
    } catch (const TConversionError& Error) {
      return Error.Text();
    }
  }

  TRecordingTarget Target;
};

TEST_F(SettingsFileTest, NoFileAppliesNothing) {
  LoadSettings(Target);
  EXPECT_TRUE(Target.Applied.empty());
}

TEST_F(SettingsFileTest, WritesFiveLinesOf29Bytes) {
  Target.Top = 127;
  Target.Left = 205;
  SaveSettings(Target);
  EXPECT_EQ(ReadFile(SettingsFileName), "JO65FR\r\nJO55TT\r\n127\r\n205\r\n1\r\n");
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});  // no temporary file left
}

TEST_F(SettingsFileTest, AppliesEachLineInOrder) {
  EXPECT_EQ(LoadFrom("JO65FR\r\nJO55TT\r\n127\r\n205\r\n1\r\n"), std::nullopt);
  EXPECT_EQ(Target.Applied, (Notes{"A=JO65FR", "B=JO55TT", "top=127", "left=205", "switch=on"}));
}

TEST_F(SettingsFileTest, SavedAndLoadedAgain) {
  TRecordingTarget Saved;
  Saved.A = " zz99 ";
  Saved.B = "";
  Saved.Top = -1200;
  Saved.Left = INT32_MIN;
  Saved.Switch = false;
  SaveSettings(Saved);
  LoadSettings(Target);
  EXPECT_EQ(Target.A, Saved.A);
  EXPECT_EQ(Target.B, Saved.B);
  EXPECT_EQ(Target.Top, Saved.Top);
  EXPECT_EQ(Target.Left, Saved.Left);
  EXPECT_EQ(Target.Switch, Saved.Switch);
}

TEST_F(SettingsFileTest, SaveReplacesAnEarlierFile) {
  WriteFile(SettingsFileName, "old\r\nold\r\n1\r\n2\r\n1\r\nsixth\r\nseventh\r\n");
  SaveSettings(Target);
  EXPECT_EQ(ReadFile(SettingsFileName), "JO65FR\r\nJO55TT\r\n11\r\n22\r\n1\r\n");
}

TEST_F(SettingsFileTest, LinesEndAtLoneLineFeedsAndTheLastNeedsNoEnd) {
  EXPECT_EQ(LoadFrom("AB12\nCD34\r\n-5\n$10\n1"), std::nullopt);
  EXPECT_EQ(Target.Applied, (Notes{"A=AB12", "B=CD34", "top=-5", "left=16", "switch=on"}));
}

TEST_F(SettingsFileTest, LoneCarriageReturnStaysInTheLine) {
  EXPECT_EQ(LoadFrom("A\rB\r\n\r\r\n1\r\n2\r\n1\r\n"), std::nullopt);
  EXPECT_EQ(Target.A, "A\rB");
  EXPECT_EQ(Target.B, "\r");
}

TEST_F(SettingsFileTest, LinesAfterTheFifthAreIgnored) {
  EXPECT_EQ(LoadFrom("A\r\nB\r\n1\r\n2\r\n1\r\nsixth\r\n$$$\r\n"), std::nullopt);
  EXPECT_EQ(Target.Applied.size(), 5u);
}

TEST_F(SettingsFileTest, ShortFileEmptiesTheFieldsAndFailsAtTheTop) {
  EXPECT_EQ(LoadFrom(""), "");
  EXPECT_EQ(Target.Applied, (Notes{"A=", "B="}));
}

TEST_F(SettingsFileTest, MissingSwitchLineTurnsTheSwitchOff) {
  EXPECT_EQ(LoadFrom("A\r\nB\r\n1\r\n2\r\n"), std::nullopt);
  EXPECT_FALSE(Target.Switch);
}

TEST_F(SettingsFileTest, OnlyExactlyOneTurnsTheSwitchOn) {
  for (const std::string Line : {"0", "yes", "1 ", " 1", "", "01", "1\r"}) {
    TRecordingTarget Fresh;
    WriteFile(SettingsFileName, "A\r\nB\r\n1\r\n2\r\n" + Line);
    LoadSettings(Fresh);
    EXPECT_FALSE(Fresh.Switch) << "[" << Line << "]";
  }
  EXPECT_EQ(LoadFrom("A\r\nB\r\n1\r\n2\r\n1"), std::nullopt);
  EXPECT_TRUE(Target.Switch);
}

class BadPositionLineTest : public SettingsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPositionLineTest, TopLineStopsAfterTheLocators) {
  EXPECT_EQ(LoadFrom(std::string("ZZ99\r\nJO55TT\r\n") + GetParam() + "\r\n205\r\n0\r\n"), GetParam());
  EXPECT_EQ(Target.Applied, (Notes{"A=ZZ99", "B=JO55TT"}));
  EXPECT_TRUE(Target.Switch);
}

TEST_P(BadPositionLineTest, LeftLineStopsAfterTheTop) {
  EXPECT_EQ(LoadFrom(std::string("ZZ99\r\nJO55TT\r\n127\r\n") + GetParam() + "\r\n0\r\n"), GetParam());
  EXPECT_EQ(Target.Applied, (Notes{"A=ZZ99", "B=JO55TT", "top=127"}));
  EXPECT_EQ(Target.Left, 22);
}

std::string BadLineName(const ::testing::TestParamInfo<const char*>& Info) {
  static const char* const Names[] = {"TrailingBlank", "DecimalPoint", "Empty", "AboveLargest", "NineHexDigits",
                                      "Letters"};
  return Names[Info.index];
}

INSTANTIATE_TEST_SUITE_P(Texts, BadPositionLineTest,
                         ::testing::Values("120 ", "1.5", "", "2147483648", "$100000000", "abc"), BadLineName);

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileCannotBeRead) {
  ASSERT_EQ(::mkdir(SettingsFileName, 0755), 0);
  try {
    LoadSettings(Target);
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), EISDIR);
    EXPECT_STREQ(Error.what(), "Cannot read \"Qadrix.ini\": Is a directory (error 21)");
  }
  EXPECT_TRUE(Target.Applied.empty());
}

TEST_F(SettingsFileTest, FileWithoutReadPermissionCannotBeRead) {
  WriteFile(SettingsFileName, "A\r\nB\r\n1\r\n2\r\n1\r\n");
  ASSERT_EQ(::chmod(".", 0755), 0);
  ASSERT_EQ(::chmod(SettingsFileName, 0200), 0);
  const int Outcome = testing::RunAsUnprivilegedUser([this] { LoadSettings(Target); });
  if (Outcome == testing::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
}

// A failed save leaves the earlier file whole and no temporary file behind.
class FailedSaveTest : public SettingsFileTest {
 protected:
  const std::string Earlier = "EARLIER\r\nFILE\r\n1\r\n2\r\n0\r\n";
  void SetUp() override {
    SettingsFileTest::SetUp();
    WriteFile(SettingsFileName, Earlier);
    Target.A = std::string(10000, 'A');  // more than a small disk holds
  }
};

TEST_F(FailedSaveTest, FolderThatCannotBeWritten) {
  ASSERT_EQ(::chmod(".", 0555), 0);
  ASSERT_EQ(::chmod(SettingsFileName, 0666), 0);  // the file could be written, its folder cannot
  const int Outcome = testing::RunAsUnprivilegedUser([this] { SaveSettings(Target); });
  ASSERT_EQ(::chmod(".", 0755), 0);
  if (Outcome == testing::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

TEST_F(FailedSaveTest, FileSizeLimit) {
  const int Outcome = testing::RunWithFileSizeLimit(100, [this] { SaveSettings(Target); });
  ASSERT_NE(Outcome, testing::StepUnavailable) << "cannot set a file size limit";
  EXPECT_EQ(Outcome, EFBIG);
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

TEST_F(FailedSaveTest, FullDisk) {
  testing::TSmallFileSystem Disk(8192);  // two pages of tmpfs: the earlier file and one more
  if (!Disk.Mounted()) GTEST_SKIP() << Disk.Reason();
  ASSERT_EQ(::chdir("small"), 0);
  WriteFile(SettingsFileName, Earlier);
  try {
    SaveSettings(Target);
    ADD_FAILURE() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), ENOSPC);
    EXPECT_EQ(Error.FileName(), SettingsFileName);
  }
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
  ASSERT_EQ(::chdir(".."), 0);
}

TEST_F(FailedSaveTest, FolderInPlaceOfTheFile) {
  ASSERT_EQ(::unlink(SettingsFileName), 0);
  ASSERT_EQ(::mkdir(SettingsFileName, 0755), 0);
  try {
    SaveSettings(Target);
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), EISDIR);
    EXPECT_EQ(Error.Operation(), "replace");
  }
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

TEST(ApplySettingsTextTest, ReadsLikeTheFile) {
  TRecordingTarget Target;
  ApplySettingsText("A\nB\r\n 120\r\n-$1\r\n1", Target);
  EXPECT_EQ(Target.Applied, (Notes{"A=A", "B=B", "top=120", "left=-1", "switch=on"}));
  TRecordingTarget Saved;
  Saved.Top = -7;
  EXPECT_EQ(SettingsText(Saved), "JO65FR\r\nJO55TT\r\n-7\r\n22\r\n1\r\n");
}

}  // namespace
}  // namespace qadrix
