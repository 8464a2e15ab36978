// The pair form on standard input: one answer a line, calculated on every
// core and written in input order.
#pragma once

#include "cli/pairs/PairOptions.h"

namespace qadrix::cli {

// Reads pairs from Input until its end and writes one line for each line
// read to Output (the form of Options). Lines go in batches to
// Options.Threads threads (0: one for each processor the tool may run on);
// the answers come out in the order of the input all the same. Whenever the
// next read may wait (a person typing, or a program that waits for each
// answer before it sends the next pair), every line read so far is answered
// and written first. Returns ExitAllGood or ExitSomeFailed; throws
// std::system_error when reading or writing fails.
int CalculateInputPairs(const TOptions& Options, int Input, int Output);

}  // namespace qadrix::cli
