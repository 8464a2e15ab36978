// What the tool writes for one pair, in the chosen form.
#pragma once

#include <string>
#include <string_view>

#include "calc/CalculationRun.h"
#include "forms/OutputForms.h"

namespace qadrix::cli {

// Appends the line (or, for the summary of a pair given as arguments, the
// lines) of a calculated pair, an outcome with a record. The texts and the
// log line take the decimal separator of Summary.
void AppendCalculatedPair(const TPairOutcome& Outcome, forms::TOutputForm Form, bool PairFromArguments,
                          const forms::TSummaryOptions& Summary, std::string& Out);

// Appends the line that stands for an input line that failed:
// "error: line 7: locator B ..." or, in the JSON form, an object with Line
// and Error. The bytes of Failure that the input brought are escaped
// (AppendEscapedText).
void AppendFailedLine(long LineNumber, std::string_view Failure, forms::TOutputForm Form, std::string& Out);

// Appends the line that stands for an input line longer than the cap:
// "error: line 7 is longer than 4096 bytes", or in the JSON form
// {"Line":7,"Error":"the line is longer than 4096 bytes"}.
void AppendOverlongLine(long LineNumber, forms::TOutputForm Form, std::string& Out);

}  // namespace qadrix::cli
