// The output folder: every file in its place, whatever the calls hold, and a
// failure that names the file and leaves nothing half-written.
#include "forms/ContestOutput.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "SmallContest.h"
#include "files/FileErrors.h"
#include "support/FileTestSupport.h"

namespace qadrix::forms {
namespace {

using test_support::DirectoryEntries;
using test_support::ReadFile;

class ContestOutput : public test_support::TWorkingDirectoryTest {};

TEST_F(ContestOutput, WritesTheTableTheReportsAndThePages) {
  std::vector<std::size_t> Progress;
  TContestOutputOptions Options;
  Options.Progress = [&Progress](std::size_t Done, std::size_t Total) {
    EXPECT_EQ(Total, 3u);
    Progress.push_back(Done);
  };
  WriteContestOutput(testing::SmallContest(), "out", Options);
  EXPECT_EQ(DirectoryEntries("out"),
            (std::vector<std::string>{"entries", "index.html", "results.csv", "style.css", "ubn"}));
  const std::vector<std::string> Stems = {"BX-B_432", "DL-OK1ABC-P_144", "S50AAA-P_144"};
  std::vector<std::string> Reports, Pages;
  for (const std::string& Stem : Stems) {
    Reports.push_back(Stem + ".txt");
    Pages.push_back(Stem + ".html");
  }
  EXPECT_EQ(DirectoryEntries("out/ubn"), Reports);
  EXPECT_EQ(DirectoryEntries("out/entries"), Pages);
  EXPECT_EQ(Progress, (std::vector<std::size_t>{1, 2, 3}));
  // The map of an entry with a locator, drawn with its coasts, inline.
  const std::string Page = ReadFile("out/entries/S50AAA-P_144.html");
  EXPECT_NE(Page.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(Page.find("class=\"coast\""), std::string::npos);
  EXPECT_NE(Page.find("data-call=\"OK1XYZ\""), std::string::npos);
}

TEST_F(ContestOutput, NoCallLeadsOutOfTheFolder) {
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[0].Call = "../../escaped";
  Contest.Entries[1].Call = "/tmp/escaped";
  WriteContestOutput(Contest, "out", {});
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"out"}));
  EXPECT_EQ(DirectoryEntries("out/ubn"),
            (std::vector<std::string>{"BX-B_432.txt", "ESCAPED_144.txt", "TMP-ESCAPED_144.txt"}));
}

TEST_F(ContestOutput, AnEarlierRunIsReplacedAndItsOtherFilesKept) {
  WriteContestOutput(testing::SmallContest(), "out", {});
  test_support::WriteFile("out/ubn/OLD_144.txt", "kept");
  jobs::TContestResult Contest = testing::SmallContest();
  Contest.Entries[0].Points = 1;
  WriteContestOutput(Contest, "out/", {});
  EXPECT_NE(ReadFile("out/results.csv").find("\r\n144,SINGLE,1,S50AAA/P,JN76TO,6,2,4,66.7,2141,1,"), std::string::npos);
  EXPECT_EQ(ReadFile("out/ubn/OLD_144.txt"), "kept");
}

TEST_F(ContestOutput, AFolderThatIsAFileIsNamedInTheError) {
  test_support::WriteFile("out", "a file");
  try {
    WriteContestOutput(testing::SmallContest(), "out", {});
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.FileName(), "out");
    EXPECT_EQ(Error.ErrorCode(), ENOTDIR);
  }
  EXPECT_EQ(ReadFile("out"), "a file");
}

TEST_F(ContestOutput, AFileThatCannotBeWrittenIsNamedAndTheResultsPageIsNotWritten) {
  ASSERT_EQ(::mkdir("out", 0755), 0);
  ASSERT_EQ(::mkdir("out/ubn", 0755), 0);
  ASSERT_EQ(::mkdir("out/ubn/S50AAA-P_144.txt", 0755), 0);  // a folder where the report goes
  try {
    WriteContestOutput(testing::SmallContest(), "out", {});
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.FileName(), "out/ubn/S50AAA-P_144.txt");
  }
  EXPECT_EQ(DirectoryEntries("out/ubn"), std::vector<std::string>{"S50AAA-P_144.txt"});
  // The table and the style came first and are whole; the results page,
  // written last, is not there to link pages that are missing.
  EXPECT_EQ(DirectoryEntries("out"), (std::vector<std::string>{"entries", "results.csv", "style.css", "ubn"}));
}

bool IsRegularFile(const std::string& Path) {
  struct stat Status {};
  return ::lstat(Path.c_str(), &Status) == 0 && S_ISREG(Status.st_mode);
}

// Links planted in the folder under the names the run writes (a shared
// results folder, an unpacked archive): each is replaced by the file, and
// what it points to is left as it was; a dangling link makes no file.
TEST_F(ContestOutput, LinksUnderTheNamesWrittenAreReplacedNeverWrittenThrough) {
  test_support::WriteFile("victim", "mine");
  for (const char* Folder : {"out", "out/ubn", "out/entries"}) ASSERT_EQ(::mkdir(Folder, 0755), 0);
  const std::pair<const char*, const char*> Links[] = {{"../victim", "out/results.csv"},
                                                       {"../victim", "out/index.html"},
                                                       {"../../victim", "out/ubn/S50AAA-P_144.txt"},
                                                       {"../../planted", "out/entries/S50AAA-P_144.html"}};
  for (const auto& [Target, Link] : Links) ASSERT_EQ(::symlink(Target, Link), 0) << Link;
  WriteContestOutput(testing::SmallContest(), "out", {});
  EXPECT_EQ(ReadFile("victim"), "mine");
  EXPECT_EQ(DirectoryEntries(), (std::vector<std::string>{"out", "victim"}));
  for (const auto& [Target, Link] : Links) EXPECT_TRUE(IsRegularFile(Link)) << Link;
  EXPECT_EQ(ReadFile("out/results.csv").rfind("Band,", 0), 0u);
}

class ContestOutputFolderLink : public test_support::TWorkingDirectoryTest,
                                public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Folders, ContestOutputFolderLink, ::testing::Values("ubn", "entries"));

// DIR/ubn or DIR/entries as a link, even to a folder: refused, naming it,
// before any file is written.
TEST_P(ContestOutputFolderLink, IsRefusedNamingIt) {
  ASSERT_EQ(::mkdir("out", 0755), 0);
  ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
  const std::string Link = std::string("out/") + GetParam();
  ASSERT_EQ(::symlink("../elsewhere", Link.c_str()), 0);
  try {
    WriteContestOutput(testing::SmallContest(), "out", {});
    FAIL() << "written";
  } catch (const jobs::TContestError& Error) {
    EXPECT_EQ(std::string(Error.what()), Link + ": is a symbolic link; the result files are written into a folder "
                                                "of their own, never through a link");
  }
  EXPECT_EQ(DirectoryEntries("elsewhere"), std::vector<std::string>{});
}

TEST_F(ContestOutput, AnOutputFolderThatIsADanglingLinkIsNamedWithItsTarget) {
  ASSERT_EQ(::symlink("gone", "out"), 0);
  try {
    WriteContestOutput(testing::SmallContest(), "out", {});
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_STREQ(Error.what(),
                 "Cannot create the folder \"out\": Is a symbolic link to \"gone\", which does not exist");
  }
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"out"});
}

}  // namespace
}  // namespace qadrix::forms
