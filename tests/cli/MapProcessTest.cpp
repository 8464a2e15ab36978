// qadrix-cli map run as a process: exit statuses, what the map holds of a
// log, the PNG's size, and that nothing is half-written or written over a log;
// the memory a large log takes, and running out of it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "logs/LogFixtures.h"
#include "SvgTree.h"
#include "ToolProcess.h"
#include "cli/commands/MapCommand.h"
#include "map/MapModuleLoad.h"
#include "support/FileTestSupport.h"
#include "work/ThreadHeaps.h"

namespace qadrix::cli {
namespace {

using map::testing::ElementsOf;
using map::testing::ParseSvg;
using map::testing::TSvgElement;
using qadrix::test_support::FileExists;
using qadrix::test_support::ReadFile;
using qadrix::test_support::WriteFile;
using qadrix::testing::FixtureBytes;
using qadrix::testing::FixturePath;
using testing::RunTool;
using testing::TScratchFolder;
using testing::TToolRun;

std::string Edi(const char* Name) { return FixturePath(std::string("edi/") + Name); }
const std::string Adif = FixturePath("adif/small.adi");

// The header of the map's own fixture, then Count records that Record makes.
template <typename MakeRecord>
std::string GeneratedEdiLog(int Count, MakeRecord&& Record) {
  const std::string Fixture = ReadFile(QADRIX_MAP_FIXTURES "/nordic-2m.edi");
  std::string Log = Fixture.substr(0, Fixture.find("[QSORecords")) + "[QSORecords;" + std::to_string(Count) + "]\r\n";
  for (int Index = 0; Index < Count; ++Index) Log += Record(Index);
  return Log;
}

// Six-character locators over the fields JO and KO, as a contest log has.
std::string SpreadLocator(int Index) {
  const unsigned Value = static_cast<unsigned>(Index) * 2654435761u;
  return {"JK"[Value % 2], 'O', static_cast<char>('0' + (Value >> 3) % 10), static_cast<char>('0' + (Value >> 7) % 10),
          static_cast<char>('A' + (Value >> 11) % 24), static_cast<char>('A' + (Value >> 16) % 24)};
}

TEST(MapProcess, ExitStatusSaysWhetherTheMapWasWritten) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.svg").string();
  struct TRow {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitStatus;
  };
  const TRow Rows[] = {
      {"Pair", {"map", "-o", Out, "JO65FR", "fn31pr"}, 0},
      {"OneLog", {"map", "-o", Out, Edi("clean.edi")}, 0},
      {"LogsOfTwoBands", {"map", "--output", Out, Edi("clean.edi"), Edi("multiplier.edi")}, 0},
      {"WholeEarth", {"map", "-o", Out, "--radius", "20016", Edi("clean.edi")}, 0},
      {"AdifWithItsOwnLocatorChosen", {"map", "-o", Out, "--my-locator", "jo65fr", Adif}, 0},
      {"AdifOfSeveralOwnLocators", {"map", "-o", Out, Adif}, 2},
      {"AdifWithOtherFiles", {"map", "-o", Out, Adif, Edi("clean.edi")}, 2},
      {"MyLocatorForAnEdiLog", {"map", "-o", Out, "--my-locator", "JO65FR", Edi("clean.edi")}, 2},
      {"DamagedLog", {"map", "-o", Out, Edi("clean.edi"), Edi("not-edi.edi")}, 2},
      {"NoSuchLog", {"map", "-o", Out, "/nonexistent/log.edi"}, 2},
      {"InvalidSecondLocator", {"map", "-o", Out, "JO65FR", "JO6"}, 2},
      {"NoOutput", {"map", Edi("clean.edi")}, 2},
      {"NothingToMap", {"map", "-o", Out}, 2},
      {"UnknownKindOfOutput", {"map", "-o", (Folder / "map.jpg").string(), Edi("clean.edi")}, 2},
      {"SizeOfAnSvg", {"map", "-o", Out, "--size", "800", Edi("clean.edi")}, 2},
      {"RadiusBeyondTheWholeEarth", {"map", "-o", Out, "--radius", "20017", Edi("clean.edi")}, 2},
      {"RadiusNoNumber", {"map", "-o", Out, "--radius", "far", Edi("clean.edi")}, 2},
      {"OutputInNoFolder", {"map", "-o", "/nonexistent/map.svg", Edi("clean.edi")}, 2},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TToolRun Run = RunTool(Row.Arguments);
    EXPECT_EQ(Run.ExitStatus, Row.ExitStatus) << Run.Err;
    EXPECT_FALSE(Run.Err.empty());  // what was written, or why not
  }
}

TEST(MapProcess, TheMapOfALogHoldsItsScoringQsos) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.svg").string();
  const TToolRun Run = RunTool({"map", "-o", Out, Edi("rounded.edi")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Err;
  EXPECT_EQ(Run.Err, "qadrix-cli: " + Out + ": map of 6 QSOs written\n");
  const TSvgElement Root = ParseSvg(ReadFile(Out));
  EXPECT_EQ(ElementsOf(Root, "title")[0]->Text.substr(0, 6), "OZ9SIG");
  std::multiset<std::string> Calls;
  std::size_t Differing = 0;
  for (const TSvgElement* Qso : ElementsOf(Root, "circle", "qso")) {
    Calls.insert(Qso->Attribute("data-call"));
    if (Qso->HasClass("differs")) ++Differing;
    EXPECT_EQ(Qso->Attribute("data-locator").size(), 6u);
  }
  EXPECT_EQ(Calls.size(), 6u);
  EXPECT_EQ(Calls.count("SM7ABC"), 1u);
  EXPECT_GT(Differing, 0u);  // the log rounds its distances
  EXPECT_EQ(ElementsOf(Root, "path", "coast").size(), 1u);
}

// What the message says of a map: the QSOs drawn and what was left off.
TEST(MapProcess, TheMessageSaysWhatWasLeftOffAndWhy) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.svg").string();
  const std::string Nordic = QADRIX_MAP_FIXTURES "/nordic-2m.edi";
  const std::string Link = (Folder / "again.edi").string();
  std::filesystem::create_symlink(Nordic, Link);
  struct TRow {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitStatus;
    std::string Err;
  };
  const TRow Rows[] = {
      {"AllOnTheMap", {"map", "-o", Out, Nordic}, 0, Out + ": map of 40 QSOs written"},
      // 8 QSOs of the log claim at most 500 km.
      {"BeyondTheRadius", {"map", "-o", Out, "--radius", "500", Nordic}, 0,
       Out + ": map of 8 QSOs written; 32 beyond the radius of 500 km left off"},
      {"PairBeyondTheRadius", {"map", "-o", Out, "--radius", "100", "JO65FR", "FN31PR"}, 0,
       Out + ": map of 0 points written; 1 beyond the radius of 100 km left off"},
      {"ALogGivenTwice", {"map", "-o", Out, Nordic, Link}, 0,
       Out + ": map of 40 QSOs written; " + Link + " is " + Nordic + " given again: read once"},
      {"ShortOwnLocator", {"map", "-o", Out, Edi("own-4.edi")}, 2,
       Edi("own-4.edi") + ": PWWLo JO65 has only 4 characters: the rule measures from a 6-character square, so "
                          "no QSO can be placed on the map"},
      {"OneLocator", {"map", "-o", Out, "JO65FR"}, 2,
       "'JO65FR' is a locator and no file: a map of locators takes exactly two, LOCATOR_A and LOCATOR_B, and no log"},
      {"ThreeLocators", {"map", "-o", Out, "JO65FR", "JO55TT", "KO04"}, 2, "'JO65FR' is a locator and no file"},
      {"ALogAndALocator", {"map", "-o", Out, Nordic, "jo55tt"}, 2, "'jo55tt' is a locator and no file"},
      {"StandardInputTwice", {"map", "-o", Out, "-", "-"}, 2, "'-' (standard input) may be given only once"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TToolRun Run = RunTool(Row.Arguments);
    EXPECT_EQ(Run.ExitStatus, Row.ExitStatus) << Run.Err;
    EXPECT_NE(Run.Err.find(Row.Err), std::string::npos) << Run.Err;
    EXPECT_EQ(FileExists(Out), Row.ExitStatus == 0);
    std::filesystem::remove(Out);
  }
}

// '-' reads one log from standard input, EDI or ADIF by its first bytes.
TEST(MapProcess, StandardInputIsALogOfEitherKind) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.svg").string();
  const TToolRun FromEdi = RunTool({"map", "-o", Out, "-"}, "\xEF\xBB\xBF" + ReadFile(QADRIX_MAP_FIXTURES "/nordic-2m.edi"));
  EXPECT_EQ(FromEdi.ExitStatus, 0) << FromEdi.Err;
  EXPECT_EQ(FromEdi.Err, "qadrix-cli: " + Out + ": map of 40 QSOs written\n");
  EXPECT_EQ(ElementsOf(ParseSvg(ReadFile(Out)), "circle", "qso").size(), 40u);
  const TToolRun FromAdif = RunTool({"map", "-o", Out, "--my-locator", "JO65FR", "-"}, FixtureBytes("adif/small.adi"));
  EXPECT_EQ(FromAdif.ExitStatus, 0) << FromAdif.Err;
  EXPECT_NE(FromAdif.Err.find(": map of 4 QSOs written; 5 of 9 records left out"), std::string::npos) << FromAdif.Err;
  const TToolRun Damaged = RunTool({"map", "-o", Out, "-"}, "[REG1TEST;1]\r\nnothing else\r\n");
  EXPECT_EQ(Damaged.ExitStatus, 2);
  EXPECT_EQ(Damaged.Err.rfind("qadrix-cli: standard input: ", 0), 0u) << Damaged.Err;
}

TEST(MapProcess, PngHasTheAskedSize) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.png").string();
  ASSERT_EQ(RunTool({"map", "-o", Out, "--size", "320", "JO65FR", "KO85"}).ExitStatus, 0);
  const std::string Png = ReadFile(Out);
  ASSERT_GE(Png.size(), 24u);
  EXPECT_EQ(Png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(Png.substr(16, 8), std::string("\0\0\x01\x40\0\0\x01\x40", 8));  // 320 x 320
}

TEST(MapProcess, AMapIsNeverWrittenOverALog) {
  const TScratchFolder Folder;
  const std::string Log = (Folder / "log.edi").string();
  const std::string Link = (Folder / "map.svg").string();
  WriteFile(Log, FixtureBytes("edi/clean.edi"));
  std::filesystem::create_symlink(Log, Link);
  const TToolRun Run = RunTool({"map", "-o", Link, Log});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_EQ(Run.Err, "qadrix-cli: " + Link + ": is a log to be mapped; a map is never written over its input\n");
  EXPECT_EQ(ReadFile(Log), FixtureBytes("edi/clean.edi"));
}

TEST(MapProcess, AFailedMapLeavesTheEarlierFileAsItWas) {
  const TScratchFolder Folder;
  const std::string Out = (Folder / "map.svg").string();
  WriteFile(Out, "earlier map");
  const TToolRun Run = RunTool({"map", "-o", Out, Edi("not-edi.edi")});
  EXPECT_EQ(Run.ExitStatus, 2);
  EXPECT_NE(Run.Err.find(Edi("not-edi.edi") + ": line 1: not an EDI log"), std::string::npos) << Run.Err;
  EXPECT_EQ(ReadFile(Out), "earlier map");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder / ""), {}), 1);  // no temporary file left
}

TEST(MapCommand, MissingCoastsAreReportedAndNothingIsWritten) {
  const TScratchFolder Folder;
  TMapOptions Options;
  Options.Output = (Folder / "map.svg").string();
  Options.Operands = {"JO65FR", "JO55TT"};
  Options.GshhgFolder = "/nonexistent/gshhg";
  std::ostringstream Err;
  EXPECT_EQ(RunMapCommand(Options, Err), 2);
  EXPECT_EQ(Err.str(),
            "qadrix-cli: the coasts cannot be read (package gmt-gshhg-low): \"/nonexistent/gshhg/binned_GSHHS_i.nc\": "
            "cannot open: No such file or directory\n");
  EXPECT_FALSE(FileExists(Options.Output));
}

}  // namespace
}  // namespace qadrix::cli

namespace qadrix::cli {
namespace {

// A log of QSOs that do not score (no valid locator) takes about the memory
// that edi takes to check it: the map keeps only the QSOs it draws.
TEST(MapProcess, ALogOfQsosThatDoNotScoreTakesTheMemoryOfItsCheck) {
  const TScratchFolder Folder;
  const std::string Log = (Folder / "junk.edi").string();
  WriteFile(Log, GeneratedEdiLog(200'000, [](int Index) {
    return "240507;1800;C" + std::to_string(Index) + ";1;;;;;;Z" + std::to_string(Index % 1000) + "Q;;;;;\r\n";
  }));
  const TToolRun Map = RunTool({"map", "-o", (Folder / "map.svg").string(), Log});
  ASSERT_EQ(Map.ExitStatus, 0) << Map.Err;
  const TToolRun Check = RunTool({"edi", Log}, "", "/dev/null");
  ASSERT_EQ(Check.ExitStatus, 1) << Check.Err;
  // What the map's module with its libraries takes, whatever the log: the
  // map of a pair against the pair alone.
  const TToolRun PairMap = RunTool({"map", "-o", (Folder / "pair.svg").string(), "JO65FR", "JO55TT"});
  const TToolRun Pair = RunTool({"JO65FR", "JO55TT"});
  ASSERT_EQ(PairMap.ExitStatus, 0) << PairMap.Err;
  const long ModuleKiB = std::max(0L, PairMap.PeakResidentKiB - Pair.PeakResidentKiB);
  EXPECT_LT(Map.PeakResidentKiB, Check.PeakResidentKiB + ModuleKiB + 16 * 1024)
      << "map " << Map.PeakResidentKiB << " KiB, edi " << Check.PeakResidentKiB << " KiB, the module "
      << ModuleKiB << " KiB";
}

// Under a limit of the address space that ends the run anywhere from the
// reading to the rendering (librsvg's included), every run either writes
// the map or says "out of memory" with exit status 2 and writes nothing:
// never an abort.
TEST(MapProcess, RunningOutOfMemoryIsReportedNeverAnAbort) {
  const TScratchFolder Folder;
  const std::string Log = (Folder / "big.edi").string();
  WriteFile(Log, GeneratedEdiLog(6'000, [](int Index) {
    return "240507;1800;C" + std::to_string(Index) + "X;1;;;;;;" + SpreadLocator(Index) + ";;;;;\r\n";
  }));
  for (const char* Name : {"map.png", "map.pdf"})
    for (rlim_t MiB = 16; MiB <= 256; MiB += 60) {
      SCOPED_TRACE(std::string(Name) + " " + std::to_string(MiB) + " MiB");
      const std::string Out = (Folder / Name).string();
      const auto Outcome = qadrix::test_support::RunInChildProcess([&] {
        // The module is loaded before the limit: what is limited is the
        // reading, the drawing and the rendering.
        map::MapModule();
        rlimit Limit{};
        ::getrlimit(RLIMIT_AS, &Limit);
        std::ifstream Statm("/proc/self/statm");
        std::size_t Pages = 0;
        Statm >> Pages;
        Limit.rlim_cur = Pages * 4096 + MiB * 1024 * 1024;
        if (::setrlimit(RLIMIT_AS, &Limit) != 0) return;
        ShareHeapUnderAddressLimit();  // as qadrix-cli does
        TMapOptions Options;
        Options.Output = Out;
        Options.Format = *map::MapFormatOfName(Out);
        Options.Source = TMapSource::Edi;
        Options.Operands = {Log};
        std::ostringstream Err;
        const int Status = RunMapCommand(Options, Err);
        const bool Written = Status == 0 && FileExists(Out);
        const bool Refused = Status == 2 && Err.str().find("out of memory") != std::string::npos && !FileExists(Out);
        if (!Written && !Refused) throw std::runtime_error("exit status " + std::to_string(Status) + ": " + Err.str());
      });
      EXPECT_EQ(Outcome.Code, qadrix::test_support::StepSucceeded) << Outcome.Message;
      std::filesystem::remove(Out);
    }
}

}  // namespace
}  // namespace qadrix::cli
