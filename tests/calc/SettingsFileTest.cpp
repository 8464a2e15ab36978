#include "calc/SettingsFile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "files/FileErrors.h"
#include "support/FileTestSupport.h"

namespace qadrix {
namespace {

using test_support::DirectoryEntries;
using test_support::PrintTo;
using test_support::ReadFile;
using test_support::WriteFile;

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

class SettingsFileTest : public test_support::TWorkingDirectoryTest {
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

// An editor that saves the file as UTF-8 may put a byte order mark first; it
// is no part of locator A. Anywhere else, or cut short, it is text like any other.
TEST_F(SettingsFileTest, ByteOrderMarkAtTheStartIsSkipped) {
  const struct {
    const char* Name;
    std::string Contents;
    std::optional<std::string> Failure;
    Notes Applied;
  } Cases[] = {
      {"AtTheStart", "\xEF\xBB\xBFJO65FR\r\nJO55TT\r\n127\r\n205\r\n1\r\n", std::nullopt,
       {"A=JO65FR", "B=JO55TT", "top=127", "left=205", "switch=on"}},
      {"BeforeAnEmptyFirstLine", "\xEF\xBB\xBF\nB\n1\n2\n0\n", std::nullopt,
       {"A=", "B=B", "top=1", "left=2", "switch=off"}},
      {"AloneIsAnEmptyFile", "\xEF\xBB\xBF", "", {"A=", "B="}},
      {"OnlyAtTheStart", "A\r\n\xEF\xBB\xBF" "B\r\n1\r\n2\r\n1\r\n", std::nullopt,
       {"A=A", "B=\xEF\xBB\xBF" "B", "top=1", "left=2", "switch=on"}},
      {"CutShortStays", "\xEF\xBB" "A\r\nB\r\n1\r\n2\r\n1\r\n", std::nullopt,
       {"A=\xEF\xBB" "A", "B=B", "top=1", "left=2", "switch=on"}},
      {"Twice", "\xEF\xBB\xBF\xEF\xBB\xBF" "A\nB\n1\n2\n1\n", std::nullopt,
       {"A=\xEF\xBB\xBF" "A", "B=B", "top=1", "left=2", "switch=on"}},
  };
  for (const auto& Case : Cases) {
    TRecordingTarget FromFile;
    Target = FromFile;
    EXPECT_EQ(LoadFrom(Case.Contents), Case.Failure) << Case.Name;
    EXPECT_EQ(Target.Applied, Case.Applied) << Case.Name;
    TRecordingTarget FromText;
    try {
      ApplySettingsText(Case.Contents, FromText);
    } catch (const TConversionError&) {
    }
    EXPECT_EQ(FromText.Applied, Case.Applied) << Case.Name;
  }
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
  const int Outcome = test_support::RunAsUnprivilegedUser([this] { LoadSettings(Target); });
  if (Outcome == test_support::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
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
  const int Outcome = test_support::RunAsUnprivilegedUser([this] { SaveSettings(Target); });
  ASSERT_EQ(::chmod(".", 0755), 0);
  if (Outcome == test_support::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

TEST_F(FailedSaveTest, FileSizeLimit) {
  const int Outcome = test_support::RunWithFileSizeLimit(100, [this] { SaveSettings(Target); });
  ASSERT_NE(Outcome, test_support::StepUnavailable) << "cannot set a file size limit";
  EXPECT_EQ(Outcome, EFBIG);
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

TEST_F(FailedSaveTest, FullDisk) {
  test_support::TSmallFileSystem Disk(8192);  // two pages of tmpfs: the earlier file and one more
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

// --- The earlier file: its permissions, its owner, links to it ---------------

const std::string SavedText = "JO65FR\r\nJO55TT\r\n11\r\n22\r\n1\r\n";  // SettingsText of the window's own values

struct TModeCase {
  const char* Name;
  unsigned Mode;
};

class EarlierPermissionsTest : public SettingsFileTest, public ::testing::WithParamInterface<TModeCase> {};

TEST_P(EarlierPermissionsTest, NewFileTakesThem) {
  WriteFile(SettingsFileName, "old\r\n");
  ASSERT_EQ(::chmod(SettingsFileName, GetParam().Mode), 0);
  SaveSettings(Target);
  EXPECT_EQ(ReadFile(SettingsFileName), SavedText);
  EXPECT_EQ(test_support::PermissionBits(SettingsFileName), GetParam().Mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, EarlierPermissionsTest,
                         ::testing::Values(TModeCase{"OwnerOnly", 0600}, TModeCase{"GroupMayWrite", 0660},
                                           TModeCase{"OthersMayOnlyRead", 0604}, TModeCase{"AllMayWrite", 0666},
                                           TModeCase{"Executable", 0750}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsFileTest, NewFileTakesTheUmask) {
  const mode_t Previous = ::umask(027);
  SaveSettings(Target);
  ::umask(Previous);
  EXPECT_EQ(test_support::PermissionBits(SettingsFileName), 0640u);  // 0666 less 027
}

TEST_F(SettingsFileTest, NewFileKeepsTheEarlierOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const passwd* Nobody = ::getpwnam("nobody");
  if (Nobody == nullptr) GTEST_SKIP() << "no user nobody";
  WriteFile(SettingsFileName, "old\r\n");
  ASSERT_EQ(::chown(SettingsFileName, Nobody->pw_uid, Nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(SettingsFileName, 0640), 0);
  SaveSettings(Target);
  struct stat Status;
  ASSERT_EQ(::stat(SettingsFileName, &Status), 0);
  EXPECT_EQ(Status.st_uid, Nobody->pw_uid);
  EXPECT_EQ(Status.st_gid, Nobody->pw_gid);
  EXPECT_EQ(Status.st_mode & 0777, 0640u);
}

TEST_F(FailedSaveTest, ReadOnlyFileStaysAsItWas) {
  ASSERT_EQ(::chmod(".", 0777), 0);  // the folder may be written: only the file's own permissions refuse
  ASSERT_EQ(::chmod(SettingsFileName, 0444), 0);
  const int Outcome = test_support::RunAsUnprivilegedUser([this] { SaveSettings(Target); });
  ASSERT_EQ(::chmod(".", 0755), 0);
  if (Outcome == test_support::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
  EXPECT_EQ(ReadFile(SettingsFileName), Earlier);
  EXPECT_EQ(test_support::PermissionBits(SettingsFileName), 0444u);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

// Symbolic links made in order, each a name and its text; the settings file
// is the first. "@" at the start of a text stands for the test's folder.
struct TLinkCase {
  const char* Name;
  std::vector<std::pair<std::string, std::string>> Links;
  std::string File;  // the file that the links lead to
  bool FileExists;
};

class SettingsLinkTest : public SettingsFileTest, public ::testing::WithParamInterface<TLinkCase> {
 protected:
  std::string Text(const std::string& LinkText) const {
    return LinkText.starts_with('@') ? Directory() + LinkText.substr(1) : LinkText;
  }
};

TEST_P(SettingsLinkTest, SaveReplacesTheFileThatTheLinksLeadTo) {
  const TLinkCase& Case = GetParam();
  ASSERT_EQ(::mkdir("sub", 0755), 0);
  for (const auto& [Name, LinkText] : Case.Links) ASSERT_EQ(::symlink(Text(LinkText).c_str(), Name.c_str()), 0);
  if (Case.FileExists) {
    WriteFile(Case.File, "old\r\n");
    ASSERT_EQ(::chmod(Case.File.c_str(), 0640), 0);
  }
  SaveSettings(Target);
  for (const auto& [Name, LinkText] : Case.Links) EXPECT_EQ(test_support::LinkText(Name), Text(LinkText)) << Name;
  EXPECT_EQ(ReadFile(Case.File), SavedText);
  if (Case.FileExists) {
    EXPECT_EQ(test_support::PermissionBits(Case.File), 0640u);
  }
  // No temporary file left beside any of them.
  for (const std::string Folder : {".", "sub"}) {
    for (const std::string& Name : DirectoryEntries(Folder)) EXPECT_FALSE(Name.ends_with(".tmp")) << Name;
  }
  TRecordingTarget Loaded;
  LoadSettings(Loaded);
  EXPECT_EQ(Loaded.Applied, (Notes{"A=JO65FR", "B=JO55TT", "top=11", "left=22", "switch=on"}));
}

INSTANTIATE_TEST_SUITE_P(
    Links, SettingsLinkTest,
    ::testing::Values(TLinkCase{"InTheFolder", {{"Qadrix.ini", "kept.ini"}}, "kept.ini", true},
                      TLinkCase{"IntoAnotherFolder", {{"Qadrix.ini", "sub/settings.ini"}}, "sub/settings.ini", true},
                      TLinkCase{"ToALinkReadFromItsOwnFolder",
                                {{"Qadrix.ini", "sub/link.ini"}, {"sub/link.ini", "settings.ini"}},
                                "sub/settings.ini", true},
                      TLinkCase{"Absolute", {{"Qadrix.ini", "@/sub/settings.ini"}}, "sub/settings.ini", true},
                      TLinkCase{"ToNoFileYet", {{"Qadrix.ini", "sub/new.ini"}}, "sub/new.ini", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsFileTest, LinkToItselfIsAnError) {
  ASSERT_EQ(::symlink(SettingsFileName, SettingsFileName), 0);
  try {
    SaveSettings(Target);
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_STREQ(Error.what(), "Cannot replace \"Qadrix.ini\": Too many levels of symbolic links (error 40)");
  }
  EXPECT_EQ(test_support::LinkText(SettingsFileName), SettingsFileName);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

// Once the temporary file had the name "Qadrix.ini.<process id>.tmp" and
// was opened through whatever held that name.
TEST_F(SettingsFileTest, LinkPlantedUnderAForeseeableTemporaryNameIsNotFollowed) {
  const std::string Planted = std::string(SettingsFileName) + "." + std::to_string(::getpid()) + ".tmp";
  WriteFile("other file", "not the settings\n");
  ASSERT_EQ(::symlink("other file", Planted.c_str()), 0);
  SaveSettings(Target);
  EXPECT_EQ(ReadFile("other file"), "not the settings\n");
  EXPECT_EQ(ReadFile(SettingsFileName), SavedText);
  EXPECT_EQ(test_support::LinkText(SettingsFileName), "") << "the settings file is no link";
  EXPECT_EQ(test_support::LinkText(Planted), "other file");
  EXPECT_EQ(DirectoryEntries(), (Notes{SettingsFileName, Planted, "other file"}));
}

// --- Something other than a regular file under the name -----------------------

enum class TSettingsAction { Load, Save };

struct TSpecialCase {
  const char* Name;
  test_support::TSpecialFile Kind;
  TSettingsAction Action;
  std::string Message;
};

// Expected: EINVAL, the system's code for a file of the wrong kind for a
// call, and the kind that stat(2) gives for what the test made (mkfifo,
// bind of a Unix socket, /dev/null and /dev/zero as character devices).
class SpecialSettingsFileTest : public SettingsFileTest, public ::testing::WithParamInterface<TSpecialCase> {};

// In a child process: a named pipe once made the opening wait for ever, and
// /dev/zero made the reading go on for ever.
TEST_P(SpecialSettingsFileTest, IsAnErrorAtOnceAndStaysAsItWas) {
  const TSpecialCase& Case = GetParam();
  test_support::MakeSpecialFile(Case.Kind, SettingsFileName);
  struct stat Before;
  ASSERT_EQ(::lstat(SettingsFileName, &Before), 0);
  const test_support::TStepOutcome Outcome = test_support::RunInChildProcess([this, &Case] {
    if (Case.Action == TSettingsAction::Load) LoadSettings(Target);
    if (Case.Action == TSettingsAction::Save) SaveSettings(Target);
  });
  EXPECT_EQ(Outcome.Code, EINVAL) << Outcome.Message;
  EXPECT_EQ(Outcome.Message, Case.Message);
  struct stat After;
  ASSERT_EQ(::lstat(SettingsFileName, &After), 0);
  EXPECT_EQ(After.st_mode, Before.st_mode);
  EXPECT_EQ(After.st_ino, Before.st_ino);
  EXPECT_EQ(DirectoryEntries(), Notes{SettingsFileName});
}

using enum test_support::TSpecialFile;
using enum TSettingsAction;
const std::string NamedPipeCause = "Is a named pipe (FIFO), not a regular file";
const std::string SocketCause = "Is a socket, not a regular file";
const std::string DeviceCause = "Is a character device, not a regular file";
const std::string CannotRead = "Cannot read \"Qadrix.ini\": ";
const std::string CannotReplace = "Cannot replace \"Qadrix.ini\": ";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialSettingsFileTest,
    ::testing::Values(
        TSpecialCase{"ReadNamedPipe", NamedPipe, Load, CannotRead + NamedPipeCause},
        TSpecialCase{"ReadSocket", Socket, Load, CannotRead + SocketCause},
        TSpecialCase{"ReadLinkToDevNull", LinkToDevNull, Load, CannotRead + DeviceCause},
        TSpecialCase{"ReadLinkToDevZero", LinkToDevZero, Load, CannotRead + DeviceCause},
        TSpecialCase{"ReplaceNamedPipe", NamedPipe, Save, CannotReplace + NamedPipeCause},
        TSpecialCase{"ReplaceSocket", Socket, Save, CannotReplace + SocketCause},
        TSpecialCase{"ReplaceLinkToDevNull", LinkToDevNull, Save, CannotReplace + DeviceCause}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// --- Lines too long to hold any value ------------------------------------------

// The limit of a line is SettingsLineLimit, 4096 bytes without the line end.
const std::string LongestLocator(4096, 'A');
const std::string OverlongLocator(4097, 'A');

struct TLongLineCase {
  const char* Name;
  std::string Contents;
  Notes Applied;
  int DamagedLine;  // 0: none
};

class LongLineTest : public SettingsFileTest, public ::testing::WithParamInterface<TLongLineCase> {};

TEST_P(LongLineTest, FileAndTextReadAlike) {
  const TLongLineCase& Case = GetParam();
  for (const bool FromFile : {true, false}) {
    TRecordingTarget Read;
    int DamagedLine = 0;
    try {
      if (FromFile) {
        WriteFile(SettingsFileName, Case.Contents);
        LoadSettings(Read);
      } else {
        ApplySettingsText(Case.Contents, Read);
      }
    } catch (const TOverlongLineError& Error) {
      DamagedLine = Error.LineNumber();
    }
    EXPECT_EQ(Read.Applied, Case.Applied) << (FromFile ? "file" : "text");
    EXPECT_EQ(DamagedLine, Case.DamagedLine) << (FromFile ? "file" : "text");
  }
}

const std::string LastFourLines = "B\r\n1\r\n2\r\n1\r\n";
const Notes LastFourApplied = {"B=B", "top=1", "left=2", "switch=on"};

Notes Then(Notes First, const Notes& Second) {
  First.insert(First.end(), Second.begin(), Second.end());
  return First;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LongLineTest,
    ::testing::Values(
        TLongLineCase{"LocatorAtTheLimit", LongestLocator + "\r\n" + LastFourLines,
                      Then({"A=" + LongestLocator}, LastFourApplied), 0},
        TLongLineCase{"LocatorOverTheLimit", OverlongLocator + "\r\n" + LastFourLines, {}, 1},
        TLongLineCase{"LoneCarriageReturnCounts", LongestLocator + "\r\r\n" + LastFourLines, {}, 1},
        TLongLineCase{"SecondLocatorOverTheLimit", "A\r\n" + OverlongLocator + "\n1\n2\n1\n", {"A=A"}, 2},
        TLongLineCase{"BlanksBeforeThePositionAtTheLimit", "A\r\nB\r\n" + std::string(4095, ' ') + "7\r\n2\r\n1",
                      {"A=A", "B=B", "top=7", "left=2", "switch=on"}, 0},
        TLongLineCase{"BlanksBeforeThePositionOverTheLimit", "A\r\nB\r\n" + std::string(4096, ' ') + "7\r\n2\r\n1",
                      {"A=A", "B=B"}, 3},
        TLongLineCase{"LastLineWithoutEndOverTheLimit", "A\r\nB\r\n1\r\n2\r\n" + std::string(4097, '1'),
                      {"A=A", "B=B", "top=1", "left=2"}, 5},
        TLongLineCase{"SixthLineIsNeverRead", "A\r\n" + LastFourLines + std::string(1 << 20, 'x'),
                      Then({"A=A"}, LastFourApplied), 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsFileTest, OverlongLineNamesItselfAndKeepsItsStart) {
  try {
    ApplySettingsText("A\r\nB\r\n" + std::string(10000, '7'), Target);
    FAIL() << "no error";
  } catch (const TOverlongLineError& Error) {
    EXPECT_STREQ(Error.what(), "Line 3 of \"Qadrix.ini\" is longer than 4096 bytes");
    EXPECT_EQ(Error.Text(), std::string(4097, '7'));
  }
}

// Once it took 20 seconds to read the whole line, which then filled a locator field.
TEST_F(SettingsFileTest, OneLineOf64MegabytesIsADamagedFirstLine) {
  WriteFile(SettingsFileName, std::string(64 << 20, 'J'));
  EXPECT_THROW(LoadSettings(Target), TOverlongLineError);
  EXPECT_TRUE(Target.Applied.empty());
}

// A terabyte of zero bytes without a line end, which takes no disk space:
// only the start of the file is read. In a child process, as reading it all
// would never end.
TEST_F(SettingsFileTest, HugeFileIsReadOnlyAtItsStart) {
  WriteFile(SettingsFileName, "");
  if (::truncate(SettingsFileName, off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse file of 1 TiB here";
  const test_support::TStepOutcome Outcome = test_support::RunInChildProcess([this] { LoadSettings(Target); });
  EXPECT_EQ(Outcome.Code, test_support::StepOtherError);
  EXPECT_EQ(Outcome.Message, "Line 1 of \"Qadrix.ini\" is longer than 4096 bytes");
}

}  // namespace
}  // namespace qadrix
