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

struct TEdiRun {
  TEdiCheckResult Result;
  std::string Text;
};

TEdiRun RunEdi(TEdiForm Form, const std::function<std::string()>& ReadLog,
               const std::function<void(const std::string&)>& Corrected = {}) {
  TEdiRun Run;
  TChunkedOutput Out = CollectingOutput(Run.Text);
  Run.Result = RunEdiCheck({"the log", Form, 2}, ReadLog, Out, Corrected);
  Out.Flush();
  return Run;
}

TEST(EdiJobTest, AFailureIsToldAndInJsonWrittenAsAnObject) {
  const TEdiRun NoFile = RunEdi(TEdiForm::Json, [] () -> std::string { throw TInOutError("read", "the log", ENOENT); });
  EXPECT_EQ(NoFile.Result.Outcome, TEdiOutcome::Failed);
  EXPECT_TRUE(NoFile.Result.FailureNamesFile);
  EXPECT_TRUE(NoFile.Text.starts_with("{\"File\":\"the log\",\"Error\":\"Cannot read")) << NoFile.Text;
  EXPECT_TRUE(NoFile.Text.ends_with("\"}\n")) << NoFile.Text;

  const TEdiRun NotEdi = RunEdi(TEdiForm::Report, [] { return std::string("hello\r\n"); });
  EXPECT_EQ(NotEdi.Result.Outcome, TEdiOutcome::Failed);
  EXPECT_FALSE(NotEdi.Result.FailureNamesFile);
  EXPECT_NE(NotEdi.Result.Failure.find("not an EDI log"), std::string::npos);
  EXPECT_EQ(NotEdi.Text, "");  // the report form tells a failure nowhere but in the result
}

TEST(EdiJobTest, TheCorrectedLogComesAfterTheReportAndChecksClean) {
  const auto Read = [] { return ReadLogFile(Fixtures + "/edi/rounded.edi"); };
  std::string Corrected;
  std::size_t ReportBeforeCorrection = 0;
  TEdiRun Run;
  {
    TChunkedOutput Out = CollectingOutput(Run.Text);
    Run.Result = RunEdiCheck({"the log", TEdiForm::Report, 1}, Read, Out, [&](const std::string& Log) {
      ReportBeforeCorrection = Run.Text.size();
      Corrected = Log;
    });
  }
  ASSERT_EQ(Run.Result.Outcome, TEdiOutcome::SomeDiffer);
  EXPECT_GT(ReportBeforeCorrection, 0u);
  EXPECT_EQ(ReportBeforeCorrection, Run.Text.size());
  EXPECT_EQ(RunEdi(TEdiForm::Json, [&Corrected] { return Corrected; }).Result.Outcome, TEdiOutcome::AllAgree);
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
