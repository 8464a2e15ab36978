// The command lines of `qadrix-cli locator`, `square` and `sun`.
#pragma once

#include "cli/commands/PlaceCommands.h"

namespace CLI {
class App;
}

namespace qadrix::cli {

// Each adds its subcommand to Main; parsing fills Options.
CLI::App& AddLocatorCommand(CLI::App& Main, TLocatorOptions& Options);
CLI::App& AddSquareCommand(CLI::App& Main, TSquareOptions& Options);
CLI::App& AddSunCommand(CLI::App& Main, TSunOptions& Options);

}  // namespace qadrix::cli
