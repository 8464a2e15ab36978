#include "cli/LogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "calc/FileErrors.h"
#include "calc/PosixFile.h"

namespace qadrix::cli {

namespace {

constexpr std::size_t ReadBlockBytes = std::size_t{1} << 20;

// A new file beside FileName under a name that is not in use: created with
// O_EXCL, so a planted file or link of that name makes it try another name.
TFileDescriptor CreateTemporaryBeside(const std::string& FileName, std::string& TemporaryName) {
  std::random_device Seed;
  std::mt19937_64 Random((std::uint64_t{Seed()} << 32) ^ Seed() ^ static_cast<std::uint64_t>(::getpid()));
  for (int Attempt = 0;; ++Attempt) {
    TemporaryName = FileName + "." + std::to_string(Random() % 1000000000000u) + ".tmp";
    const int Descriptor =
        ::open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Descriptor >= 0) return TFileDescriptor(Descriptor, TemporaryName);
    if (errno != EEXIST || Attempt == 100) throw TInOutError("create", TemporaryName, errno);
  }
}

void FlushFolderOf(const std::string& FileName) {
  std::filesystem::path Folder = std::filesystem::path(FileName).parent_path();
  if (Folder.empty()) Folder = ".";
  const int Descriptor = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0) return;  // a folder that cannot be read stays unflushed
  TFileDescriptor Directory(Descriptor, Folder.string());
  if (::fsync(Descriptor) != 0 && errno != EINVAL) throw TInOutError("flush", Folder.string(), errno);
  Directory.Close();
}

}  // namespace

std::string ReadLogFile(const std::string& FileName) {
  const int Descriptor = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (Descriptor < 0) throw TInOutError("open", FileName, errno);
  TFileDescriptor File(Descriptor, FileName);
  struct stat Status {};
  if (::fstat(Descriptor, &Status) != 0) throw TInOutError("read", FileName, errno);
  if (S_ISDIR(Status.st_mode)) throw TLogError("it is a folder, not a log");
  std::string Bytes;
  for (;;) {
    const std::size_t Used = Bytes.size();
    Bytes.resize(Used + ReadBlockBytes);
    const ssize_t Count = ::read(Descriptor, Bytes.data() + Used, ReadBlockBytes);
    if (Count < 0 && errno == EINTR) {
      Bytes.resize(Used);
      continue;
    }
    if (Count < 0) throw TInOutError("read", FileName, errno);
    Bytes.resize(Used + static_cast<std::size_t>(Count));
    if (Count == 0) break;
    if (Bytes.size() > LargestLogBytes)
      throw TLogError("it is larger than " + std::to_string(LargestLogBytes >> 20) +
                      " MiB, far more than any log");
  }
  File.Close();
  return Bytes;
}

bool IsSameFile(const std::string& FileNameA, const std::string& FileNameB) {
  struct stat StatusA {}, StatusB {};
  if (::stat(FileNameA.c_str(), &StatusA) != 0 || ::stat(FileNameB.c_str(), &StatusB) != 0) return false;
  return StatusA.st_dev == StatusB.st_dev && StatusA.st_ino == StatusB.st_ino;
}

void WriteWholeFile(const std::string& FileName, std::string_view Contents) {
  struct stat Existing {};
  const bool Exists = ::stat(FileName.c_str(), &Existing) == 0;
  std::string TemporaryName;
  TFileDescriptor File = CreateTemporaryBeside(FileName, TemporaryName);
  try {
    if (Exists && ::fchmod(File.Get(), Existing.st_mode & 07777) != 0)
      throw TInOutError("set the permissions of", TemporaryName, errno);
    File.WriteAll(Contents);
    File.Flush();  // the data is on the disk before the name points to it
    File.Close();
    if (::rename(TemporaryName.c_str(), FileName.c_str()) != 0) throw TInOutError("replace", FileName, errno);
  } catch (...) {
    ::unlink(TemporaryName.c_str());
    throw;
  }
  FlushFolderOf(FileName);
}

}  // namespace qadrix::cli
