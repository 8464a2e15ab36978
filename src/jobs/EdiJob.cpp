#include "jobs/EdiJob.h"

#include <new>

#include "files/FileErrors.h"
#include "logs/EdiCheck.h"
#include "logs/EdiFix.h"
#include "logs/EdiLog.h"
#include "logs/EdiReport.h"

namespace qadrix::jobs {

namespace {

TEdiOutcome CheckAndWrite(const TEdiCheckOptions& Options, const std::function<std::string()>& ReadLog,
                          TChunkedOutput& Text, const std::function<void(const std::string&)>& Corrected) {
  const TEdiLog Log = ReadEdiLog(Options.LogName, ReadLog());
  const TEdiChecker Checker(Log, Options.Threads);
  if (Options.Form == TEdiForm::Json) {
    WriteEdiJson(Checker, Text);
  } else {
    WriteEdiReport(Checker, Text);
  }
  Text.Flush();
  if (Corrected) Corrected(CorrectedEdiLog(Log, Checker));
  return Checker.Check().AllAgree() ? TEdiOutcome::AllAgree : TEdiOutcome::SomeDiffer;
}

}  // namespace

TEdiCheckResult RunEdiCheck(const TEdiCheckOptions& Options, const std::function<std::string()>& ReadLog,
                            TChunkedOutput& Text, const std::function<void(const std::string&)>& Corrected) {
  TEdiCheckResult Result;
  try {
    Result.Outcome = CheckAndWrite(Options, ReadLog, Text, Corrected);
    return Result;
  } catch (const TLogError& Error) {
    Result.Failure = Error.what();
  } catch (const TInOutError& Error) {
    Result.Failure = Error.what();
    Result.FailureNamesFile = true;
  } catch (const std::bad_alloc&) {
    Result.Failure = LogOutOfMemory;
    Result.OutOfMemory = true;
  }
  Result.Outcome = TEdiOutcome::Failed;
  if (Options.Form == TEdiForm::Json) {
    std::string Object;
    AppendEdiJsonError(Options.LogName, Result.Failure, Object);
    Text += Object;
  }
  return Result;
}

}  // namespace qadrix::jobs
