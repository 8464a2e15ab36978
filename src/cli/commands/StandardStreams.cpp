/*
 * Guards the standard descriptors at the level of system calls: one function fills closed ones,
 * the other finds an input log that is also standard output. The first has to run before other
 * files are opened.
 */
#include "cli/commands/StandardStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "logs/LogFiles.h"

namespace qadrix::cli {

namespace {

// An inode number is unique only within its device, so both must match.
bool SameFile(const struct stat& A, const struct stat& B) { return A.st_dev == B.st_dev && A.st_ino == B.st_ino; }

}  // namespace

void TakeClosedStandardDescriptors() {
  const int WrongWayRound[] = {O_WRONLY, O_RDONLY, O_RDONLY};  // for input, output, error
  // Going upwards matters: open returns the lowest free number, and the lower ones are taken by
  // then.
  for (int Descriptor = STDIN_FILENO; Descriptor <= STDERR_FILENO; ++Descriptor) {
    if (::fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is Descriptor itself.
    const int Taken = ::open("/dev/null", WrongWayRound[Descriptor] | O_CLOEXEC);
    if (Taken != -1 && Taken != Descriptor) ::close(Taken);
  }
}

std::string LogThatIsStandardOutput(const std::vector<std::string>& FileNames) {
  struct stat Output {};
  // A terminal can be input and output at once without harm, so only a regular file counts.
  if (::fstat(STDOUT_FILENO, &Output) != 0 || !S_ISREG(Output.st_mode)) return {};
  for (const std::string& FileName : FileNames) {
    struct stat Log {};
    const int Status = FileName == "-" ? ::fstat(STDIN_FILENO, &Log) : ::stat(FileName.c_str(), &Log);
    if (Status == 0 && SameFile(Log, Output)) return FileName;
  }
  return {};
}

}  // namespace qadrix::cli
