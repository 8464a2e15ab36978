#include "files/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileErrors.h"

namespace qadrix {

namespace {

// The error code of a file that is of the wrong kind for the call, as the
// system gives it where a read or a flush meets such a file.
constexpr int NotRegularFileCode = EINVAL;

const char* KindOfFile(mode_t Mode) {
  if (S_ISFIFO(Mode)) return "a named pipe (FIFO)";
  if (S_ISSOCK(Mode)) return "a socket";
  if (S_ISCHR(Mode)) return "a character device";
  if (S_ISBLK(Mode)) return "a block device";
  return "a special file";
}

// The error for Name when its Mode (from stat) is not a regular file: the
// system's "Is a directory" for a folder, else the kind in words.
TInOutError NotRegularFileError(const std::string& Operation, const std::string& Name, mode_t Mode) {
  if (S_ISDIR(Mode)) return TInOutError(Operation, Name, EISDIR);
  const std::string Cause = std::string("Is ") + KindOfFile(Mode) + ", not a regular file";
  return TInOutError(Operation, Name, NotRegularFileCode, Cause);
}

}  // namespace

TFileDescriptor::~TFileDescriptor() {
  if (Descriptor_ >= 0) ::close(Descriptor_);
}

struct stat TFileDescriptor::Status(const std::string& Operation) const {
  struct stat Status;
  if (::fstat(Descriptor_, &Status) != 0) throw TInOutError(Operation, FileName_, errno);
  return Status;
}

void TFileDescriptor::WriteAll(std::string_view Data) const {
  while (!Data.empty()) {
    const ssize_t Written = ::write(Descriptor_, Data.data(), Data.size());
    if (Written < 0) {
      if (errno == EINTR) continue;
      throw TInOutError("write to", FileName_, errno);
    }
    // A short write is followed by another, which reports the cause (such as
    // a full disk) when nothing more fits.
    Data.remove_prefix(static_cast<std::size_t>(Written));
  }
}

void TFileDescriptor::Flush() const {
  if (::fsync(Descriptor_) != 0) throw TInOutError("flush", FileName_, errno);
}

void TFileDescriptor::Close() {
  const int Descriptor = Descriptor_;
  Descriptor_ = -1;  // released even when close fails: retrying could close another file
  if (::close(Descriptor) != 0) throw TInOutError("close", FileName_, errno);
}

std::optional<TFileDescriptor> OpenRegularFile(const std::string& Name, int Flags, const std::string& Operation) {
  // The kind of file is known before the opening, so a named pipe or a
  // device is never opened at all.
  struct stat Status;
  if (::stat(Name.c_str(), &Status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw TInOutError(Operation, Name, errno);
  }
  if (!S_ISREG(Status.st_mode)) throw NotRegularFileError(Operation, Name, Status.st_mode);
  // Should another file have taken the name in between: O_NONBLOCK keeps
  // the opening of a named pipe from waiting (it has no effect on a regular
  // file), O_NOCTTY keeps a terminal from becoming ours, and the kind is
  // checked again on what was opened.
  const int Descriptor = ::open(Name.c_str(), Flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (Descriptor < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw TInOutError(Operation, Name, errno);
  }
  TFileDescriptor File(Descriptor, Name);
  const mode_t Mode = File.Status(Operation).st_mode;
  if (!S_ISREG(Mode)) throw NotRegularFileError(Operation, Name, Mode);
  return File;
}

void FlushDirectory(const std::string& Directory) {
  const std::string Name = Directory.empty() ? "." : Directory;
  const int Descriptor = ::open(Name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0) return;
  TFileDescriptor Folder(Descriptor, Name);
  if (::fsync(Descriptor) != 0 && errno != EINVAL) throw TInOutError("flush", Name, errno);
  Folder.Close();
}

}  // namespace qadrix
