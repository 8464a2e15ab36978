// Reading a log file whole, and telling whether an output names the log
// itself. Logs are written with ReplaceFileWhole (files/AtomicFile.h).
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace qadrix {

// No contest log comes near this; the cap keeps memory bounded whatever
// file is named.
inline constexpr std::size_t LargestLogBytes = std::size_t{256} << 20;

// Why a log command stopped when an allocation failed (std::bad_alloc).
inline constexpr const char* LogOutOfMemory = "out of memory: the log is too large for the memory this process may use";

// A log that cannot be used as it is, with the reason for the user:
// "line 1: not an EDI log: ..." (the caller names the file). It quotes the
// log's bytes as they are, a long field cut (CutField); whoever writes it
// shows them with ShownBytes.
class TLogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of FileName, a regular file or a link to one. Throws
// TInOutError when it cannot be read or is no regular file (a named pipe or
// device is refused at once, never waited on), TLogError when it is larger
// than LargestLogBytes.
std::string ReadLogFile(const std::string& FileName);

// The bytes of an open Descriptor (standard input, a pipe or a file) to its
// end, read as they come; Name stands for it in errors. Throws TInOutError
// when it cannot be read, TLogError when it holds more than LargestLogBytes.
std::string ReadLogStream(int Descriptor, const std::string& Name);

// What "-" as a log's file name stands for in the messages and reports.
inline constexpr const char* StandardInputName = "standard input";

// The log named FileName, "-" for standard input; see ReadLogFile and
// ReadLogStream.
std::string ReadLogOperand(const std::string& FileName);

// The name of the log in messages and reports: FileName, or
// StandardInputName for "-".
std::string LogNameOf(const std::string& FileName);

// True when both names lead to one file (same device and inode, whatever
// the names or links); false when either does not exist.
bool IsSameFile(const std::string& FileNameA, const std::string& FileNameB);

// The file a name leads to (device and inode), for comparing many names
// with many; none when it does not exist.
struct TFileIdentity {
  unsigned long long Device = 0;
  unsigned long long Inode = 0;
  auto operator<=>(const TFileIdentity&) const = default;
};
std::optional<TFileIdentity> FileIdentity(const std::string& FileName);

}  // namespace qadrix
