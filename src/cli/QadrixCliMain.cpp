// qadrix-cli: the calculations of the Qadrix window for scripts, contest
// work and testing, a pair from the arguments or many from standard input.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "cli/CommandLine.h"
#include "cli/PairCalculation.h"
#include "cli/PairLine.h"
#include "cli/PairOutput.h"
#include "cli/StreamIo.h"

namespace qadrix::cli {
namespace {

constexpr int ExitAllCalculated = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitTrouble = 2;  // usage error, or reading or writing failed

void WriteToStandardError(const std::string& Message) {
  std::fputs((std::string(ProgramName) + ": " + Message + "\n").c_str(), stderr);
}

int CalculateArgumentPair(const TOptions& Options) {
  const TPairResult Result =
      CalculatePair(Options.TextA, Options.TextB, Options.DecimalSeparator, TextNeedOf(Options.Form));
  if (!Result.Record) {
    WriteToStandardError(Result.Failure);
    return ExitSomeFailed;
  }
  TOutputBuffer Output(STDOUT_FILENO);
  AppendCalculatedPair(Result, Options.Form, true, Options.DecimalSeparator, Output.Text());
  Output.WriteAll();
  return ExitAllCalculated;
}

int CalculateInputPairs(const TOptions& Options) {
  TLineReader Input(STDIN_FILENO);
  TOutputBuffer Output(STDOUT_FILENO);
  const TTextNeed Need = TextNeedOf(Options.Form);
  bool AllCalculated = true;
  long LineNumber = 0;
  std::string_view Line;
  std::string Problem;
  while (Input.NextLine(Line)) {
    ++LineNumber;
    TPairTexts Pair;
    if (!SplitPairLine(Line, Pair, Problem)) {
      AppendFailedLine(LineNumber, Problem, Options.Form, Output.Text());
      AllCalculated = false;
    } else {
      const TPairResult Result = CalculatePair(Pair.TextA, Pair.TextB, Options.DecimalSeparator, Need);
      if (Result.Record) {
        AppendCalculatedPair(Result, Options.Form, false, Options.DecimalSeparator, Output.Text());
      } else {
        AppendFailedLine(LineNumber, Result.Failure, Options.Form, Output.Text());
        AllCalculated = false;
      }
    }
    Output.WriteIfFull();
  }
  Output.WriteAll();
  return AllCalculated ? ExitAllCalculated : ExitSomeFailed;
}

int WriteToStandardOutput(const std::string& Text) {
  TOutputBuffer Output(STDOUT_FILENO);
  Output.Text() = Text;
  Output.WriteAll();
  return ExitAllCalculated;
}

int Run(int ArgumentCount, const char* const* Arguments) {
  TCommandLine CommandLine;
  try {
    CommandLine = ParseCommandLine(ArgumentCount - 1, Arguments + 1);
  } catch (const TUsageError& Error) {
    WriteToStandardError(std::string(Error.what()) + "\nTry '" + Error.Command() + " --help' for more information.");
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
        return Options.FromStandardInput ? CalculateInputPairs(Options) : CalculateArgumentPair(Options);
      // The subcommands' work: RunEdiCommand(CommandLine.Edi) and RunAdifCommand(CommandLine.Adif).
      case TCommand::Edi:
        WriteToStandardError("'edi' is not built yet");
        return ExitTrouble;
      case TCommand::Adif:
        WriteToStandardError("'adif' is not built yet");
        return ExitTrouble;
    }
  } catch (const std::system_error& Error) {
    WriteToStandardError(Error.what());
  }
  return ExitTrouble;
}

}  // namespace
}  // namespace qadrix::cli

int main(int ArgumentCount, char** Arguments) {
  return qadrix::cli::Run(ArgumentCount, Arguments);
}
