#include "logs/LogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/FileErrors.h"
#include "files/PosixFile.h"

namespace qadrix {

namespace {

// Past the size known beforehand (or from a pipe), a read asks for what
// has been read so far, within these bounds: each read first zeroes what it
// asks for, which for a log of a few kilobytes costs more than reading it.
constexpr std::size_t ReadBlockBytes = std::size_t{1} << 20;
constexpr std::size_t SmallestReadBytes = std::size_t{64} << 10;

[[noreturn]] void RefuseAsTooLarge() {
  throw TLogError("it is larger than " + std::to_string(LargestLogBytes >> 20) + " MiB, far more than any log");
}

// Reads Descriptor to its end; SizeHint, the size known beforehand, saves
// a doubling growth. A file of the size known takes that size and one byte
// (which finds its end), not a block more: the contest judge holds many
// logs at once, and every block would be cleared and kept.
std::string ReadToEnd(int Descriptor, const std::string& Name, std::size_t SizeHint) {
  if (SizeHint > LargestLogBytes) RefuseAsTooLarge();
  std::string Bytes;
  Bytes.reserve(SizeHint + 1);
  for (;;) {
    const std::size_t Used = Bytes.size();
    const std::size_t Block = Used < SizeHint                   ? SizeHint - Used
                              : Used == SizeHint && SizeHint > 0 ? 1
                                                                 : std::clamp(Used, SmallestReadBytes, ReadBlockBytes);
    Bytes.resize(Used + Block);
    const ssize_t Count = ::read(Descriptor, Bytes.data() + Used, Block);
    Bytes.resize(Used + static_cast<std::size_t>(std::max<ssize_t>(Count, 0)));
    if (Count < 0 && errno == EINTR) continue;
    if (Count < 0) throw TInOutError("read", Name, errno);
    if (Count == 0) break;
    if (Bytes.size() > LargestLogBytes) RefuseAsTooLarge();
  }
  return Bytes;
}

}  // namespace

std::string ReadLogFile(const std::string& FileName) {
  std::optional<TFileDescriptor> File = OpenRegularFile(FileName, O_RDONLY, "read");
  if (!File) throw TInOutError("read", FileName, ENOENT);
  std::string Bytes = ReadToEnd(File->Get(), FileName, static_cast<std::size_t>(File->Status("read").st_size));
  File->Close();
  return Bytes;
}

std::string ReadLogStream(int Descriptor, const std::string& Name) {
  struct stat Status {};
  const bool RegularFile = ::fstat(Descriptor, &Status) == 0 && S_ISREG(Status.st_mode);
  return ReadToEnd(Descriptor, Name, RegularFile ? static_cast<std::size_t>(Status.st_size) : 0);
}

bool IsSameFile(const std::string& FileNameA, const std::string& FileNameB) {
  const std::optional<TFileIdentity> A = FileIdentity(FileNameA);
  return A && A == FileIdentity(FileNameB);
}

std::optional<TFileIdentity> FileIdentity(const std::string& FileName) {
  struct stat Status {};
  if (::stat(FileName.c_str(), &Status) != 0) return std::nullopt;
  return TFileIdentity{Status.st_dev, Status.st_ino};
}

std::string ReadLogOperand(const std::string& FileName) {
  return FileName == "-" ? ReadLogStream(STDIN_FILENO, StandardInputName) : ReadLogFile(FileName);
}

std::string LogNameOf(const std::string& FileName) { return FileName == "-" ? StandardInputName : FileName; }

}  // namespace qadrix
