/*
 * Hands the check job a callback that writes the finished check in the chosen form, and adds the
 * JSON error object when the job comes back as failed.
 */
#include "forms/EdiCheckText.h"

#include "forms/EdiJson.h"
#include "forms/EdiReport.h"

namespace qadrix::forms {

jobs::TEdiCheckResult WriteEdiCheck(TEdiForm Form, const jobs::TEdiCheckOptions& Options,
                                    const std::function<std::string()>& ReadLog, TChunkedOutput& Text,
                                    const std::function<void(const std::string&)>& Corrected) {
  const auto Write = [Form, &Text](const TEdiChecker& Checker) {
    if (Form == TEdiForm::Json) {
      WriteEdiJson(Checker, Text);
    } else {
      WriteEdiReport(Checker, Text);
    }
    Text.Flush();
  };
  const jobs::TEdiCheckResult Result = jobs::RunEdiCheck(Options, ReadLog, Write, Corrected);
  // Result goes back unchanged in both forms, so the caller can still read Outcome and Failure
  // after the object is written.
  if (Result.Outcome == jobs::TEdiOutcome::Failed && Form == TEdiForm::Json) {
    std::string Object;
    AppendEdiJsonError(Options.LogName, Result.Failure, Object);
    Text += Object;
  }
  return Result;
}

}  // namespace qadrix::forms
