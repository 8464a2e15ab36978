#include "FileTestSupport.h"

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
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

#include "calc/FileErrors.h"

namespace qadrix::testing {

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

std::vector<std::string> DirectoryEntries() {
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(".")) Names.push_back(Entry.path().filename());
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

}  // namespace qadrix::testing
