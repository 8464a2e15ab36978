#include "cli/commands/AdifCommand.h"

#include <new>
#include <ostream>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "cli/commands/StandardStreams.h"
#include "logs/LogFiles.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

bool WritesStandardOutput(const TAdifOptions& Options) {
  return Options.OutputFile.empty() || Options.OutputFile == "-";
}

int RunAdifCommand(const TAdifOptions& Options, std::ostream& Out, std::ostream& Err) {
  const std::string Name = ShownBytes(LogNameOf(Options.File));
  if (!WritesStandardOutput(Options) && IsSameFile(Options.OutputFile, Options.File)) {
    Err << ProgramName << ": " << ShownBytes(Options.OutputFile)
        << ": is the log itself; the filled log is never written over its input\n";
    return ExitTrouble;
  }
  try {
    TAdifSummary Summary;
    const std::string Filled = FilledAdifLog(ReadLogOperand(Options.File), Options.Fill, Summary, Options.Threads);
    if (WritesStandardOutput(Options)) {
      Out << Filled << std::flush;
    } else {
      ReplaceFileWhole(Options.OutputFile, Filled);
    }
    for (const std::string& Refused : Summary.Refused.Texts())
      Err << ProgramName << ": " << Name << ": " << ShownBytes(Refused) << "\n";
    Err << ProgramName << ": " << Name << ": " << AdifSummaryText(Summary) << "\n";
    return Summary.Failed() == 0 ? ExitAllGood : ExitSomeFailed;
  } catch (const TLogError& Error) {
    Err << ProgramName << ": " << Name << ": " << ShownBytes(Error.what()) << "\n";
  } catch (const TInOutError& Error) {
    Err << ProgramName << ": " << ShownBytes(Error.what()) << "\n";  // names the file
  } catch (const std::bad_alloc&) {
    Err << ProgramName << ": " << Name << ": " << LogOutOfMemory << "\n";
  }
  return ExitTrouble;
}

}  // namespace qadrix::cli
