#include "cli/commands/EdiCommand.h"

#include <new>
#include <ostream>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "cli/commands/StandardStreams.h"
#include "logs/EdiCheck.h"
#include "logs/EdiFix.h"
#include "logs/EdiJson.h"
#include "logs/EdiLog.h"
#include "logs/EdiReport.h"
#include "logs/LogFiles.h"
#include "text/ChunkedOutput.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

namespace {

bool FixesToStandardOutput(const TEdiOptions& Options) { return Options.FixOutput == "-"; }

// Checks one file; writes the corrected log when asked. Throws TLogError or
// TInOutError when the file cannot be read or the correction not written.
// A corrected log on standard output has the report on standard error, so
// that standard output holds the log alone.
int CheckEdiFile(const std::string& FileName, const TEdiOptions& Options, std::ostream& Out, std::ostream& Err) {
  const TEdiLog Log = ReadEdiLog(LogNameOf(FileName), ReadLogOperand(FileName));
  const TEdiChecker Checker(Log, Options.Threads);
  std::ostream& ReportOut = FixesToStandardOutput(Options) ? Err : Out;
  TChunkedOutput Report([&ReportOut](std::string_view Chunk) {
    ReportOut.write(Chunk.data(), static_cast<std::streamsize>(Chunk.size()));
  });
  if (Options.Json) {
    WriteEdiJson(Checker, Report);
  } else {
    WriteEdiReport(Checker, Report);
  }
  Report.Flush();
  ReportOut << std::flush;
  if (FixesToStandardOutput(Options)) {
    Out << CorrectedEdiLog(Log, Checker) << std::flush;
  } else if (!Options.FixOutput.empty()) {
    ReplaceFileWhole(Options.FixOutput, CorrectedEdiLog(Log, Checker));
    Err << ProgramName << ": " << ShownBytes(Options.FixOutput) << ": corrected log of " << ShownBytes(LogNameOf(FileName))
        << " written\n";
  }
  return Checker.Check().AllAgree() ? ExitAllGood : ExitSomeFailed;
}

}  // namespace

int RunEdiCommand(const TEdiOptions& Options, std::ostream& Out, std::ostream& Err) {
  if (!Options.FixOutput.empty() && !FixesToStandardOutput(Options) && Options.Files.size() == 1 &&
      IsSameFile(Options.FixOutput, Options.Files[0])) {
    Err << ProgramName << ": " << ShownBytes(Options.FixOutput)
        << ": is the log itself; the corrected log is never written over its input\n";
    return ExitTrouble;
  }
  int Status = ExitAllGood;
  for (const std::string& FileName : Options.Files) {
    std::string Failure;  // as the log routines give it: shown where it is written
    bool NamesFile = false;  // the message of a file routine names the file itself
    try {
      Status = std::max(Status, CheckEdiFile(FileName, Options, Out, Err));
      continue;
    } catch (const TLogError& Error) {
      Failure = Error.what();
    } catch (const TInOutError& Error) {
      Failure = Error.what();
      NamesFile = true;
    } catch (const std::bad_alloc&) {
      Failure = LogOutOfMemory;
    }
    Status = ExitTrouble;
    Err << ProgramName << ": " << (NamesFile ? "" : ShownBytes(LogNameOf(FileName)) + ": ") << ShownBytes(Failure) << "\n";
    if (Options.Json) {
      std::string Object;
      AppendEdiJsonError(LogNameOf(FileName), Failure, Object);
      Out << Object << std::flush;
    }
  }
  return Status;
}

}  // namespace qadrix::cli
