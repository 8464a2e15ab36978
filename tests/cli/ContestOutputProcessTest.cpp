// qadrix-cli contest -o DIR run as a process on the example contest: the
// files written, the results still shown, and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "ToolProcess.h"
#include "cli/commands/ContestCommand.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::cli {
namespace {

using qadrix::test_support::DirectoryEntries;
using qadrix::test_support::ReadFile;
using testing::RunTool;
using testing::TToolRun;

class ContestOutputProcess : public qadrix::test_support::TWorkingDirectoryTest {};

TEST_F(ContestOutputProcess, WritesTheFilesBesidesTheResults) {
  const TToolRun Run = RunTool({"contest", "-o", "out", QADRIX_EXAMPLE_CONTEST});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Err;
  EXPECT_NE(Run.Out.find("144 MHz, SINGLE"), std::string::npos);
  EXPECT_EQ(Run.Err, "qadrix-cli: out: results of 5 entries written (index.html, results.csv, style.css, a UBN "
                     "report and a page for each)\n");
  EXPECT_EQ(DirectoryEntries("out"),
            (std::vector<std::string>{"entries", "index.html", "results.csv", "style.css", "ubn"}));
  EXPECT_EQ(DirectoryEntries("out/ubn"),
            (std::vector<std::string>{"DL1GHI_144.txt", "LA9XYZ_144.txt", "OZ1DEF_144.txt", "OZ9SIG-P_144.txt", "SM7ABC_144.txt"}));
  EXPECT_NE(ReadFile("out/ubn/OZ9SIG-P_144.txt").find("Line 17: DL1GHI JO54AJ: busted-locator\n"), std::string::npos);
}

TEST_F(ContestOutputProcess, RefusesJsonAndAFolderThatIsAFile) {
  const TToolRun Both = RunTool({"contest", "--json", "-o", "out", QADRIX_EXAMPLE_CONTEST});
  EXPECT_EQ(Both.ExitStatus, 2);
  EXPECT_EQ(Both.Err.rfind("qadrix-cli: choose only one of --json and --output\n", 0), 0u) << Both.Err;
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{});

  qadrix::test_support::WriteFile("out", "a file");
  const TToolRun OnFile = RunTool({"contest", "-o", "out", QADRIX_EXAMPLE_CONTEST});
  EXPECT_EQ(OnFile.ExitStatus, 2);
  EXPECT_EQ(OnFile.Err, "qadrix-cli: Cannot create the folder \"out\": Not a directory (error 20)\n");
  EXPECT_EQ(ReadFile("out"), "a file");
}

TEST_F(ContestOutputProcess, RefusesToWriteOverALogOfTheContest) {
  const std::string Log = ReadFile(std::string(QADRIX_EXAMPLE_CONTEST) + "/sm7abc.edi");
  for (const std::string Input : {"out/results.csv", "out/ubn/SM7ABC_144.txt", "out/entries/SM7ABC_144.html"}) {
    SCOPED_TRACE(Input);
    std::filesystem::remove_all("out");
    std::filesystem::create_directories(std::filesystem::path(Input).parent_path());
    qadrix::test_support::WriteFile(Input, Log);
    const TToolRun Run = RunTool({"contest", "-o", "out", QADRIX_EXAMPLE_CONTEST "/dl1ghi.edi",
                                  QADRIX_EXAMPLE_CONTEST "/oz1def.edi", QADRIX_EXAMPLE_CONTEST "/oz9sig.edi", Input});
    EXPECT_EQ(Run.ExitStatus, 2);
    EXPECT_EQ(Run.Err, "qadrix-cli: " + Input + ": is a log of the contest; a result file is never written over its "
                       "input\n");
    EXPECT_EQ(ReadFile(Input), Log);
    EXPECT_FALSE(std::filesystem::exists("out/index.html"));
  }
}

// On a terminal the pages are counted on one line; a page that cannot be
// written ends that line before the message.
TEST_F(ContestOutputProcess, AFailedPageEndsTheLineOfProgress) {
  ASSERT_EQ(::mkdir("out", 0755), 0);
  ASSERT_EQ(::mkdir("out/entries", 0755), 0);
  ASSERT_EQ(::mkdir("out/entries/SM7ABC_144.html", 0755), 0);  // a folder where the last page goes
  TContestCommandOptions Options;
  Options.Logs = {QADRIX_EXAMPLE_CONTEST};
  Options.OutputFolder = "out";
  Options.ErrorIsTerminal = true;
  std::ostringstream Out, Err;
  EXPECT_EQ(RunContestCommand(Options, Out, Err), 2);
  EXPECT_EQ(Err.str(),
            "\rqadrix-cli: out: page 1 of 5\rqadrix-cli: out: page 2 of 5\rqadrix-cli: out: page 3 of 5\n"
            "qadrix-cli: Cannot replace \"out/entries/SM7ABC_144.html\": Is a directory (error 21)\n");
}

// The mailed contest written into a folder of the manager's; returns the
// paths of its logs.
std::vector<std::string> WriteMailedContest(const std::string& Folder) {
  std::filesystem::create_directories(Folder);
  std::vector<test::TTestLog> Logs = test::MailedContest();
  return test::WriteTestLogs(Folder, Logs);
}

// Every file under Folder, whole.
std::vector<std::pair<std::string, std::string>> FilesUnder(const std::string& Folder) {
  std::vector<std::pair<std::string, std::string>> Files;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder))
    if (Entry.is_regular_file()) Files.emplace_back(Entry.path().string(), ReadFile(Entry.path().string()));
  return Files;
}

// What a society publishes holds no path or file name of the manager's, nor
// the reader's warnings: not in a page, a report, the CSV or the style.
TEST_F(ContestOutputProcess, NoPublishedFileNamesAFolderOrAFileOfTheLogs) {
  const std::vector<std::string> Logs = WriteMailedContest("inbox-of-the-manager");
  const TToolRun Run = RunTool({"contest", "-o", "out", "inbox-of-the-manager"});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Err;
  ASSERT_NE(Run.Err.find("warning"), std::string::npos) << Run.Err;  // standard error is no terminal: all shown
  std::vector<std::string> Private = {"inbox-of-the-manager", ".edi", "logs__", "warning"};
  for (const std::string& Sender : test::MailedContestSenders()) Private.push_back(Sender);
  const auto Files = FilesUnder("out");
  EXPECT_EQ(Files.size(), 2 + 2 * Logs.size() + 1);  // index.html, results.csv, style.css, two files an entry
  for (const auto& [Name, Content] : Files)
    for (const std::string& Word : Private) EXPECT_EQ(Content.find(Word), std::string::npos) << Name << ": " << Word;
}

// The maps are drawn on every processor; the files are the same as on one.
TEST_F(ContestOutputProcess, TheFilesAreTheSameOnOneThreadAndOnSeveral) {
  std::filesystem::create_directory("logs");
  test::TSyntheticContest Contest = test::GenerateContest({.Stations = 24, .QsosPerStation = 10, .Seed = 5});
  test::WriteTestLogs("logs", Contest.Logs);
  ASSERT_EQ(RunTool({"contest", "--threads", "1", "-o", "one", "logs"}).ExitStatus, 0);
  const TToolRun Several = RunTool({"contest", "--threads", "4", "-o", "four", "logs"});
  ASSERT_EQ(Several.ExitStatus, 0);
  // The coasts' readers on the workers print nothing of their own.
  EXPECT_EQ(Several.Err.find("HDF5"), std::string::npos) << Several.Err;
  EXPECT_NE(Several.Err.find("qadrix-cli: four: results of 24 entries written"), std::string::npos) << Several.Err;
  const auto One = FilesUnder("one");
  const auto Four = FilesUnder("four");
  ASSERT_EQ(One.size(), 3 + 2 * Contest.Logs.size());
  std::map<std::string, std::string> ByName;
  for (const auto& [Name, Content] : Four) ByName[Name.substr(4)] = Content;
  for (const auto& [Name, Content] : One) EXPECT_TRUE(ByName[Name.substr(3)] == Content) << Name;
}

// --notes holds each message as standard error shows it, and each entry's
// log; on a terminal with -o, standard error counts the messages and names
// the notes in their place.
TEST_F(ContestOutputProcess, TheNotesHoldEachWarningAndTheTerminalTheirCount) {
  const std::vector<std::string> Logs = WriteMailedContest("inbox");
  const TToolRun Run = RunTool({"contest", "--notes", "notes.txt", "inbox"});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Err;
  const std::string Notes = ReadFile("notes.txt");
  std::istringstream Lines(Run.Err);
  long Warnings = 0;
  for (std::string Line; std::getline(Lines, Line);) {
    EXPECT_NE(Notes.find(Line + "\n"), std::string::npos) << Line;
    Warnings += Line.find(": warning: ") != std::string::npos;
  }
  EXPECT_EQ(Warnings, 1);
  for (const std::string& Log : Logs) EXPECT_NE(Notes.find(": " + Log + "\n"), std::string::npos) << Log;

  TContestCommandOptions Options;
  Options.Logs = {"inbox"};
  Options.OutputFolder = "out/";
  Options.ErrorIsTerminal = true;
  std::ostringstream Out, Err;
  EXPECT_EQ(RunContestCommand(Options, Out, Err), 0);
  EXPECT_EQ(Err.str().substr(0, Err.str().find('\r')),
            "qadrix-cli: 1 warning about the logs: written to out.notes.txt\n");
  EXPECT_EQ(ReadFile("out.notes.txt"), Notes);
}

// A log of a band that the rules do not list is no broken log: it is told,
// the others are judged, and the run succeeds; a log that cannot be read
// still fails it.
TEST_F(ContestOutputProcess, ALogOfABandTheRulesLeaveOutExitsZero) {
  qadrix::test_support::WriteFile("rules.toml", "[[band]]\nmhz = 144\n");
  std::string Other = ReadFile(std::string(QADRIX_EXAMPLE_CONTEST) + "/sm7abc.edi");
  Other.replace(Other.find("PBand=145 MHz"), 13, "PBand=432 MHz");
  qadrix::test_support::WriteFile("uhf.edi", Other);
  const TToolRun Run = RunTool({"contest", "--rules", "rules.toml", QADRIX_EXAMPLE_CONTEST, "uhf.edi"});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "qadrix-cli: uhf.edi: the 432 MHz band is not one of the contest's; the log is left out\n");
  qadrix::test_support::WriteFile("broken.edi", "not a log\n");
  EXPECT_EQ(RunTool({"contest", "--rules", "rules.toml", QADRIX_EXAMPLE_CONTEST, "uhf.edi", "broken.edi"}).ExitStatus,
            2);
}

}  // namespace
}  // namespace qadrix::cli
