// Synthetic contests with errors planted of every verdict, judged and written
// out: every QSO's verdict in the entry pages, and every lost one in the UBN
// reports, is the one that the contest's JSON gives.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "jobs/ContestJob.h"
#include "forms/ContestJson.h"
#include "forms/ContestOutput.h"
#include "forms/EntryFileNames.h"
#include "support/FileTestSupport.h"
#include "support/SyntheticContest.h"

namespace qadrix::forms {
namespace {

using test_support::ReadFile;

class ReportsMatchJudging : public test_support::TWorkingDirectoryTest, public ::testing::WithParamInterface<bool> {};

// Line -> verdict of each match of Pattern (line and verdict captured) in Text.
std::map<long, std::string> VerdictsIn(const std::string& Text, const std::regex& Pattern) {
  std::map<long, std::string> Verdicts;
  for (auto Match = std::sregex_iterator(Text.begin(), Text.end(), Pattern); Match != std::sregex_iterator(); ++Match)
    Verdicts[std::stol((*Match)[1])] = (*Match)[2];
  return Verdicts;
}

TEST_P(ReportsMatchJudging, EveryVerdictIsTheJsons) {
  test::TSyntheticContestOptions Generated;
  Generated.Stations = 16;  // each pair of stations works once: at most 15 QSOs a station
  Generated.QsosPerStation = 6;
  Generated.PlantEvery = 2;
  Generated.NationalRules = GetParam();
  test::TSyntheticContest Contest = test::GenerateContest(Generated);
  jobs::TContestOptions Options;
  Options.Logs = test::WriteTestLogs(".", Contest.Logs);
  if (!Contest.RulesText.empty()) {
    test_support::WriteFile("rules.toml", Contest.RulesText);
    Options.RulesFile = "rules.toml";
  }
  const jobs::TContestResult Result = jobs::JudgeContest(Options);
  WriteContestOutput(Result, "out", {});

  const nlohmann::json Json = nlohmann::json::parse(ContestJsonText(Result));
  const std::vector<std::string> Stems = EntryFileStems(Result.Entries);
  const std::regex PageRow("data-line=\"(\\d+)\" data-verdict=\"([a-z-]+)\"");
  const std::regex LostLine("\nLine (\\d+): [^\n]*: ([a-z-]+)\n");
  std::set<std::string> VerdictsSeen;
  ASSERT_EQ(Json["Entries"].size(), Stems.size());
  for (std::size_t Index = 0; Index < Stems.size(); ++Index) {
    std::map<long, std::string> Expected, ExpectedLost;
    for (const nlohmann::json& Qso : Json["Entries"][Index]["Qsos"]) {
      const std::string Verdict = Qso["Verdict"];
      Expected[Qso["Line"].get<long>()] = Verdict;
      if (Verdict != "confirmed" && Verdict != "unverified") ExpectedLost[Qso["Line"].get<long>()] = Verdict;
      VerdictsSeen.insert(Verdict);
    }
    EXPECT_EQ(VerdictsIn(ReadFile("out/entries/" + Stems[Index] + ".html"), PageRow), Expected) << Stems[Index];
    EXPECT_EQ(VerdictsIn(ReadFile("out/ubn/" + Stems[Index] + ".txt"), LostLine), ExpectedLost) << Stems[Index];
  }
  // The planted errors reach the pages: more than the kept verdicts are compared.
  EXPECT_GE(VerdictsSeen.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndNationalRules, ReportsMatchJudging, ::testing::Bool());

}  // namespace
}  // namespace qadrix::forms
