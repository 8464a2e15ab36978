// The check of one EDI log (jobs/EdiJob.h) written in the form a face chose:
// the report for people (EdiReport.h) or one JSON object (EdiJson.h).
#pragma once

#include <functional>
#include <string>

#include "jobs/EdiJob.h"
#include "text/ChunkedOutput.h"

namespace qadrix::forms {

enum class TEdiForm {
  Report,  // the lines for people
  Json,    // one JSON object on one line
};

// Runs the check, writes it to Text in Form and flushes it before Corrected
// is handed the corrected log. In the JSON form a failure writes the
// {"File": ..., "Error": ...} object to Text instead, without flushing it:
// the caller tells the failure first. The report form tells a failure
// nowhere but in the result.
jobs::TEdiCheckResult WriteEdiCheck(TEdiForm Form, const jobs::TEdiCheckOptions& Options,
                                    const std::function<std::string()>& ReadLog, TChunkedOutput& Text,
                                    const std::function<void(const std::string&)>& Corrected = {});

}  // namespace qadrix::forms
