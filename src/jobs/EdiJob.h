// The check of one EDI log against the contest rule (logs/EdiCheck.h), handed
// to the form a face chose (forms/EdiCheckText.h), and its corrected log on
// request. The command line's edi, the Python module's check_edi and any
// other face run it and only choose the form and where the texts go.
#pragma once

#include <functional>
#include <string>

#include "logs/EdiCheck.h"
#include "logs/LogFiles.h"
#include "text/ChunkedOutput.h"

namespace qadrix::jobs {

using qadrix::CollectingOutput;
using qadrix::IsSameFile;
using qadrix::LogOutOfMemory;
using qadrix::ReadLogFile;
using qadrix::ReadLogStream;
using qadrix::TChunkedOutput;
using qadrix::TLogError;

using qadrix::TEdiChecker;

struct TEdiCheckOptions {
  std::string LogName;  // names the log in the report, the JSON object and a failure
  unsigned Threads = 1;  // 0: one for each processor; the texts are the same on any number
};

enum class TEdiOutcome {
  AllAgree,    // every claim agrees with the rule
  SomeDiffer,  // a claim differs, or cannot be checked (a PWWLo of 4 characters)
  Failed,      // the log could not be read or checked, or its correction not written
};

struct TEdiCheckResult {
  TEdiOutcome Outcome = TEdiOutcome::AllAgree;
  // For Failed: why, as the log and file routines give it, the log's bytes
  // as they are (ShownBytes shows them).
  std::string Failure;
  bool FailureNamesFile = false;  // Failure names the file itself (a file routine's text)
  bool OutOfMemory = false;       // Failure is LogOutOfMemory
};

// Reads the log with ReadLog (which throws TLogError or TInOutError when it
// cannot), hands the check to Checked, then the corrected log (logs/EdiFix.h)
// to Corrected when one is given. No TLogError, TInOutError or std::bad_alloc
// leaves; Corrected may throw TInOutError.
TEdiCheckResult RunEdiCheck(const TEdiCheckOptions& Options, const std::function<std::string()>& ReadLog,
                            const std::function<void(const TEdiChecker&)>& Checked,
                            const std::function<void(const std::string&)>& Corrected = {});

}  // namespace qadrix::jobs
