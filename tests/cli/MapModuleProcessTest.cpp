// qadrix-cli and the map's private module as processes: no command loads
// libqadrix at its start, no command but the map the map's libraries, and
// the module is found beside libqadrix alone, never in the working
// directory; a missing or broken module is
// named and the map ends with status 2.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logs/LogFixtures.h"
#include "ToolProcess.h"
#include "support/FileTestSupport.h"

extern char** environ;

namespace qadrix::cli {
namespace {

namespace fs = std::filesystem;
using qadrix::test_support::FileExists;
using qadrix::test_support::ReadFile;
using qadrix::testing::FixturePath;
using testing::TScratchFolder;

// The libraries that only the map needs, by the start of their names.
constexpr std::array MapLibraries = {"libnetcdf", "libhdf5", "librsvg", "libcairo", "libglib", "libgobject",
                                     "libpango", "libcurl", "libX11"};

struct TRun {
  int ExitStatus = -1;
  std::string Err;
};

// qadrix-cli in WorkingFolder with Environment added; standard output and
// error go to files in WorkingFolder.
TRun RunCli(const std::vector<std::string>& Arguments, const fs::path& WorkingFolder,
            const std::vector<std::string>& Environment) {
  std::vector<std::string> Texts{QADRIX_CLI_PATH};
  Texts.insert(Texts.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Text : Texts) Argv.push_back(Text.data());
  Argv.push_back(nullptr);
  std::vector<std::string> Variables = Environment;
  for (char** Variable = environ; *Variable != nullptr; ++Variable) Variables.emplace_back(*Variable);
  std::vector<char*> Envp;
  for (std::string& Variable : Variables) Envp.push_back(Variable.data());
  Envp.push_back(nullptr);

  const std::string Out = (WorkingFolder / "stdout").string(), Err = (WorkingFolder / "stderr").string();
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addchdir_np(&Actions, WorkingFolder.c_str());
  posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t Pid = -1;
  const int Spawned = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) return {};
  int Status = 0;
  waitpid(Pid, &Status, 0);
  return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, ReadFile(Err)};
}

// Nor does any command load libqadrix (the map opens it to find its
// module), libnova or toml++ at its start: the tool links the engine, and
// the engine the two libraries, in.
TEST(MapModuleProcess, NoCommandLoadsTheMapsLibrariesAtStart) {
  const TScratchFolder Folder;
  // The dynamic loader lists every object the program loads, then stops.
  RunCli({"--version"}, Folder / ".", {"LD_TRACE_LOADED_OBJECTS=1"});
  const std::string Loaded = ReadFile((Folder / "stdout").string());
  ASSERT_NE(Loaded.find("libstdc++.so.6"), std::string::npos) << Loaded;
  for (const char* Library : MapLibraries) EXPECT_EQ(Loaded.find(Library), std::string::npos) << Library;
  for (const char* Library : {"libqadrix", "libnova", "libtomlplusplus"})
    EXPECT_EQ(Loaded.find(Library), std::string::npos) << Library;
}

// A copy of libqadrix in Folder/lib, which the tool runs with, and the
// place of the module beside it.
struct TRelocatedLibrary {
  explicit TRelocatedLibrary(const TScratchFolder& Folder) : Lib(Folder / "lib"), Module(Lib / "qadrix/qadrix-map.so") {
    fs::create_directories(Module.parent_path());
    fs::copy_file(QADRIX_LIBRARY_PATH, Lib / "libqadrix.so.1");
  }
  std::vector<std::string> Environment() const { return {"LD_LIBRARY_PATH=" + Lib.string()}; }
  fs::path Lib;
  fs::path Module;
};

TEST(MapModuleProcess, TheModuleIsFoundBesideLibqadrixAlone) {
  const TScratchFolder Folder;
  const TRelocatedLibrary Library(Folder);
  // A working module in the working folder, where a search would find it.
  fs::create_directories(Folder / "qadrix");
  fs::copy_file(QADRIX_MAP_MODULE_PATH, Folder / "qadrix/qadrix-map.so");
  fs::copy_file(QADRIX_MAP_MODULE_PATH, Folder / "qadrix-map.so");
  const std::vector<std::string> Map = {"map", "-o", "map.png", "--size", "100", "JO65FR", "JO55TT"};

  struct TRow {
    const char* Name;
    const char* ModuleBytes;  // nullptr: no module
    int ExitStatus;
    const char* Reason;
  };
  const std::string Named = "\"" + Library.Module.string() + "\"";
  const TRow Rows[] = {
      {"Missing", nullptr, 2, "cannot be loaded"},
      {"NoSharedObject", "#!/bin/sh\necho planted\n", 2, "cannot be loaded"},
      {"Empty", "", 2, "cannot be loaded"},
  };
  for (const TRow& Row : Rows) {
    fs::remove(Library.Module);
    if (Row.ModuleBytes) std::ofstream(Library.Module) << Row.ModuleBytes;
    const TRun Run = RunCli(Map, Folder / ".", Library.Environment());
    EXPECT_EQ(Run.ExitStatus, Row.ExitStatus) << Row.Name << ": " << Run.Err;
    EXPECT_NE(Run.Err.find(Named), std::string::npos) << Row.Name << ": " << Run.Err;
    EXPECT_NE(Run.Err.find(Row.Reason), std::string::npos) << Row.Name << ": " << Run.Err;
    EXPECT_FALSE(FileExists((Folder / "map.png").string())) << Row.Name;
  }

  // libqadrix itself is a shared object without the module's entry.
  fs::copy_file(QADRIX_LIBRARY_PATH, Library.Module, fs::copy_options::overwrite_existing);
  const TRun Foreign = RunCli(Map, Folder / ".", Library.Environment());
  EXPECT_EQ(Foreign.ExitStatus, 2) << Foreign.Err;
  EXPECT_NE(Foreign.Err.find(Named + " is not the one of qadrix"), std::string::npos) << Foreign.Err;

  fs::copy_file(QADRIX_MAP_MODULE_PATH, Library.Module, fs::copy_options::overwrite_existing);
  const TRun Drawn = RunCli(Map, Folder / ".", Library.Environment());
  EXPECT_EQ(Drawn.ExitStatus, 0) << Drawn.Err;
  EXPECT_EQ(ReadFile((Folder / "map.png").string()).substr(0, 8), "\x89PNG\r\n\x1A\n");
}

TEST(MapModuleProcess, EveryOtherCommandRunsWithoutTheModule) {
  const TScratchFolder Folder;
  const TRelocatedLibrary Library(Folder);
  const std::vector<std::vector<std::string>> Commands = {
      {"--version"},
      {"JO65FR", "JO55TT"},
      {"edi", FixturePath("edi/clean.edi")},
      {"sun", "JO65FR", "--date", "2026-06-21"},
      {"square", "JO65FR"},
  };
  for (const std::vector<std::string>& Command : Commands) {
    const TRun Run = RunCli(Command, Folder / ".", Library.Environment());
    EXPECT_EQ(Run.ExitStatus, 0) << Command.front() << ": " << Run.Err;
  }
}

}  // namespace
}  // namespace qadrix::cli
