#include "jobs/AdifJob.h"

#include <new>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "logs/LogFiles.h"
#include "text/ShownBytes.h"

namespace qadrix::jobs {

TAdifJobResult RunAdifFill(const TAdifJobOptions& Options, const std::function<std::string()>& ReadLog) {
  TAdifJobResult Result;
  const std::string Name = ShownBytes(Options.LogName);
  if (!Options.OutputFile.empty() && IsSameFile(Options.OutputFile, Options.InputFile)) {
    Result.Outcome = TAdifOutcome::OutputIsLog;
    Result.Failure =
        ShownBytes(Options.OutputFile) + ": is the log itself; the filled log is never written over its input";
    return Result;
  }
  try {
    std::string Filled = FilledAdifLog(ReadLog(), Options.Fill, Result.Summary, Options.Threads);
    if (Options.OutputFile.empty()) {
      Result.Log = std::move(Filled);
    } else {
      ReplaceFileWhole(Options.OutputFile, Filled);
    }
    Result.Outcome = Result.Summary.Failed() == 0 ? TAdifOutcome::AllFilled : TAdifOutcome::SomeFailed;
  } catch (const TLogError& Error) {
    Result.Outcome = TAdifOutcome::LogUnusable;
    Result.Failure = Name + ": " + ShownBytes(Error.what());
  } catch (const TInOutError& Error) {
    Result.Outcome = TAdifOutcome::FileTrouble;
    Result.Failure = ShownBytes(Error.what());  // names the file
  } catch (const std::bad_alloc&) {
    Result.Outcome = TAdifOutcome::OutOfMemory;
    Result.Failure = Name + ": " + LogOutOfMemory;
  }
  return Result;
}

}  // namespace qadrix::jobs
