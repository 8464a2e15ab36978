/*
 * Runs the EDI check over the given logs one after another, sending the report to one stream and
 * failures to standard error. Each log is read through a callback that the check job calls, and a
 * corrected log comes back through another. The exit status is the worst one met, so a log that
 * fails does not stop those after it.
 */
#include "cli/commands/EdiCommand.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "files/AtomicFile.h"
#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "cli/commands/StandardStreams.h"
#include "forms/EdiCheckText.h"
#include "jobs/EdiJob.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

namespace {

bool FixesToStandardOutput(const TEdiOptions& Options) { return Options.FixOutput == "-"; }

// Checks one file; writes the corrected log when asked. A corrected log on
// standard output has the report on standard error, so that standard output
// holds the log alone.
int CheckEdiFile(const std::string& FileName, const TEdiOptions& Options, std::ostream& Out, std::ostream& Err) {
  std::ostream& ReportOut = FixesToStandardOutput(Options) ? Err : Out;
  jobs::TChunkedOutput Report([&ReportOut](std::string_view Chunk) {
    ReportOut.write(Chunk.data(), static_cast<std::streamsize>(Chunk.size()));
  });
  // Stays empty when no corrected log is asked for; calling an empty std::function throws, so it
  // has to be tested before a call.
  std::function<void(const std::string&)> Corrected;
  if (FixesToStandardOutput(Options)) {
    Corrected = [&](const std::string& Log) {
      // What the report has already handed to its stream goes out before the log, which keeps the
      // two in order when both streams end in the same place.
      ReportOut << std::flush;
      Out << Log << std::flush;
    };
  } else if (!Options.FixOutput.empty()) {
    Corrected = [&](const std::string& Log) {
      ReportOut << std::flush;
      // The line that says "written" comes after the replacement, so it does not appear if that
      // throws.
      ReplaceFileWhole(Options.FixOutput, Log);
      Err << ProgramName << ": " << ShownBytes(Options.FixOutput) << ": corrected log of "
          << ShownBytes(LogNameOf(FileName)) << " written\n";
    };
  }
  const forms::TEdiForm Form = Options.Json ? forms::TEdiForm::Json : forms::TEdiForm::Report;
  const jobs::TEdiCheckResult Result = forms::WriteEdiCheck(
      Form, {LogNameOf(FileName), Options.Threads}, [&FileName] { return ReadLogOperand(FileName); }, Report, Corrected);
  if (Result.Outcome == jobs::TEdiOutcome::Failed) {
    // The log's name is put in front only when the failure text does not name a file itself, so no
    // name is shown twice.
    Err << ProgramName << ": " << (Result.FailureNamesFile ? "" : ShownBytes(LogNameOf(FileName)) + ": ")
        << ShownBytes(Result.Failure) << "\n";
    Report.Flush();  // the JSON object of the failure
    Out << std::flush;
    return ExitTrouble;
  }
  ReportOut << std::flush;
  return Result.Outcome == jobs::TEdiOutcome::AllAgree ? ExitAllGood : ExitSomeFailed;
}

}  // namespace

int RunEdiCommand(const TEdiOptions& Options, std::ostream& Out, std::ostream& Err) {
  // This test comes before any log is read, because the replacement would otherwise take the place
  // of the user's only original.
  if (!Options.FixOutput.empty() && !FixesToStandardOutput(Options) && Options.Files.size() == 1 &&
      jobs::IsSameFile(Options.FixOutput, Options.Files[0])) {
    Err << ProgramName << ": " << ShownBytes(Options.FixOutput)
        << ": is the log itself; the corrected log is never written over its input\n";
    return ExitTrouble;
  }
  int Status = ExitAllGood;
  // Taking the maximum works because the statuses rise with severity: 0, 1, 2. Logs ending in 1, 2
  // and 0 give 2.
  for (const std::string& FileName : Options.Files) Status = std::max(Status, CheckEdiFile(FileName, Options, Out, Err));
  return Status;
}

}  // namespace qadrix::cli
