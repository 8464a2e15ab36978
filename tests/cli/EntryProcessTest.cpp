// qadrix-cli entry run as a process: the README's example as the README
// shows it, the exit statuses, and entries that `edi` finds right.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ToolProcess.h"

namespace qadrix::cli {
namespace {

using testing::LinesOf;
using testing::RunTool;
using testing::TScratchFolder;
using testing::TToolRun;

const std::string Docs = QADRIX_SOURCE_DIR "/docs/";
const std::string Fixtures = QADRIX_SOURCE_DIR "/tests/jobs/fixtures/entry/";

std::string FileText(const std::filesystem::path& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

// The lines of the README from the one that starts with First, up to the
// next empty line, without the indent of 4.
std::vector<std::string> ReadmeExample(const std::string& First) {
  std::vector<std::string> Lines;
  for (const std::string& Line : LinesOf(FileText(QADRIX_SOURCE_DIR "/README.md"))) {
    if (Lines.empty() && Line != "    " + First) continue;
    if (Line.empty()) break;
    Lines.push_back(Line.substr(4));
  }
  return Lines;
}

TEST(EntryProcess, TheReadmesExampleIsWhatTheToolWrites) {
  const std::string Command =
      "$ qadrix-cli entry --station docs/entry-station.toml --contest \"IARU R1 145 MHz\" -o entries "
      "docs/entry-example.adi";
  const std::vector<std::string> Example = ReadmeExample(Command);
  ASSERT_EQ(Example.size(), 12u);
  TScratchFolder Folder;
  const TToolRun Run = RunTool({"entry", "--station", Docs + "entry-station.toml", "--contest", "IARU R1 145 MHz", "-o",
                                (Folder / "entries").string(), Docs + "entry-example.adi"});
  EXPECT_EQ(Run.ExitStatus, 1);
  std::string Err = Run.Err;
  // The README runs the tool from the project's root, beside docs/.
  for (std::size_t At; (At = Err.find(Docs)) != std::string::npos;) Err.replace(At, Docs.size(), "docs/");
  const std::string Scratch = (Folder / "").string();
  for (std::size_t At; (At = Err.find(Scratch)) != std::string::npos;) Err.erase(At, Scratch.size());
  EXPECT_EQ(LinesOf(Err), std::vector<std::string>(Example.begin() + 1, Example.begin() + 3));
  std::string Entry = FileText(Folder / "entries/S59ABC_144.edi");
  for (std::size_t At; (At = Entry.find('\r')) != std::string::npos;) Entry.erase(At, 1);
  const std::vector<std::string> Lines = LinesOf(Entry);
  ASSERT_GE(Lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(Lines.end() - 8, Lines.end()), std::vector<std::string>(Example.begin() + 4, Example.end()));
  EXPECT_EQ(RunTool({"edi", (Folder / "entries/S59ABC_144.edi").string()}).ExitStatus, 0);
}

TEST(EntryProcess, ExitStatuses) {
  TScratchFolder Folder;
  std::ofstream((Folder / "bad.toml").string()) << "call = \"S59ABC\"\nlocater = \"JN76TO\"\n";
  const std::string Out = (Folder / "out").string();
  const struct {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitStatus;
    std::string Err;
  } Rows[] = {
      {"log4om export, every record scores", {"entry", "-o", Out, Fixtures + "log4om-23cm.adi"}, 0, ""},
      {"unknown station key", {"entry", "--station", (Folder / "bad.toml").string(), Fixtures + "wsjtx-2m.adi"}, 2,
       "qadrix-cli: " + (Folder / "bad.toml").string() + ": line 2: key 'locater' is unknown\n"},
      {"no band of that name", {"entry", "--band", "145.3", "-o", Out, Fixtures + "wsjtx-2m.adi"}, 0, ""},
      {"a word that is no band", {"entry", "--band", "2m", Fixtures + "wsjtx-2m.adi"}, 2, ""},
      {"no file", {"entry"}, 2, ""},
      {"no such file", {"entry", "/nonexistent/log.adi"}, 2, ""},
      {"output under a file", {"entry", "-o", Fixtures + "station.toml/out", Fixtures + "log4om-23cm.adi"}, 2, ""},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TToolRun Run = RunTool(Row.Arguments);
    EXPECT_EQ(Run.ExitStatus, Row.ExitStatus) << Run.Err;
    if (!Row.Err.empty()) EXPECT_EQ(Run.Err, Row.Err);
  }
}

TEST(EntryProcess, EveryBandsEntryOfTheLoggersExportsIsRightByEdi) {
  TScratchFolder Folder;
  const std::string Out = (Folder / "out").string();
  const TToolRun Run = RunTool({"entry", "--station", Fixtures + "station.toml", "-o", Out, Fixtures + "wsjtx-2m.adi",
                                Fixtures + "n1mm-2m-70cm.adi", Fixtures + "log4om-23cm.adi"});
  EXPECT_EQ(Run.ExitStatus, 1) << Run.Err;
  for (const char* Name : {"S59ABC-P_144.edi", "S59ABC-P_432.edi", "S59ABC-P_1296.edi"}) {
    const TToolRun Check = RunTool({"edi", Out + "/" + Name});
    EXPECT_EQ(Check.ExitStatus, 0) << Name << "\n" << Check.Out;
  }
}

}  // namespace
}  // namespace qadrix::cli
