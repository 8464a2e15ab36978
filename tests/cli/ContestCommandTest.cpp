// qadrix-cli contest as a process: the text results, the JSON's keys, the
// exit statuses, the rules file's refusal, repeated --checklog, and running
// out of memory.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands/ContestCommand.h"
#include "cli/ToolProcess.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"
#include "work/ThreadHeaps.h"

namespace qadrix::cli {
namespace {

using testing::RunTool;
using testing::TScratchFolder;

// S50AAA and OE3XYZ worked each other; S50AAA also worked 9A1ZZZ, who sent no log.
std::vector<test::TTestLog> PairOfLogs() {
  test::TTestLog A{.File = "a.edi", .Call = "S50AAA", .Locator = "JN76TO"};
  A.Qsos.push_back({.Call = "OE3XYZ", .SentSerial = "001", .ReceivedSerial = "011", .Locator = "JN88NC"});
  A.Qsos.push_back({.Call = "9A1ZZZ", .SentSerial = "002", .ReceivedSerial = "005", .Locator = "JN75XX"});
  test::TTestLog W{.File = "w.edi", .Call = "OE3XYZ", .Locator = "JN88NC", .Section = "MULTI"};
  W.Qsos.push_back({.Call = "S50AAA", .SentSerial = "011", .ReceivedSerial = "001", .Locator = "JN76TO"});
  return {A, W};
}

class ContestCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::TTestLog> Logs = PairOfLogs();
    Paths = test::WriteTestLogs((Folder / "").string(), Logs);
  }
  TScratchFolder Folder;
  std::vector<std::string> Paths;
};

TEST_F(ContestCommandTest, TextResultsPerBandAndSectionThenEveryVerdictCounted) {
  const auto Run = RunTool({"contest", Paths[0], Paths[1]});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Err;
  EXPECT_NE(Run.Out.find("144 MHz, MULTI\n"), std::string::npos) << Run.Out;
  EXPECT_NE(Run.Out.find("144 MHz, SINGLE\n"), std::string::npos);
  EXPECT_NE(Run.Out.find("Rank  Call          Locator   QSOs  Valid  Lost  Lost%   Claimed    Points  Best DX\n"),
            std::string::npos);
  EXPECT_NE(Run.Out.find("   1  S50AAA        JN76TO       2      2     0    0.0       200       277  OE3XYZ JN88NC "
                         "202 km\n"),
            std::string::npos)
      << Run.Out;
  for (const char* Count : {"  confirmed               2\n", "  unverified              1\n", "  not-in-log              0\n",
                            "  unique                  0\n"})
    EXPECT_NE(Run.Out.find(Count), std::string::npos) << Count << Run.Out;
}

TEST_F(ContestCommandTest, JsonHoldsTheKeysOfEveryEntryAndQso) {
  const auto Run = RunTool({"contest", "--json", Paths[0], Paths[1]});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Err;
  const nlohmann::json Json = nlohmann::json::parse(Run.Out);
  ASSERT_EQ(Json.size(), 2u);
  EXPECT_EQ(Json["Messages"], nlohmann::json::array());
  ASSERT_EQ(Json["Entries"].size(), 2u);
  const nlohmann::json& Entry = Json["Entries"][1];
  std::vector<std::string> Keys;
  for (const auto& [Key, Value] : Entry.items()) Keys.push_back(Key);
  std::sort(Keys.begin(), Keys.end());
  EXPECT_EQ(Keys, (std::vector<std::string>{"Band", "BestDx", "Call", "CheckLog", "CheckLogReason", "ClaimedPoints",
                                            "ClaimedQsos", "File", "Locator", "LostQsos", "Points", "Qsos", "Rank",
                                            "Section", "ValidQsos"}));
  EXPECT_EQ(Entry["Rank"], 1);
  EXPECT_EQ(Entry["CheckLog"], false);
  EXPECT_EQ(Entry["CheckLogReason"], "");
  EXPECT_EQ(Entry["LostQsos"].get<long>(), Entry["ClaimedQsos"].get<long>() - Entry["ValidQsos"].get<long>());
  EXPECT_EQ(Entry["BestDx"].size(), 3u);
  EXPECT_EQ(Entry["File"], Paths[0]);
  EXPECT_EQ(Entry["Band"], 144);
  ASSERT_EQ(Entry["Qsos"].size(), 2u);
  const nlohmann::json& Qso = Entry["Qsos"][0];
  EXPECT_EQ(Qso.size(), 5u);
  EXPECT_EQ(Qso["Line"], 9);  // the first record's line, as `edi --json` counts
  EXPECT_EQ(Qso["Call"], "OE3XYZ");
  EXPECT_EQ(Qso["Verdict"], "confirmed");
  EXPECT_GT(Qso["Points"].get<long>(), 0);
  EXPECT_EQ(Qso["Reason"].get<std::string>().rfind("OE3XYZ's log holds it on line ", 0), 0u) << Qso["Reason"];
}

TEST_F(ContestCommandTest, ALogLeftOutGivesExitStatus2AndTheOthersAreJudged) {
  test_support::WriteFile((Folder / "bad.edi").string(), "[REG1TEST;1]\nPCall=X\n");
  const auto Run = RunTool({"contest", Paths[0], Paths[1], (Folder / "bad.edi").string()});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_NE(Run.Err.find("bad.edi"), std::string::npos) << Run.Err;
  EXPECT_NE(Run.Out.find("S50AAA"), std::string::npos);

  // The JSON holds the message as standard error shows it after the program's name.
  const auto Json = RunTool({"contest", "--json", Paths[0], Paths[1], (Folder / "bad.edi").string()});
  EXPECT_EQ(Json.ExitStatus, 2);
  const nlohmann::json Messages = nlohmann::json::parse(Json.Out)["Messages"];
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Json.Err, "qadrix-cli: " + Messages[0].get<std::string>() + "\n");
  EXPECT_EQ(Messages[0].get<std::string>().rfind((Folder / "bad.edi").string() + ": ", 0), 0u) << Messages[0];
}

TEST_F(ContestCommandTest, AWrongRulesFileIsRefusedWithItsLineAndKey) {
  const std::string Rules = (Folder / "rules.toml").string();
  test_support::WriteFile(Rules, "name = \"x\"\n\nbands = 3\n");
  const auto Run = RunTool({"contest", "--rules", Rules, Paths[0], Paths[1]});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_EQ(Run.Err, "qadrix-cli: " + Rules + ": line 3: key 'bands' is unknown\n");
  EXPECT_EQ(Run.Out, "");
}

// The rules' names are the manager's UTF-8: shown as written, on the
// terminal and in the JSON.
TEST_F(ContestCommandTest, TheRulesNamesAreShownAsWritten) {
  const std::string Rules = (Folder / "rules.toml").string();
  test_support::WriteFile(Rules, "name = \"\u00D6sterreich-Aktivit\u00E4t 2026\"\n"
                                 "[[section]]\nname = \"Einmann (\u00DCbung)\"\npsect = \"SINGLE\"\n");
  const auto Run = RunTool({"contest", "--rules", Rules, Paths[0], Paths[1]});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Err;
  EXPECT_EQ(Run.Out.rfind("\xC3\x96sterreich-Aktivit\xC3\xA4t 2026\n", 0), 0u) << Run.Out;
  EXPECT_NE(Run.Out.find("\n144 MHz, Einmann (\xC3\x9C" "bung)\n"), std::string::npos) << Run.Out;
  const auto Json = RunTool({"contest", "--json", "--rules", Rules, Paths[0], Paths[1]});
  ASSERT_EQ(Json.ExitStatus, 0) << Json.Err;
  EXPECT_EQ(nlohmann::json::parse(Json.Out)["Entries"][0]["Section"], std::string("Einmann (\xC3\x9C" "bung)"));
}

// When no log can be judged, each log's reason comes first.
TEST_F(ContestCommandTest, NoLogToJudgeShowsEachLogsReasonFirst) {
  const std::string Missing = (Folder / "missing.edi").string();
  const std::string Empty = (Folder / "empty.edi").string();
  test_support::WriteFile(Empty, "");
  const auto Run = RunTool({"contest", Missing, Empty});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_EQ(Run.Out, "");
  std::vector<std::string> Lines;
  std::istringstream Err(Run.Err);
  for (std::string Line; std::getline(Err, Line);) Lines.push_back(Line);
  ASSERT_EQ(Lines.size(), 3u) << Run.Err;
  EXPECT_EQ(Lines[0].rfind("qadrix-cli: Cannot read \"" + Missing + "\"", 0), 0u) << Lines[0];
  EXPECT_EQ(Lines[1].rfind("qadrix-cli: " + Empty + ": ", 0), 0u) << Lines[1];
  EXPECT_EQ(Lines[2], "qadrix-cli: no log could be judged: each one given was left out");
}

// "-o -" names no folder: refused before any judging, no folder "-" made.
TEST_F(ContestCommandTest, OutputToStandardOutputIsRefused) {
  const auto Run = RunTool({"contest", "-o", "-", Paths[0], Paths[1]});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_EQ(Run.Err, "qadrix-cli: -o -: the result files go into a folder, not to standard output; name a folder "
                     "(./- for one named -)\n");
  EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST_F(ContestCommandTest, EachChecklogTakesOneFile) {
  const auto Run = RunTool({"contest", "--json", "--checklog", Paths[1], Paths[0]});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Err;
  const nlohmann::json Json = nlohmann::json::parse(Run.Out);
  ASSERT_EQ(Json["Entries"].size(), 2u);  // the check log judged, without rank
  EXPECT_EQ(Json["Entries"][0]["Qsos"][0]["Verdict"], "confirmed");
  EXPECT_EQ(Json["Entries"][1]["Rank"], nullptr);
}

TEST_F(ContestCommandTest, WrongCommandLinesAreRefused) {
  for (const std::vector<std::string>& Arguments : std::vector<std::vector<std::string>>{
           {"contest"}, {"contest", "--tolerance", "-1", Paths[0]}, {"contest", "--tolerance", "x", Paths[0]},
           {"contest", "--threads", "0", Paths[0]}}) {
    const auto Run = RunTool(Arguments);
    EXPECT_EQ(Run.ExitStatus, 2) << Arguments.back();
    EXPECT_NE(Run.Err.find("--help"), std::string::npos) << Run.Err;
  }
}

// Under a limit of the address space that ends the run anywhere, every run
// ends whole or says "out of memory" with exit status 2.
TEST_F(ContestCommandTest, RunningOutOfMemoryIsExitStatus2WithAMessage) {
  std::vector<test::TTestLog> Logs = test::GenerateContest({.Stations = 100, .QsosPerStation = 40}).Logs;
  TContestCommandOptions Options;
  Options.Logs = test::WriteTestLogs((Folder / "").string(), Logs);
  Options.Threads = 2;
  for (rlim_t KiB = 256; KiB <= 8192; KiB += 512) {
    SCOPED_TRACE(KiB);
    const auto Outcome = test_support::RunInChildProcess([&] {
      std::ofstream Out("/dev/null");
      std::ostringstream Err;
      if (!test_support::LimitAddressSpaceToKiBMore(KiB)) return;
      const int Status = RunContestCommand(Options, Out, Err);
      const bool Refused = Status == 2 && Err.str().find("out of memory") != std::string::npos;
      if (Status != 0 && !Refused) throw std::runtime_error("exit status " + std::to_string(Status) + ": " + Err.str());
    });
    EXPECT_EQ(Outcome.Code, test_support::StepSucceeded) << Outcome.Message;
  }
}

}  // namespace
}  // namespace qadrix::cli
