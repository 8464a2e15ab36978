// The exit statuses of qadrix-cli, for the pair form and every subcommand.
#pragma once

namespace qadrix::cli {

// Every pair calculated; every claim of a log agrees; every record filled or kept.
inline constexpr int ExitAllGood = 0;
// A pair could not be calculated; a claim differs; a record with locators got no distance.
inline constexpr int ExitSomeFailed = 1;
// A wrong command line, or a file or stream that cannot be read or written.
inline constexpr int ExitTrouble = 2;

}  // namespace qadrix::cli
