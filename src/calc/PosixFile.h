// The few POSIX file calls that the log and the settings file share, each
// raising TInOutError with the operating system's error code when it fails.
#pragma once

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
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor();

  int Get() const { return Descriptor_; }
  const std::string& FileName() const { return FileName_; }

  // Writes all of Data, as many write calls as it takes.
  void WriteAll(std::string_view Data) const;
  // Flushes the file's data to the disk (fsync).
  void Flush() const;
  void Close();

 private:
  int Descriptor_;
  std::string FileName_;
};

// Flushes the entries of the working directory (a rename in it) to the disk.
// A directory that cannot be opened for reading is left unflushed; a file
// system that cannot flush directories counts as done.
void FlushWorkingDirectory();

}  // namespace qadrix
