/*
 * Runs the entry job and writes its entries to the output folder, reporting everything on standard
 * error. A refusal ends the command before anything is written; otherwise warnings and notes come
 * first, then the files, then a line for each file. Input and output errors and lack of memory
 * from either step end in the trouble status.
 */
#include "cli/commands/EntryCommand.h"

#include <new>
#include <ostream>

#include "cli/ExitStatus.h"
#include "cli/ProgramName.h"
#include "files/FileErrors.h"
#include "forms/EdiEntry.h"
#include "logs/LogFiles.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

namespace {

// "DL-S50AAA-P_144.edi: 145 MHz, 12 QSO records, 11 QSOs score 3456 points"
std::string WrittenLine(const std::string& Path, const jobs::TEntry& Entry) {
  const jobs::TEntryClaims& Claims = Entry.Claims;
  // Each noun follows its own count: one record that does not score gives "1 QSO record, 0 QSOs
  // score 0 points".
  return Path + ": " + std::to_string(Entry.Qsos.size()) + (Entry.Qsos.size() == 1 ? " QSO record, " : " QSO records, ") +
         std::to_string(Claims.ScoringQsos) + (Claims.ScoringQsos == 1 ? " QSO scores " : " QSOs score ") +
         std::to_string(Claims.Score) + " points";
}

}  // namespace

int RunEntryCommand(const TEntryCommandOptions& Options, std::ostream& Err) {
  try {
    const jobs::TEntryResult Result = jobs::MakeEntries(Options.Entry);
    if (Result.Outcome == jobs::TEntryOutcome::Refused) {
      Err << ProgramName << ": " << ShownBytes(Result.Failure) << "\n";
      return ExitTrouble;
    }
    // Warnings and notes go out before the files are written, so the user has them even if the
    // writing throws.
    for (const std::string& Warning : Result.Warnings) Err << ProgramName << ": " << ShownBytes(Warning) << "\n";
    for (const std::string& Note : Result.Notes) Err << ProgramName << ": " << Note << "\n";
    const std::vector<std::string> Paths = forms::WriteEdiEntries(Result.Entries, Options.OutputFolder);
    // Pairs each path with the entry at the same index, so WriteEdiEntries must return one path
    // for each entry, in the order of the entries.
    for (std::size_t Index = 0; Index < Paths.size(); ++Index)
      Err << ProgramName << ": " << ShownBytes(WrittenLine(Paths[Index], Result.Entries[Index])) << "\n";
    return Result.Outcome == jobs::TEntryOutcome::AllScore ? ExitAllGood : ExitSomeFailed;
  } catch (const TInOutError& Error) {
    Err << ProgramName << ": " << ShownBytes(Error.what()) << "\n";
  } catch (const std::bad_alloc&) {
    Err << ProgramName << ": " << LogOutOfMemory << "\n";
  }
  return ExitTrouble;
}

}  // namespace qadrix::cli
