#include "ToolProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace qadrix::cli::testing {

namespace {

std::string FileText(const std::filesystem::path& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

// A folder of its own for the three standard streams of one run.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::string Pattern = (std::filesystem::temp_directory_path() / "qadrix-cli-test-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    Path_ = Pattern;
  }
  ~TScratchFolder() { std::filesystem::remove_all(Path_); }
  std::filesystem::path operator/(const char* Name) const { return Path_ / Name; }

 private:
  std::filesystem::path Path_;
};

}  // namespace

TToolRun RunTool(const std::vector<std::string>& Arguments, const std::string& Input, const char* OutputPath) {
  TScratchFolder Folder;
  const std::string InputPath = (Folder / "in").string();
  const std::string OutPath = OutputPath ? OutputPath : (Folder / "out").string();
  const std::string ErrPath = (Folder / "err").string();
  std::ofstream(InputPath, std::ios::binary) << Input;

  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, InputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> Argv{const_cast<char*>(QADRIX_CLI_PATH)};
  for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
  Argv.push_back(nullptr);
  pid_t Child;
  const int SpawnError = posix_spawn(&Child, QADRIX_CLI_PATH, &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (SpawnError != 0) throw std::runtime_error("cannot start " QADRIX_CLI_PATH);
  int Status = 0;
  while (::waitpid(Child, &Status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " QADRIX_CLI_PATH);
  }

  TToolRun Run;
  Run.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  if (!OutputPath) Run.Out = FileText(OutPath);
  Run.Err = FileText(ErrPath);
  return Run;
}

}  // namespace qadrix::cli::testing
