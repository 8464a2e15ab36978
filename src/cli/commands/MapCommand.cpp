/*
 * Hands the map options to the map job and turns its outcome, a message or a TMapError, into one
 * report on standard error and an exit status.
 */
#include "cli/commands/MapCommand.h"

#include <ostream>

#include "cli/ProgramName.h"
#include "cli/ExitStatus.h"
#include "text/ShownBytes.h"

namespace qadrix::cli {

int RunMapCommand(const TMapOptions& Options, std::ostream& Err) {
  try {
    const std::string Message = jobs::WriteMap(Options);
    Err << ProgramName << ": " << ShownBytes(Options.Output) << ": " << Message << "\n";
    return ExitAllGood;
  } catch (const jobs::TMapError& Error) {
    Err << ProgramName << ": " << Error.ShownText() << "\n";
  }
  return ExitTrouble;
}

}  // namespace qadrix::cli
