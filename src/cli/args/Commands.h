// The subcommands of qadrix-cli, each added to Main by one function;
// parsing fills its Options.
#pragma once

#include "cli/commands/AdifCommand.h"
#include "cli/commands/ContestCommand.h"
#include "cli/commands/EdiCommand.h"
#include "cli/commands/EntryCommand.h"
#include "cli/commands/MapCommand.h"
#include "cli/commands/PlaceCommands.h"

namespace CLI {
// Each function binds its Options by reference, so they must outlive the parse. The returned
// CLI::App belongs to Main; ParseCommandLine keeps its address and asks it after the parse whether
// that command was read. The forward declaration is enough because CLI::App is only passed by
// reference here.
class App;
}

namespace qadrix::cli {

CLI::App& AddEdiCommand(CLI::App& Main, TEdiOptions& Options);
CLI::App& AddContestCommand(CLI::App& Main, TContestCommandOptions& Options);
CLI::App& AddAdifCommand(CLI::App& Main, TAdifOptions& Options);
CLI::App& AddEntryCommand(CLI::App& Main, TEntryCommandOptions& Options);
CLI::App& AddMapCommand(CLI::App& Main, TMapOptions& Options);
CLI::App& AddLocatorCommand(CLI::App& Main, TLocatorOptions& Options);
CLI::App& AddSquareCommand(CLI::App& Main, TSquareOptions& Options);
CLI::App& AddSunCommand(CLI::App& Main, TSunOptions& Options);

}  // namespace qadrix::cli
