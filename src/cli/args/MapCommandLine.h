// The command line of `qadrix-cli map`.
#pragma once

#include "cli/commands/MapCommand.h"

namespace CLI {
class App;
}

namespace qadrix::cli {

// Adds the subcommand `map` to Main; parsing fills Options.
CLI::App& AddMapCommand(CLI::App& Main, TMapOptions& Options);

}  // namespace qadrix::cli
