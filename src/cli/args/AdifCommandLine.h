// The command line of `qadrix-cli adif`.
#pragma once

#include "cli/commands/AdifCommand.h"

namespace CLI {
class App;
}

namespace qadrix::cli {

// Adds the subcommand `adif` to Main; parsing fills Options.
CLI::App& AddAdifCommand(CLI::App& Main, TAdifOptions& Options);

}  // namespace qadrix::cli
