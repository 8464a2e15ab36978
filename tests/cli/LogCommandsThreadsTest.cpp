// qadrix-cli edi and adif on several threads write exactly what they write
// on one: the report, the JSON, the corrected and the filled log, the
// summary, the warnings (their order and their cap) and the exit status,
// on the fixtures and on generated logs of many stretches. Running out of
// memory on the way still ends with exit status 2 and no file written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands/AdifCommand.h"
#include "cli/commands/EdiCommand.h"
#include "logs/LogFixtures.h"
#include "support/FileTestSupport.h"
#include "work/ThreadHeaps.h"

namespace qadrix::cli {
namespace {

using qadrix::test_support::FileExists;
using qadrix::test_support::ReadFile;
using qadrix::test_support::WriteFile;
using qadrix::testing::FixturePath;
using qadrix::testing::PairFormContestKm;

constexpr int GeneratedRecords = 3000;  // a dozen stretches of 256

// Locators spread over a few fields, repeated now and then, as in a real log.
std::string LocatorNumber(int Index) {
  const unsigned Value = static_cast<unsigned>(Index) * 2654435761u;
  std::string Locator = "JO00AA";
  Locator[1] = "NO"[Value % 2];
  Locator[2] = static_cast<char>('0' + (Value >> 3) % 10);
  Locator[3] = static_cast<char>('0' + (Value >> 7) % 10);
  Locator[4] = static_cast<char>('A' + (Value >> 11) % 24);
  Locator[5] = static_cast<char>('A' + (Value >> 16) % 24);
  return Locator;
}

// A band multiplier of 2; claims that agree and claims that differ; long,
// lower-case, invalid, short and missing locators, duplicates, ERROR calls
// and blank lines spread over every stretch (more than 20 of some kinds of
// warning, so that they are cut); records after the [END;...] line.
std::string GeneratedEdiLog() {
  std::string Records;
  for (int Index = 0; Index < GeneratedRecords; ++Index) {
    if (Index == GeneratedRecords - 300) Records += "[END;OZ9SIG]\r\n";
    if (Index % 400 == 7) Records += "\r\n";
    std::string Locator = LocatorNumber(Index);
    std::string Claim = std::to_string(2 * PairFormContestKm("JO65FR", Locator));
    if (Index % 3 == 0) Claim = "100";
    if (Index % 97 == 0) Locator += "12";
    if (Index % 89 == 0) Locator = "jo55tt";
    if (Index % 83 == 0) Locator = "JO55ZZ";
    if (Index % 53 == 0) Locator.clear();
    if (Index % 47 == 0) Locator = "JO55";
    const std::string Call = Index % 61 == 0 ? "ERROR" : "OZ" + std::to_string(Index) + "X";
    Records += "240504;1400;" + Call + ";1;59;001;59;001;;" + Locator + ";" + Claim + ";;;;" +
               (Index % 71 == 0 ? "D" : "") + "\r\n";
  }
  return "[REG1TEST;1]\r\nPCall=OZ9SIG\r\nPWWLo=JO65FR\r\nCQSOs=" + std::to_string(GeneratedRecords) +
         ";2\r\nCQSOP=12345\r\nCToSc=24690\r\nCODXC=OZ1ABC;JO55TT;53\r\n[Remarks]\r\n[QSORecords;" +
         std::to_string(GeneratedRecords) + "]\r\n" + Records;
}

std::string AdifField(const std::string& Name, const std::string& Data) {
  return "<" + Name + ":" + std::to_string(Data.size()) + ">" + Data + " ";
}

// Records with and without DISTANCE (empty ones too), GRIDSQUARE and
// MY_GRIDSQUARE, invalid locators and the long path; the last without <EOR>.
std::string GeneratedAdifLog() {
  std::string Text = "Generated log\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";
  for (int Index = 0; Index < GeneratedRecords; ++Index) {
    Text += AdifField("CALL", "OZ" + std::to_string(Index) + "X");
    if (Index % 43 != 0) Text += AdifField("GRIDSQUARE", Index % 31 == 0 ? "ZZ99" : LocatorNumber(Index % 700));
    if (Index % 10 != 0) Text += AdifField("MY_GRIDSQUARE", Index % 20 == 1 ? "jo65fr" : "JO65FR");
    if (Index % 37 == 0) Text += AdifField("DISTANCE", "123");
    if (Index % 41 == 0) Text += "<DISTANCE:0> ";
    if (Index % 29 == 0) Text += AdifField("ANT_PATH", "L");
    if (Index + 1 < GeneratedRecords) Text += "<EOR>\r\n";
  }
  return Text;
}

struct TOutcome {
  int ExitStatus = -1;
  std::string Out;
  std::string Err;
  std::string Written;  // the file written, if any

  bool operator==(const TOutcome&) const = default;
};

// One command on one log; Threads and the file to write are filled in.
using TCommand = std::function<int(const std::string& Log, const std::string& Written, unsigned Threads,
                                   std::ostream& Out, std::ostream& Err)>;

struct TCommandRow {
  const char* Name;
  const char* Folder;  // of the fixtures it takes
  TCommand Run;
};

TEdiOptions EdiOptions(const std::string& Log, unsigned Threads) {
  TEdiOptions Options;
  Options.Files = {Log};
  Options.Threads = Threads;
  return Options;
}

TAdifOptions AdifOptions(const std::string& Log, unsigned Threads) {
  TAdifOptions Options;
  Options.File = Log;
  Options.Threads = Threads;
  return Options;
}

const TCommandRow Commands[] = {
    {"EdiReport", "edi",
     [](const std::string& Log, const std::string&, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       return RunEdiCommand(EdiOptions(Log, Threads), Out, Err);
     }},
    {"EdiJson", "edi",
     [](const std::string& Log, const std::string&, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       TEdiOptions Options = EdiOptions(Log, Threads);
       Options.Json = true;
       return RunEdiCommand(Options, Out, Err);
     }},
    {"EdiFix", "edi",
     [](const std::string& Log, const std::string& Written, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       TEdiOptions Options = EdiOptions(Log, Threads);
       Options.FixOutput = Written;
       return RunEdiCommand(Options, Out, Err);
     }},
    {"AdifToStandardOutput", "adif",
     [](const std::string& Log, const std::string&, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       return RunAdifCommand(AdifOptions(Log, Threads), Out, Err);
     }},
    {"AdifSphereOverwrittenToFile", "adif",
     [](const std::string& Log, const std::string& Written, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       TAdifOptions Options = AdifOptions(Log, Threads);
       Options.OutputFile = Written;
       Options.Fill = TAdifFillOptions{TEarthModel::Spheric, 3, true, "JO65FR"};
       return RunAdifCommand(Options, Out, Err);
     }},
    {"Adif1924", "adif",
     [](const std::string& Log, const std::string&, unsigned Threads, std::ostream& Out, std::ostream& Err) {
       TAdifOptions Options = AdifOptions(Log, Threads);
       Options.Fill = TAdifFillOptions{TEarthModel::Ie1924, 0, false, "KP20"};
       return RunAdifCommand(Options, Out, Err);
     }},
};

class TLogCommandThreads : public qadrix::test_support::TWorkingDirectoryTest {
 protected:
  TOutcome Run(const TCommandRow& Command, const std::string& Log, unsigned Threads) {
    std::filesystem::remove("written");
    std::ostringstream Out, Err;
    TOutcome Outcome;
    Outcome.ExitStatus = Command.Run(Log, "written", Threads, Out, Err);
    Outcome.Out = Out.str();
    Outcome.Err = Err.str();
    if (FileExists("written")) Outcome.Written = ReadFile("written");
    return Outcome;
  }

  // The logs a command takes: its fixtures and a generated log.
  std::vector<std::string> Logs(const TCommandRow& Command) {
    std::vector<std::string> Paths;
    for (const auto& Entry : std::filesystem::directory_iterator(FixturePath(Command.Folder)))
      Paths.push_back(Entry.path().string());
    std::sort(Paths.begin(), Paths.end());
    const bool Edi = std::string(Command.Folder) == "edi";
    WriteFile(Edi ? "generated.edi" : "generated.adi", Edi ? GeneratedEdiLog() : GeneratedAdifLog());
    Paths.push_back(Directory() + (Edi ? "/generated.edi" : "/generated.adi"));
    return Paths;
  }
};

TEST_F(TLogCommandThreads, EveryOutputIsTheSameOnAnyNumberOfThreads) {
  for (const TCommandRow& Command : Commands) {
    for (const std::string& Log : Logs(Command)) {
      SCOPED_TRACE(std::string(Command.Name) + " " + Log);
      const TOutcome OnOne = Run(Command, Log, 1);
      for (const unsigned Threads : {2u, 5u}) {
        SCOPED_TRACE(Threads);
        const TOutcome OnSeveral = Run(Command, Log, Threads);
        EXPECT_EQ(OnSeveral.ExitStatus, OnOne.ExitStatus);
        EXPECT_EQ(OnSeveral.Out, OnOne.Out);
        EXPECT_EQ(OnSeveral.Err, OnOne.Err);
        EXPECT_EQ(OnSeveral.Written, OnOne.Written);
      }
    }
  }
}

// The generated logs give what the rows above rely on: warnings cut in
// several stretches, records after [END;...] and every kind of skipped record.
TEST_F(TLogCommandThreads, GeneratedLogsCrossStretchesWithWarningsAndSkips) {
  const TOutcome Report = Run(Commands[0], Logs(Commands[0]).back(), 2);
  EXPECT_EQ(Report.ExitStatus, 1);
  EXPECT_NE(Report.Out.find("QSO records: 3000 ([QSORecords;3000])"), std::string::npos);
  EXPECT_NE(Report.Out.find("more warnings like: a QSO locator of more than 6 characters"), std::string::npos);
  EXPECT_NE(Report.Out.find("a QSO record after the [END;...] line"), std::string::npos);
  const TOutcome Filled = Run(Commands[3], Logs(Commands[3]).back(), 2);
  EXPECT_EQ(Filled.ExitStatus, 1);
  EXPECT_NE(Filled.Err.find("3000 records: "), std::string::npos);
  for (const char* Skip : {"without GRIDSQUARE", "without MY_GRIDSQUARE", "with an invalid locator",
                           "on the long path", "without <EOR> at the end of the file"})
    EXPECT_NE(Filled.Err.find(Skip), std::string::npos) << Skip << "\n" << Filled.Err;
}

// Under a limit of the address space that ends the run anywhere from the
// reading to the writing (a thread's stack included), every run either
// ends whole or says "out of memory" with exit status 2 and writes no file.
TEST_F(TLogCommandThreads, RunningOutOfMemoryOnTheWayWritesNothing) {
  WriteFile("big.edi", GeneratedEdiLog());
  const std::string Log = Directory() + "/big.edi";
  for (rlim_t KiB = 128; KiB <= 2560; KiB += 128) {
    SCOPED_TRACE(KiB);
    const auto Outcome = qadrix::test_support::RunInChildProcess([&] {
      std::ofstream Out("/dev/null");
      std::ostringstream Err;
      if (!qadrix::test_support::LimitAddressSpaceToKiBMore(KiB)) return;
      TEdiOptions Options = EdiOptions(Log, 4);
      Options.FixOutput = "fixed.edi";
      const int Status = RunEdiCommand(Options, Out, Err);
      const bool Whole = Status == 1 && FileExists("fixed.edi");
      const bool Refused = Status == 2 && Err.str().find("out of memory") != std::string::npos && !FileExists("fixed.edi");
      if (!Whole && !Refused) throw std::runtime_error("exit status " + std::to_string(Status) + ": " + Err.str());
    });
    EXPECT_EQ(Outcome.Code, qadrix::test_support::StepSucceeded) << Outcome.Message;
    std::filesystem::remove("fixed.edi");
  }
}

}  // namespace
}  // namespace qadrix::cli
