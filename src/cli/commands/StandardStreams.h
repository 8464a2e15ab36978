// The standard streams of qadrix-cli for the log commands: "-" as a file
// name, a report that is never lost without a word, and a log that the
// shell has made standard output as well.
#pragma once

#include <string>
#include <vector>

#include "logs/LogFiles.h"  // LogOutOfMemory

namespace qadrix::cli {

// What "-" as a log's file name stands for in the messages and reports.
inline constexpr const char* StandardInputName = "standard input";

// For each of standard input, output and error that the caller left closed,
// opens /dev/null in its place the wrong way round (standard output for
// reading, ...): no file that the tool opens later takes its number, and
// every use of it fails as on a closed descriptor (EBADF), so output to a
// closed standard output is reported, never written into a log.
void TakeClosedStandardDescriptors();

// The log named FileName, "-" for standard input; see ReadLogFile and
// ReadLogStream (logs/LogFiles.h).
std::string ReadLogOperand(const std::string& FileName);

// The name of the log in messages and reports: FileName, or
// StandardInputName for "-".
std::string LogNameOf(const std::string& FileName);

// The first of FileNames ("-" for standard input) that is the file standard
// output writes to (same device and inode), when standard output is a
// regular file: the shell has emptied it or appends to it (`qadrix-cli adif
// log.adi > log.adi`). Empty when there is none.
std::string LogThatIsStandardOutput(const std::vector<std::string>& FileNames);

}  // namespace qadrix::cli
