// Reading a log file whole, and writing a corrected or filled log whole or
// not at all, never over the log it was made from.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qadrix::cli {

// No contest log comes near this; the cap keeps memory bounded when a
// device such as /dev/zero or an endless pipe is named as a log.
inline constexpr std::size_t LargestLogBytes = std::size_t{256} << 20;

// A log that cannot be used as it is, with the reason for the user:
// "line 1: not an EDI log: ..." (the caller names the file).
class TLogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of FileName. Throws TInOutError when it cannot be read and
// TLogError for a directory or a file larger than LargestLogBytes.
std::string ReadLogFile(const std::string& FileName);

// True when both names lead to one file (same device and inode, whatever
// the names or links); false when either does not exist.
bool IsSameFile(const std::string& FileNameA, const std::string& FileNameB);

// Replaces FileName by Contents: a new file created beside it (never
// following a link, never reusing an existing file), flushed to the disk,
// then renamed over FileName, so FileName is either as it was or holds all
// of Contents. An existing FileName keeps its permissions. Throws
// TInOutError.
void WriteWholeFile(const std::string& FileName, std::string_view Contents);

}  // namespace qadrix::cli
