// The command line of `qadrix-cli contest`.
#pragma once

#include "cli/commands/ContestCommand.h"

namespace CLI {
class App;
}

namespace qadrix::cli {

// Adds the subcommand `contest` to Main; parsing fills Options.
CLI::App& AddContestCommand(CLI::App& Main, TContestCommandOptions& Options);

}  // namespace qadrix::cli
