/*
 * Turns the check of one EDI log into a result value: an inner function reads, checks and hands
 * over the texts, and its outer caller sorts what that throws into the failure fields.
 */
#include "jobs/EdiJob.h"

#include <new>

#include "files/FileErrors.h"
#include "logs/EdiFix.h"
#include "logs/EdiLog.h"

namespace qadrix::jobs {

namespace {

TEdiOutcome CheckAndHand(const TEdiCheckOptions& Options, const std::function<std::string()>& ReadLog,
                         const std::function<void(const TEdiChecker&)>& Checked,
                         const std::function<void(const std::string&)>& Corrected) {
  const TEdiLog Log = ReadEdiLog(Options.LogName, ReadLog());
  const TEdiChecker Checker(Log, Options.Threads);
  // Handed over before the correction is made, so a failure in the next step yields Failed
  // although Checked has already run.
  Checked(Checker);
  if (Corrected) Corrected(CorrectedEdiLog(Log, Checker));
  return Checker.Check().AllAgree() ? TEdiOutcome::AllAgree : TEdiOutcome::SomeDiffer;
}

}  // namespace

TEdiCheckResult RunEdiCheck(const TEdiCheckOptions& Options, const std::function<std::string()>& ReadLog,
                            const std::function<void(const TEdiChecker&)>& Checked,
                            const std::function<void(const std::string&)>& Corrected) {
  TEdiCheckResult Result;
  try {
    Result.Outcome = CheckAndHand(Options, ReadLog, Checked, Corrected);
    return Result;
  } catch (const TLogError& Error) {
    // Both flags stay false here, which tells the caller that the text does not name the file.
    Result.Failure = Error.what();
  } catch (const TInOutError& Error) {
    Result.Failure = Error.what();
    Result.FailureNamesFile = true;
  } catch (const std::bad_alloc&) {
    Result.Failure = LogOutOfMemory;
    Result.OutOfMemory = true;
  }
  // Reached only from a handler, since success returns inside the try; exceptions of other types
  // pass through to the caller.
  Result.Outcome = TEdiOutcome::Failed;
  return Result;
}

}  // namespace qadrix::jobs
