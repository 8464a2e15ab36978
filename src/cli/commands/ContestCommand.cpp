#include "cli/commands/ContestCommand.h"

#include <new>
#include <ostream>

#include "cli/commands/ContestText.h"
#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "files/FileErrors.h"
#include "jobs/ContestJob.h"
#include "jobs/ContestJson.h"
#include "map/GshhgLines.h"
#include "reports/ContestOutput.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

namespace {

// Writes the result files into Folder, with the pages written so far shown
// on a terminal (the maps take a while for a large contest), and says so.
void WriteResultFiles(const jobs::TContestResult& Result, const std::string& Folder, bool ProgressOnTerminal,
                      std::ostream& Err) {
  const std::string Name = ShownBytes(Folder);
  reports::TContestOutputOptions Output;
  if (ProgressOnTerminal)
    Output.Progress = [&Err, &Name](std::size_t Done, std::size_t Total) {
      Err << "\r" << ProgramName << ": " << Name << ": page " << Done << " of " << Total << std::flush;
      if (Done == Total) Err << "\n";
    };
  reports::WriteContestOutput(Result, Folder, Output);
  Err << ProgramName << ": " << Name << ": results of " << Result.Entries.size()
      << (Result.Entries.size() == 1 ? " entry" : " entries")
      << " written (index.html, results.csv, a UBN report and a page for each)\n";
}

}  // namespace

int RunContestCommand(const TContestCommandOptions& Options, std::ostream& Out, std::ostream& Err) {
  jobs::TContestOptions Job;
  Job.Logs = Options.Logs;
  Job.Checklogs = Options.Checklogs;
  Job.RulesFile = Options.RulesFile;
  Job.ToleranceMinutes = Options.ToleranceMinutes;
  Job.Threads = Options.Threads;
  std::string Failure;
  try {
    const jobs::TContestResult Result = jobs::JudgeContest(Job);
    for (const std::string& Message : Result.Messages) Err << ProgramName << ": " << ShownBytes(Message) << "\n";
    Err << std::flush;
    Out << (Options.Json ? jobs::ContestJsonText(Result) : ContestResultsText(Result)) << std::flush;
    if (Options.OutputFolder) WriteResultFiles(Result, *Options.OutputFolder, Options.ProgressOnTerminal, Err);
    return Result.SomeLogLeftOut ? ExitTrouble : ExitAllGood;
  } catch (const jobs::TContestError& Error) {
    Failure = Error.what();
  } catch (const TInOutError& Error) {
    Failure = Error.what();
  } catch (const map::TGshhgError& Error) {
    Failure = "the coasts of the maps cannot be read (package gmt-gshhg-low): " + std::string(Error.what());
  } catch (const std::bad_alloc&) {
    Failure = "out of memory: the contest's logs are too large for the memory this process may use";
  }
  Err << ProgramName << ": " << ShownBytes(Failure) << "\n";
  return ExitTrouble;
}

}  // namespace qadrix::cli
