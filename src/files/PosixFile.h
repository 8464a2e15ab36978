// The few POSIX file calls that the log and the settings file share, each
// raising TInOutError with the operating system's error code when it fails.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qadrix {

// An open file descriptor, closed when it goes out of scope. Close() is the
// checked way to close it on the normal path; the destructor, which runs only
// on the way out of an error, closes without checking.
class TFileDescriptor {
 public:
  TFileDescriptor(int Descriptor, std::string FileName) : Descriptor_(Descriptor), FileName_(std::move(FileName)) {}
  TFileDescriptor(TFileDescriptor&& Other) noexcept
      : Descriptor_(std::exchange(Other.Descriptor_, -1)), FileName_(std::move(Other.FileName_)) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor();

  int Get() const { return Descriptor_; }
  const std::string& FileName() const { return FileName_; }

  // The file's type, permissions and owner (fstat); Operation words the error.
  struct stat Status(const std::string& Operation) const;
  // Writes all of Data, as many write calls as it takes.
  void WriteAll(std::string_view Data) const;
  // Flushes the file's data to the disk (fsync).
  void Flush() const;
  void Close();

 private:
  int Descriptor_;
  std::string FileName_;
};

// Opens Name, a regular file or a link to one, with Flags (O_RDONLY,
// O_WRONLY | O_APPEND, ...). Never waits: a named pipe, socket, device or
// folder in its place gives the error at once without being opened. Returns
// nothing when no file has that name; raises TInOutError with Operation
// ("read", "append to", ...) for every other failure.
std::optional<TFileDescriptor> OpenRegularFile(const std::string& Name, int Flags, const std::string& Operation);

// Flushes the entries of Directory ("" for the working directory), such as a
// rename in it, to the disk. A directory that cannot be opened for reading
// is left unflushed; a file system that cannot flush directories counts as done.
void FlushDirectory(const std::string& Directory);

}  // namespace qadrix
