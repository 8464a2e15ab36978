// qadrix-cli contest -o DIR run as a process on the example contest: the
// files written, the results still shown, and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "ToolProcess.h"
#include "cli/commands/ContestCommand.h"
#include "support/FileTestSupport.h"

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
  EXPECT_EQ(Run.Err, "qadrix-cli: out: results of 5 entries written (index.html, results.csv, a UBN report and a "
                     "page for each)\n");
  EXPECT_EQ(DirectoryEntries("out"), (std::vector<std::string>{"entries", "index.html", "results.csv", "ubn"}));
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
  Options.ProgressOnTerminal = true;
  std::ostringstream Out, Err;
  EXPECT_EQ(RunContestCommand(Options, Out, Err), 2);
  EXPECT_EQ(Err.str(),
            "\rqadrix-cli: out: page 1 of 5\rqadrix-cli: out: page 2 of 5\rqadrix-cli: out: page 3 of 5\n"
            "qadrix-cli: Cannot replace \"out/entries/SM7ABC_144.html\": Is a directory (error 21)\n");
}

}  // namespace
}  // namespace qadrix::cli
