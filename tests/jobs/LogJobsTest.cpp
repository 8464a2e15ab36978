// The log jobs as every face runs them: what a failure gives, and where the
// texts and the filled or corrected log go.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/FileErrors.h"
#include "jobs/AdifJob.h"
#include "jobs/EarthModelNames.h"
#include "jobs/EdiJob.h"

namespace qadrix::jobs {
namespace {

const std::string Fixtures = QADRIX_LOG_FIXTURES;

TEST(EdiJobTest, AFailureIsToldWithWhatItNames) {
  const auto NoHand = [](const TEdiChecker&) { ADD_FAILURE() << "a check handed"; };
  const TEdiCheckResult NoFile =
      RunEdiCheck({"the log", 2}, [] () -> std::string { throw TInOutError("read", "the log", ENOENT); }, NoHand);
  EXPECT_EQ(NoFile.Outcome, TEdiOutcome::Failed);
  EXPECT_TRUE(NoFile.FailureNamesFile);
  EXPECT_TRUE(NoFile.Failure.starts_with("Cannot read")) << NoFile.Failure;

  const TEdiCheckResult NotEdi = RunEdiCheck({"the log", 2}, [] { return std::string("hello\r\n"); }, NoHand);
  EXPECT_EQ(NotEdi.Outcome, TEdiOutcome::Failed);
  EXPECT_FALSE(NotEdi.FailureNamesFile);
  EXPECT_NE(NotEdi.Failure.find("not an EDI log"), std::string::npos);
}

TEST(EdiJobTest, TheCheckIsHandedBeforeTheCorrectedLog) {
  const auto Read = [] { return ReadLogFile(Fixtures + "/edi/rounded.edi"); };
  std::string Order;
  std::string Corrected;
  const TEdiCheckResult Result = RunEdiCheck(
      {"the log", 1}, Read, [&Order](const TEdiChecker&) { Order += "check "; },
      [&](const std::string& Log) {
        Order += "corrected";
        Corrected = Log;
      });
  ASSERT_EQ(Result.Outcome, TEdiOutcome::SomeDiffer);
  EXPECT_EQ(Order, "check corrected");
  EXPECT_EQ(RunEdiCheck({"the log", 1}, [&Corrected] { return Corrected; }, [](const TEdiChecker&) {}).Outcome,
            TEdiOutcome::AllAgree);
}

TEST(AdifJobTest, FillsAndHandsBackTheLogOrTellsWhy) {
  TAdifJobOptions Options;
  Options.InputFile = Fixtures + "/adif/small.adi";
  Options.LogName = "small.adi";
  const TAdifJobResult Filled = RunAdifFill(Options, [&Options] { return ReadLogFile(Options.InputFile); });
  EXPECT_FALSE(Filled.Stopped());
  EXPECT_NE(Filled.Log.find("<DISTANCE:"), std::string::npos);
  EXPECT_GT(Filled.Summary.Filled, 0);

  Options.OutputFile = Options.InputFile;
  const TAdifJobResult OverItself = RunAdifFill(Options, [] () -> std::string { ADD_FAILURE(); return {}; });
  EXPECT_EQ(OverItself.Outcome, TAdifOutcome::OutputIsLog);
  EXPECT_EQ(OverItself.Failure, Options.InputFile + ": is the log itself; the filled log is never written over its input");

  Options.OutputFile.clear();
  const TAdifJobResult Unusable = RunAdifFill(Options, [] () -> std::string { throw TLogError("line 1: no <EOH>"); });
  EXPECT_EQ(Unusable.Outcome, TAdifOutcome::LogUnusable);
  EXPECT_EQ(Unusable.Failure, "small.adi: line 1: no <EOH>");
}

TEST(AdifJobTest, EveryModelNameIsKnownAndNoOther) {
  for (const TEarthModelName& Each : EarthModelNames) EXPECT_EQ(EarthModelNamed(Each.Name), Each.Model);
  EXPECT_FALSE(EarthModelNamed("WGS84"));
  EXPECT_FALSE(EarthModelNamed(""));
}

}  // namespace
}  // namespace qadrix::jobs
