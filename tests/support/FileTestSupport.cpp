#include "support/FileTestSupport.h"

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/FileErrors.h"
#include "work/ThreadHeaps.h"

namespace qadrix::test_support {

void TWorkingDirectoryTest::SetUp() {
  char Template[] = "/tmp/qadrix-calc-test-XXXXXX";
  ASSERT_NE(::mkdtemp(Template), nullptr) << std::strerror(errno);
  Directory_ = Template;
  Previous_ = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(Directory_.c_str()), 0) << std::strerror(errno);
}

void TWorkingDirectoryTest::TearDown() {
  if (!Previous_.empty()) {
    ASSERT_EQ(::chdir(Previous_.c_str()), 0);
  }
  std::error_code Ignored;
  std::filesystem::remove_all(Directory_, Ignored);
}

std::string ReadFile(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  std::ostringstream Contents;
  Contents << File.rdbuf();
  return Contents.str();
}

void WriteFile(const std::string& Name, const std::string& Contents) {
  std::ofstream File(Name, std::ios::binary | std::ios::trunc);
  File << Contents;
}

bool FileExists(const std::string& Name) {
  struct stat Status;
  return ::lstat(Name.c_str(), &Status) == 0;
}

std::vector<std::string> DirectoryEntries(const std::string& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) Names.push_back(Entry.path().filename());
  std::sort(Names.begin(), Names.end());
  return Names;
}

namespace {

int OutcomeOf(const std::function<void()>& Step) {
  try {
    Step();
    return StepSucceeded;
  } catch (const TInOutError& Error) {
    return Error.ErrorCode();
  } catch (...) {
    return StepOtherError;
  }
}

}  // namespace

int RunAsUnprivilegedUser(const std::function<void()>& Step) {
  if (::geteuid() != 0) return OutcomeOf(Step);
  const passwd* Nobody = ::getpwnam("nobody");
  if (Nobody == nullptr) return StepUnavailable;
  const pid_t Child = ::fork();
  if (Child < 0) return StepUnavailable;
  if (Child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody->pw_gid) != 0 || ::setuid(Nobody->pw_uid) != 0) {
      ::_exit(254);
    }
    ::_exit(OutcomeOf(Step));
  }
  int Status = 0;
  if (::waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status)) return StepOtherError;
  return WEXITSTATUS(Status) == 254 ? StepUnavailable : WEXITSTATUS(Status);
}

TStepOutcome RunInChildProcess(const std::function<void()>& Step, unsigned Seconds) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return {StepUnavailable, std::strerror(errno)};
  const pid_t Child = ::fork();
  if (Child < 0) return {StepUnavailable, std::strerror(errno)};
  if (Child == 0) {
    ::close(Pipe[0]);
    ::alarm(Seconds);  // its default action ends the child
    std::string Message;
    int Code = StepSucceeded;
    try {
      Step();
    } catch (const TInOutError& Error) {
      Code = Error.ErrorCode();
      Message = Error.what();
    } catch (const std::exception& Error) {
      Code = StepOtherError;
      Message = Error.what();
    }
    const bool Sent = ::write(Pipe[1], Message.data(), Message.size()) == static_cast<ssize_t>(Message.size());
    ::_exit(Sent ? Code : StepOtherError);
  }
  ::close(Pipe[1]);
  std::string Message;
  char Piece[4096];
  for (ssize_t Count; (Count = ::read(Pipe[0], Piece, sizeof Piece)) != 0;) {
    if (Count > 0) Message.append(Piece, static_cast<std::size_t>(Count));
    else if (errno != EINTR) break;
  }
  ::close(Pipe[0]);
  int Status = 0;
  if (::waitpid(Child, &Status, 0) != Child) return {StepOtherError, "lost the child process"};
  if (WIFSIGNALED(Status) && WTERMSIG(Status) == SIGALRM) return {StepHung, "still running after its time"};
  if (!WIFEXITED(Status)) return {StepOtherError, "ended by signal " + std::to_string(WTERMSIG(Status))};
  return {WEXITSTATUS(Status), Message};
}

unsigned PermissionBits(const std::string& Name) {
  struct stat Status;
  if (::stat(Name.c_str(), &Status) != 0) return 0;
  return Status.st_mode & 0777;
}

namespace {

void MakeSocketFile(const std::string& Name) {
  const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(Socket, 0) << std::strerror(errno);
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  ASSERT_LT(Name.size(), sizeof Address.sun_path);
  std::memcpy(Address.sun_path, Name.c_str(), Name.size() + 1);
  const int Bound = ::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address);
  const int BindError = errno;
  ::close(Socket);  // the socket file stays
  ASSERT_EQ(Bound, 0) << std::strerror(BindError);
}

}  // namespace

void MakeSpecialFile(TSpecialFile Kind, const std::string& Name) {
  switch (Kind) {
    case TSpecialFile::NamedPipe:
      ASSERT_EQ(::mkfifo(Name.c_str(), 0666), 0) << std::strerror(errno);
      return;
    case TSpecialFile::Socket:
      MakeSocketFile(Name);
      return;
    case TSpecialFile::LinkToDevNull:
      ASSERT_EQ(::symlink("/dev/null", Name.c_str()), 0) << std::strerror(errno);
      return;
    case TSpecialFile::LinkToDevZero:
      ASSERT_EQ(::symlink("/dev/zero", Name.c_str()), 0) << std::strerror(errno);
      return;
  }
}

std::string LinkText(const std::string& Name) {
  std::error_code Error;
  return std::filesystem::read_symlink(Name, Error).string();
}

int RunWithFileSizeLimit(std::size_t Bytes, const std::function<void()>& Step) {
  rlimit Previous;
  if (::getrlimit(RLIMIT_FSIZE, &Previous) != 0) return StepUnavailable;
  rlimit Limited = Previous;
  Limited.rlim_cur = Bytes;
  const auto PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &Limited) != 0) {
    std::signal(SIGXFSZ, PreviousHandler);
    return StepUnavailable;
  }
  const int Outcome = OutcomeOf(Step);
  ::setrlimit(RLIMIT_FSIZE, &Previous);
  std::signal(SIGXFSZ, PreviousHandler);
  return Outcome;
}

TSmallFileSystem::TSmallFileSystem(std::size_t Bytes) : Path_(std::filesystem::absolute("small").string()) {
  std::filesystem::create_directory(Path_);
  const std::string Options = "size=" + std::to_string(Bytes);
  if (::mount("tmpfs", Path_.c_str(), "tmpfs", 0, Options.c_str()) == 0) {
    Mounted_ = true;
  } else {
    Reason_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
  }
}

TSmallFileSystem::~TSmallFileSystem() {
  if (Mounted_) ::umount2(Path_.c_str(), MNT_DETACH);
}

bool LimitAddressSpaceToKiBMore(std::size_t KiB) {
  rlimit Limit{};
  ::getrlimit(RLIMIT_AS, &Limit);
  std::ifstream Statm("/proc/self/statm");
  std::size_t Pages = 0;
  Statm >> Pages;
  Limit.rlim_cur = Pages * 4096 + KiB * 1024;
  if (::setrlimit(RLIMIT_AS, &Limit) != 0) return false;
  ShareHeapUnderAddressLimit();
  return true;
}

}  // namespace qadrix::test_support
