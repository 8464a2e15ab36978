// The command line of `qadrix-cli edi`.
#pragma once

#include "cli/commands/EdiCommand.h"

namespace CLI {
class App;
}

namespace qadrix::cli {

// Adds the subcommand `edi` to Main; parsing fills Options.
CLI::App& AddEdiCommand(CLI::App& Main, TEdiOptions& Options);

}  // namespace qadrix::cli
