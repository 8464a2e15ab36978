#include "calc/CalculationLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "calc/CalculationRun.h"
#include "files/FileErrors.h"
#include "support/FileTestSupport.h"

namespace qadrix {
namespace {

using test_support::FileExists;
using test_support::PrintTo;
using test_support::ReadFile;
using test_support::WriteFile;

constexpr std::size_t HeaderBytes = 453;  // 3 x (149 characters + CR LF)
constexpr std::size_t LineBytes = 152;    // 150 characters + CR LF

// The record of the example line: JO65FR to FF44.
TCalculation ExampleRecord() {
  TCalculation C;
  C.LocatorA = "JO65FR";
  C.LocatorB = "FF44";
  C.LatA = 55.729166666666667L;
  C.LonA = 12.458333333333333L;
  C.LatB = -35.5L;
  C.LonB = -71;
  C.Wgs84 = TModelResult{12802.661L, TAzimuths{243.641L, 38.351L}};
  C.Ie1924.Distance = 12803.046L;
  C.Spheric = TModelResult{12823.468L, TAzimuths{243.478L, 38.235L}};
  return C;
}

const std::string ExampleLine =
    "JO65FR   FF44      55.7291666667   12.4583333333 -35.5000000000  -71.0000000000    12803   244    38"
    "       12803       12823        12824   243    38 ";

// Columns First to Last of a line, counted from 1.
std::string Columns(const std::string& Line, std::size_t First, std::size_t Last) {
  return Line.substr(First - 1, Last - First + 1);
}

TCalculation Calculated(const char* A, const char* B) {
  return CalculatePair(A, B).Record.value();
}

TEST(CalculationLogLineTest, ExampleLineToTheByte) {
  EXPECT_EQ(CalculationLogLine(ExampleRecord(), '.'), ExampleLine);
  EXPECT_EQ(ExampleLine.size(), 150u);
}

TEST(CalculationLogLineTest, CommaSeparatorInTheDecimalFieldsOnly) {
  const std::string Line = CalculationLogLine(ExampleRecord(), ',');
  EXPECT_EQ(Columns(Line, 19, 32), " 55,7291666667");
  EXPECT_EQ(Columns(Line, 50, 63), "-35,5000000000");
  std::string Expected = ExampleLine;  // its only full stops are decimal separators
  std::replace(Expected.begin(), Expected.end(), '.', ',');
  EXPECT_EQ(Line, Expected);
}

TEST(CalculationLogLineTest, IdenticalLocatorsWriteTheMarkerOfTheSphere) {
  const std::string Line = CalculationLogLine(Calculated("JO65FR", "JO65FR"), '.');
  ASSERT_EQ(Line.size(), 150u);
  EXPECT_EQ(Columns(Line, 1, 18), "JO65FR   JO65FR   ");
  EXPECT_EQ(Columns(Line, 81, 101), "       0     0     0 ");
  EXPECT_EQ(Columns(Line, 102, 113), "          0 ");
  EXPECT_EQ(Columns(Line, 114, 125), "         -1 ");
  EXPECT_EQ(Columns(Line, 126, 150), "           0    -1    -1 ");
}

TEST(CalculationLogLineTest, LocatorsOfTwoAndEightCharacters) {
  TCalculation C = ExampleRecord();
  C.LocatorA = "JO";
  C.LocatorB = "JO65FR55";
  EXPECT_EQ(Columns(CalculationLogLine(C, '.'), 1, 18), "JO       JO65FR55 ");
}

TEST(CalculationLogLineTest, TiesGoAwayFromZero) {
  TCalculation C = ExampleRecord();
  C.Wgs84 = TModelResult{12802.5L, TAzimuths{359.5L, 359.9999L}};
  EXPECT_EQ(Columns(CalculationLogLine(C, '.'), 81, 101), "   12803   360   360 ");
}

TEST(CalculationLogHeaderTest, ThreeLinesOf149CharactersOverTheirColumns) {
  const std::string Line1 = CalculationLogHeaderLine(1);
  const std::string Line2 = CalculationLogHeaderLine(2);
  for (const std::string& Line : {Line1, Line2, CalculationLogHeaderLine(3)}) EXPECT_EQ(Line.size(), 149u);
  EXPECT_EQ(Columns(Line1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(Columns(Line1, 81, 100), "------ WGS 84 ------");
  EXPECT_EQ(Columns(Line1, 103, 114), "-Intl. 1924-");
  EXPECT_EQ(Columns(Line1, 117, 149), "------ Spheric 111,2 km/deg -----");
  const std::map<std::size_t, std::string> Words = {
      {1, "LocatorA"}, {10, "LocatorB"}, {19, "LatitudeA"}, {34, "LongitudeA"}, {50, "LatitudeB"},
      {65, "LongitudeB"}, {81, "Distance"}, {90, "DirAB"}, {96, "DirBA"}, {105, "Distance"},
      {117, "Distance"}, {126, "Commenced_km"}, {139, "DirAB"}, {145, "DirBA"}};
  for (const auto& [Column, Word] : Words) EXPECT_EQ(Line2.substr(Column - 1, Word.size()), Word) << Column;
  EXPECT_EQ(CalculationLogHeaderLine(3), std::string(149, '-'));
}

class CalculationLogFileTest : public test_support::TWorkingDirectoryTest {};

std::string Header() {
  return CalculationLogHeaderLine(1) + "\r\n" + CalculationLogHeaderLine(2) + "\r\n" + CalculationLogHeaderLine(3) +
         "\r\n";
}

TEST_F(CalculationLogFileTest, CreatesTheHeaderOf453Bytes) {
  EnsureCalculationLog();
  const std::string Log = ReadFile(CalculationLogName);
  EXPECT_EQ(Log.size(), HeaderBytes);
  EXPECT_EQ(Log, Header());
}

TEST_F(CalculationLogFileTest, LeavesAnExistingLogUntouched) {
  for (const std::string Contents : {"", "anything\n"}) {
    WriteFile(CalculationLogName, Contents);
    EnsureCalculationLog();
    EXPECT_EQ(ReadFile(CalculationLogName), Contents);
  }
}

TEST_F(CalculationLogFileTest, EachCalculationAddsOneLineOf152Bytes) {
  EnsureCalculationLog();
  AppendCalculation(ExampleRecord(), '.');
  AppendCalculation(Calculated("JO65FR", "JO55TT"), ',');
  const std::string Log = ReadFile(CalculationLogName);
  ASSERT_EQ(Log.size(), HeaderBytes + 2 * LineBytes);
  EXPECT_EQ(Log.substr(HeaderBytes, LineBytes), ExampleLine + "\r\n");
  EXPECT_EQ(Log.substr(HeaderBytes + LineBytes), CalculationLogLine(Calculated("JO65FR", "JO55TT"), ',') + "\r\n");
}

TEST_F(CalculationLogFileTest, LineContinuesALastLineWithoutLineEnd) {
  WriteFile(CalculationLogName, "edited by hand");
  AppendCalculation(ExampleRecord(), '.');
  EXPECT_EQ(ReadFile(CalculationLogName), "edited by hand" + ExampleLine + "\r\n");
}

TEST_F(CalculationLogFileTest, MissingLogIsAnErrorAndIsNotCreated) {
  try {
    AppendCalculation(ExampleRecord(), '.');
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), ENOENT);
    EXPECT_STREQ(Error.what(), "Cannot append to \"Qadrix.txt\": No such file or directory (error 2)");
  }
  EXPECT_FALSE(FileExists(CalculationLogName));
}

TEST_F(CalculationLogFileTest, FolderInPlaceOfTheLogIsAnError) {
  ASSERT_EQ(::mkdir(CalculationLogName, 0755), 0);
  EnsureCalculationLog();  // the name is taken: nothing to create
  try {
    AppendCalculation(ExampleRecord(), '.');
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), EISDIR);
    EXPECT_EQ(Error.Operation(), "append to");
  }
}

TEST_F(CalculationLogFileTest, ReadOnlyLogIsAnErrorAndStaysUnchanged) {
  EnsureCalculationLog();
  ASSERT_EQ(::chmod(".", 0755), 0);  // the unprivileged user may look inside
  ASSERT_EQ(::chmod(CalculationLogName, 0444), 0);
  const int Outcome = test_support::RunAsUnprivilegedUser([] { AppendCalculation(ExampleRecord(), '.'); });
  if (Outcome == test_support::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
  EXPECT_EQ(ReadFile(CalculationLogName), Header());
}

TEST_F(CalculationLogFileTest, FolderThatCannotBeWrittenGetsNoLog) {
  ASSERT_EQ(::chmod(".", 0555), 0);
  const int Outcome = test_support::RunAsUnprivilegedUser([] { EnsureCalculationLog(); });
  ASSERT_EQ(::chmod(".", 0755), 0);
  if (Outcome == test_support::StepUnavailable) GTEST_SKIP() << "cannot run a step as an unprivileged user";
  EXPECT_EQ(Outcome, EACCES);
  EXPECT_FALSE(FileExists(CalculationLogName));
}

TEST_F(CalculationLogFileTest, ShortWriteIsCutBackToTheFormerLength) {
  EnsureCalculationLog();
  // Room for 100 bytes of the 152: the write comes short.
  const int Outcome = test_support::RunWithFileSizeLimit(HeaderBytes + 100, [] { AppendCalculation(ExampleRecord(), '.'); });
  ASSERT_NE(Outcome, test_support::StepUnavailable) << "cannot set a file size limit";
  EXPECT_EQ(Outcome, ENOSPC);
  EXPECT_EQ(ReadFile(CalculationLogName), Header());
}

TEST_F(CalculationLogFileTest, HeaderThatDoesNotFitLeavesNoFile) {
  const int Outcome = test_support::RunWithFileSizeLimit(100, [] { EnsureCalculationLog(); });
  ASSERT_NE(Outcome, test_support::StepUnavailable) << "cannot set a file size limit";
  EXPECT_EQ(Outcome, EFBIG);
  EXPECT_FALSE(FileExists(CalculationLogName));
}

TEST_F(CalculationLogFileTest, FullDiskLeavesNoHalfLine) {
  test_support::TSmallFileSystem Disk(4096);  // one page of tmpfs
  if (!Disk.Mounted()) GTEST_SKIP() << Disk.Reason();
  ASSERT_EQ(::chdir("small"), 0);
  // 100 bytes left in the one page: the line needs a second page.
  const std::string Former = Header() + std::string(4096 - 100 - HeaderBytes, 'x');
  WriteFile(CalculationLogName, Former);
  try {
    AppendCalculation(ExampleRecord(), '.');
    ADD_FAILURE() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), ENOSPC);
  }
  EXPECT_EQ(ReadFile(CalculationLogName), Former);
  ASSERT_EQ(::chdir(".."), 0);
}

TEST_F(CalculationLogFileTest, FullDiskAtCreationLeavesNoHalfHeader) {
  test_support::TSmallFileSystem Disk(4096);
  if (!Disk.Mounted()) GTEST_SKIP() << Disk.Reason();
  ASSERT_EQ(::chdir("small"), 0);
  WriteFile("filler", std::string(4096, 'x'));
  try {
    EnsureCalculationLog();
    ADD_FAILURE() << "no error";
  } catch (const TInOutError& Error) {
    EXPECT_EQ(Error.ErrorCode(), ENOSPC);
  }
  EXPECT_FALSE(FileExists(CalculationLogName));
  ASSERT_EQ(::chdir(".."), 0);
}

TEST_F(CalculationLogFileTest, ProgramsAppendingAtOnceNeverInterleave) {
  EnsureCalculationLog();
  constexpr int Programs = 4;
  constexpr int LinesEach = 50;
  const char* Locators[Programs] = {"JO65FR", "JO55TT", "FF44", "AA00"};
  std::vector<pid_t> Children;
  for (const char* Locator : Locators) {
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      TCalculation C = ExampleRecord();
      C.LocatorA = Locator;
      try {
        for (int Line = 0; Line < LinesEach; ++Line) AppendCalculation(C, '.');
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    Children.push_back(Child);
  }
  for (const pid_t Child : Children) {
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  }
  const std::string Log = ReadFile(CalculationLogName);
  ASSERT_EQ(Log.size(), HeaderBytes + Programs * LinesEach * LineBytes);
  std::map<std::string, int> Count;
  for (std::size_t Start = HeaderBytes; Start < Log.size(); Start += LineBytes) {
    const std::string Line = Log.substr(Start, LineBytes);
    TCalculation C = ExampleRecord();
    C.LocatorA = Line.substr(0, Line.find(' '));
    EXPECT_EQ(Line, CalculationLogLine(C, '.') + "\r\n");
    ++Count[C.LocatorA];
  }
  for (const char* Locator : Locators) EXPECT_EQ(Count[Locator], LinesEach) << Locator;
}

// Something other than a regular file under the log's name: refused at the
// opening, before a line could be written into it, and never waited for.
// A link to /dev/null once took the line and then failed to flush it, with a
// message box at every saved calculation; the line was lost all the same.
struct TSpecialLogCase {
  const char* Name;
  test_support::TSpecialFile Kind;
  bool PipeHasAReader;
  std::string Message;
};

// Expected: EINVAL and the kind that stat(2) gives, as for the settings file.
class SpecialLogFileTest : public CalculationLogFileTest, public ::testing::WithParamInterface<TSpecialLogCase> {};

// In a child process: a named pipe without a reader once made the opening
// wait for ever.
TEST_P(SpecialLogFileTest, AppendingIsAnErrorAtOnce) {
  const TSpecialLogCase& Case = GetParam();
  test_support::MakeSpecialFile(Case.Kind, CalculationLogName);
  const int Reader = Case.PipeHasAReader ? ::open(CalculationLogName, O_RDONLY | O_NONBLOCK) : -1;
  const test_support::TStepOutcome Outcome = test_support::RunInChildProcess([] { AppendCalculation(ExampleRecord(), '.'); });
  EXPECT_EQ(Outcome.Code, EINVAL) << Outcome.Message;
  EXPECT_EQ(Outcome.Message, Case.Message);
  if (Reader >= 0) {
    char Byte;
    EXPECT_LE(::read(Reader, &Byte, 1), 0) << "a line went into the pipe";
    ::close(Reader);
  }
}

TEST_P(SpecialLogFileTest, CreationLeavesItAlone) {
  test_support::MakeSpecialFile(GetParam().Kind, CalculationLogName);
  struct stat Before;
  ASSERT_EQ(::lstat(CalculationLogName, &Before), 0);
  const test_support::TStepOutcome Outcome = test_support::RunInChildProcess([] { EnsureCalculationLog(); });
  EXPECT_EQ(Outcome.Code, test_support::StepSucceeded) << Outcome.Message;
  struct stat After;
  ASSERT_EQ(::lstat(CalculationLogName, &After), 0);
  EXPECT_EQ(After.st_mode, Before.st_mode);
  EXPECT_EQ(After.st_ino, Before.st_ino);
}

using enum test_support::TSpecialFile;
const std::string NamedPipeCause = "Is a named pipe (FIFO), not a regular file";
const std::string SocketCause = "Is a socket, not a regular file";
const std::string DeviceCause = "Is a character device, not a regular file";
const std::string CannotAppend = "Cannot append to \"Qadrix.txt\": ";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialLogFileTest,
    ::testing::Values(
        TSpecialLogCase{"NamedPipe", NamedPipe, false, CannotAppend + NamedPipeCause},
        TSpecialLogCase{"NamedPipeWithAReader", NamedPipe, true, CannotAppend + NamedPipeCause},
        TSpecialLogCase{"Socket", Socket, false, CannotAppend + SocketCause},
        TSpecialLogCase{"LinkToDevNull", LinkToDevNull, false, CannotAppend + DeviceCause}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace qadrix
