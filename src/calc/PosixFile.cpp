#include "calc/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "calc/FileErrors.h"

namespace qadrix {

TFileDescriptor::~TFileDescriptor() {
  if (Descriptor_ >= 0) ::close(Descriptor_);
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

void FlushWorkingDirectory() {
  const int Descriptor = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0) return;
  TFileDescriptor Directory(Descriptor, ".");
  if (::fsync(Descriptor) != 0 && errno != EINVAL) throw TInOutError("flush", ".", errno);
  Directory.Close();
}

}  // namespace qadrix
