/*
 * Turns the parsed options into a fill job, runs it and reports the outcome, with messages going
 * to Err so that a filled log on Out stays free of them.
 */
#include "cli/commands/AdifCommand.h"

#include <ostream>

#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "cli/commands/StandardStreams.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

bool WritesStandardOutput(const TAdifOptions& Options) {
  return Options.OutputFile.empty() || Options.OutputFile == "-";
}

int RunAdifCommand(const TAdifOptions& Options, std::ostream& Out, std::ostream& Err) {
  jobs::TAdifJobOptions Job;
  Job.InputFile = Options.File;
  Job.LogName = LogNameOf(Options.File);
  // '-' is turned into an empty name here so that the job is not given it as a file name; the log
  // then comes back in Result.Log.
  Job.OutputFile = WritesStandardOutput(Options) ? std::string() : Options.OutputFile;
  Job.Fill = Options.Fill;
  Job.Threads = Options.Threads;
  const jobs::TAdifJobResult Result = jobs::RunAdifFill(Job, [&Options] { return ReadLogOperand(Options.File); });
  if (Result.Stopped()) {
    Err << ProgramName << ": " << Result.Failure << "\n";
    return ExitTrouble;
  }
  // Written and flushed before the summary: Out throws when it cannot be written, so no summary
  // then claims a filled log.
  if (WritesStandardOutput(Options)) Out << Result.Log << std::flush;
  const std::string Name = ShownBytes(Job.LogName);
  for (const std::string& Refused : Result.Summary.Refused.Texts())
    Err << ProgramName << ": " << Name << ": " << ShownBytes(Refused) << "\n";
  Err << ProgramName << ": " << Name << ": " << jobs::AdifSummaryText(Result.Summary) << "\n";
  return Result.Outcome == jobs::TAdifOutcome::AllFilled ? ExitAllGood : ExitSomeFailed;
}

}  // namespace qadrix::cli
