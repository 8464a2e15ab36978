// qadrix-cli adif: fills the distance into the records of an ADI log.
#pragma once

#include <iosfwd>
#include <string>

#include "jobs/AdifJob.h"

namespace qadrix::cli {

struct TAdifOptions {
  std::string File;        // the ADI log read; "-": standard input
  std::string OutputFile;  // --output FILE; empty or "-": standard output
  jobs::TAdifFillOptions Fill;
  unsigned Threads = 0;  // 0: one for each processor
};

// Whether the filled log goes to standard output (Out).
bool WritesStandardOutput(const TAdifOptions& Options);

// Writes the filled log to OutputFile (whole or not at all, never over the
// input) or to Out, and a summary to Err. Exit status: 0 when every record
// with locators has a distance, 1 when some could not get one, 2 when the
// log cannot be read or the output file cannot be written. Out throws when
// it cannot be written (TDescriptorStreamBuffer).
int RunAdifCommand(const TAdifOptions& Options, std::ostream& Out, std::ostream& Err);

}  // namespace qadrix::cli
