// The standard streams of qadrix-cli for the log commands: "-" as a file
// name, a report that is never lost without a word, and a log that the
// shell has made standard output as well.
#pragma once

#include <string>
#include <vector>

#include "logs/LogFiles.h"

namespace qadrix::cli {

// "-" as a log's name, and the log read whole (logs/LogFiles.h).
using qadrix::LogNameOf;
using qadrix::LogOutOfMemory;
using qadrix::ReadLogOperand;
using qadrix::StandardInputName;

// For each of standard input, output and error that the caller left closed,
// opens /dev/null in its place the wrong way round (standard output for
// reading, ...): no file that the tool opens later takes its number, and
// every use of it fails as on a closed descriptor (EBADF), so output to a
// closed standard output is reported, never written into a log.
void TakeClosedStandardDescriptors();

// The first of FileNames ("-" for standard input) that is the file standard
// output writes to (same device and inode), when standard output is a
// regular file: the shell has emptied it or appends to it (`qadrix-cli adif
// log.adi > log.adi`). Empty when there is none.
std::string LogThatIsStandardOutput(const std::vector<std::string>& FileNames);

}  // namespace qadrix::cli
