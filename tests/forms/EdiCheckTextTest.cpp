// The EDI check written in the form a face chose: a failure in each form,
// and the text written whole before the corrected log.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/FileErrors.h"
#include "forms/EdiCheckText.h"

namespace qadrix::forms {
namespace {

const std::string Fixtures = QADRIX_LOG_FIXTURES;

struct TEdiRun {
  jobs::TEdiCheckResult Result;
  std::string Text;
};

TEdiRun RunEdi(TEdiForm Form, const std::function<std::string()>& ReadLog) {
  TEdiRun Run;
  TChunkedOutput Out = CollectingOutput(Run.Text);
  Run.Result = WriteEdiCheck(Form, {"the log", 2}, ReadLog, Out);
  Out.Flush();
  return Run;
}

TEST(EdiCheckTextTest, AFailureIsWrittenAsAnObjectInJsonAlone) {
  const TEdiRun NoFile = RunEdi(TEdiForm::Json, [] () -> std::string { throw TInOutError("read", "the log", ENOENT); });
  EXPECT_EQ(NoFile.Result.Outcome, jobs::TEdiOutcome::Failed);
  EXPECT_TRUE(NoFile.Text.starts_with("{\"File\":\"the log\",\"Error\":\"Cannot read")) << NoFile.Text;
  EXPECT_TRUE(NoFile.Text.ends_with("\"}\n")) << NoFile.Text;

  const TEdiRun NotEdi = RunEdi(TEdiForm::Report, [] { return std::string("hello\r\n"); });
  EXPECT_EQ(NotEdi.Result.Outcome, jobs::TEdiOutcome::Failed);
  EXPECT_EQ(NotEdi.Text, "");  // the report form tells a failure nowhere but in the result
}

TEST(EdiCheckTextTest, TheCorrectedLogComesAfterTheReportAndChecksClean) {
  const auto Read = [] { return jobs::ReadLogFile(Fixtures + "/edi/rounded.edi"); };
  std::string Corrected;
  std::size_t ReportBeforeCorrection = 0;
  TEdiRun Run;
  {
    TChunkedOutput Out = CollectingOutput(Run.Text);
    Run.Result = WriteEdiCheck(TEdiForm::Report, {"the log", 1}, Read, Out, [&](const std::string& Log) {
      ReportBeforeCorrection = Run.Text.size();
      Corrected = Log;
    });
  }
  ASSERT_EQ(Run.Result.Outcome, jobs::TEdiOutcome::SomeDiffer);
  EXPECT_GT(ReportBeforeCorrection, 0u);
  EXPECT_EQ(ReportBeforeCorrection, Run.Text.size());
  EXPECT_EQ(RunEdi(TEdiForm::Json, [&Corrected] { return Corrected; }).Result.Outcome, jobs::TEdiOutcome::AllAgree);
}

}  // namespace
}  // namespace qadrix::forms
