// Exit statuses of the subcommands edi and adif.
#pragma once

namespace qadrix::cli {

inline constexpr int ExitAllAgree = 0;    // every claim agrees; every record filled or kept
inline constexpr int ExitSomeDiffer = 1;  // a claim differs; a record with locators got no distance
inline constexpr int ExitTrouble = 2;     // a file cannot be read or written, or the command line is wrong

}  // namespace qadrix::cli
