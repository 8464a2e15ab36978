// The command lines of the subcommands edi and adif, and their help.
#pragma once

#include <iosfwd>
#include <optional>

namespace qadrix::cli {

// When the first argument after the program name is "edi" or "adif", runs
// that subcommand and returns its exit status; otherwise nothing.
std::optional<int> RunSubcommand(int ArgumentCount, const char* const* Arguments, std::ostream& Out,
                                 std::ostream& Err);

}  // namespace qadrix::cli
