// The check of an EDI log as a person reads it in a terminal: the QSOs whose
// claim differs from the rule or whose locator is not a locator, then the
// summary and the warnings. UTF-8; bytes of the log outside printable ASCII
// are shown as \xHH, and a long field by its start and its length.
#pragma once

#include "text/ChunkedOutput.h"
#include "logs/EdiCheck.h"

namespace qadrix::forms {

void WriteEdiReport(const TEdiChecker& Checker, TChunkedOutput& Out);

}  // namespace qadrix::forms
