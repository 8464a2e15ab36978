// qadrix-cli: the calculations of the Qadrix window for scripts, contest
// work and testing, a pair from the arguments or many from standard input.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/PairFailure.h"
#include "cli/commands/AdifCommand.h"
#include "cli/args/CommandLine.h"
#include "cli/commands/ContestCommand.h"
#include "cli/commands/EntryCommand.h"
#include "cli/commands/EdiCommand.h"
#include "cli/commands/MapCommand.h"
#include "cli/ExitStatus.h"
#include "jobs/GivenPair.h"
#include "cli/pairs/PairOutput.h"
#include "cli/pairs/PairStream.h"
#include "cli/commands/StandardStreams.h"
#include "cli/pairs/StreamIo.h"
#include "text/ShownBytes.h"
#include "text/Utf8.h"
#include "work/ThreadHeaps.h"

namespace qadrix::cli {
namespace {

void WriteToStandardError(const std::string& Message) {
  std::fputs((std::string(ProgramName) + ": " + Message + "\n").c_str(), stderr);
}

int CalculateArgumentPair(const TOptions& Options) {
  const TPairOutcome Outcome = jobs::CalculateGivenPair(Options.TextA, Options.TextB);
  if (!Outcome.Record) {
    WriteToStandardError(EscapedText(FailureText(Outcome)));
    return ExitSomeFailed;
  }
  TOutputBuffer Output(STDOUT_FILENO);
  AppendCalculatedPair(Outcome, Options.Form, true, SummaryOptionsOf(Options), Output.Text());
  Output.WriteAll();
  return ExitAllGood;
}

int WriteToStandardOutput(const std::string& Text) {
  TOutputBuffer Output(STDOUT_FILENO);
  Output.Text() = Text;
  Output.WriteAll();
  return ExitAllGood;
}

// A log command, its report or log written to standard output. Refused
// when standard output is one of Logs, which the shell has emptied or
// appends to.
int RunLogCommand(const std::vector<std::string>& Logs, const std::function<int(std::ostream&)>& Command) {
  const std::string LogOnOutput = LogThatIsStandardOutput(Logs);
  if (!LogOnOutput.empty()) {
    WriteToStandardError(ShownBytes(LogNameOf(LogOnOutput)) +
                         ": is standard output as well; the output must go to another file");
    return ExitTrouble;
  }
  TDescriptorStreamBuffer Buffer(STDOUT_FILENO, "standard output");
  std::ostream Out(&Buffer);
  Out.exceptions(std::ios::badbit);
  const int Status = Command(Out);
  Out.flush();
  return Status;
}

int Run(int ArgumentCount, const char* const* Arguments) {
  TCommandLine CommandLine;
  try {
    CommandLine = ParseCommandLine(ArgumentCount, Arguments);
  } catch (const TUsageError& Error) {
    WriteToStandardError(EscapedText(Error.what()) + "\nTry '" + Error.Command() + " --help' for more information.");
    return ExitTrouble;
  }
  try {
    const TOptions& Options = CommandLine.Pairs;
    switch (CommandLine.Command) {
      case TCommand::ShowHelp:
        return WriteToStandardOutput(CommandLine.HelpText);
      case TCommand::ShowVersion:
        return WriteToStandardOutput(VersionText());
      case TCommand::CalculatePairs:
        return Options.FromStandardInput ? CalculateInputPairs(Options, STDIN_FILENO, STDOUT_FILENO)
                                           : CalculateArgumentPair(Options);
      case TCommand::Edi:
        return RunLogCommand(CommandLine.Edi.Files,
                             [&](std::ostream& Out) { return RunEdiCommand(CommandLine.Edi, Out, std::cerr); });
      case TCommand::Contest: {
        TContestCommandOptions Contest = CommandLine.Contest;
        Contest.ProgressOnTerminal = ::isatty(STDERR_FILENO) == 1;
        std::vector<std::string> Logs = Contest.Logs;
        Logs.insert(Logs.end(), Contest.Checklogs.begin(), Contest.Checklogs.end());
        return RunLogCommand(Logs, [&](std::ostream& Out) { return RunContestCommand(Contest, Out, std::cerr); });
      }
      case TCommand::Adif: {
        const TAdifOptions& Adif = CommandLine.Adif;
        return RunLogCommand(WritesStandardOutput(Adif) ? std::vector{Adif.File} : std::vector<std::string>{},
                             [&](std::ostream& Out) { return RunAdifCommand(Adif, Out, std::cerr); });
      }
      case TCommand::Entry:
        return RunEntryCommand(CommandLine.Entry, std::cerr);
      case TCommand::Map:
        return RunMapCommand(CommandLine.Map, std::cerr);
      case TCommand::Locator:
        return WriteToStandardOutput(LocatorCommandText(CommandLine.Locator));
      case TCommand::Square:
        return WriteToStandardOutput(SquareCommandText(CommandLine.Square));
      case TCommand::Sun:
        return WriteToStandardOutput(SunCommandText(CommandLine.Sun));
    }
  } catch (const std::system_error& Error) {
    WriteToStandardError(Error.what());
  }
  return ExitTrouble;
}

}  // namespace
}  // namespace qadrix::cli

int main(int ArgumentCount, char** Arguments) {
  qadrix::ShareHeapUnderAddressLimit();
  qadrix::cli::TakeClosedStandardDescriptors();
  return qadrix::cli::Run(ArgumentCount, Arguments);
}
