// qadrix-cli: the calculations of the Qadrix window for scripts, contest
// work and testing, a pair from the arguments or many from standard input.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/CommandLine.h"
#include "calc/CalculationRun.h"
#include "cli/PairFailure.h"
#include "cli/PairLine.h"
#include "cli/PairOutput.h"
#include "cli/StreamIo.h"
#include "cli/SubcommandLine.h"

namespace qadrix::cli {
namespace {

constexpr int ExitAllCalculated = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitTrouble = 2;  // usage error, or reading or writing failed

void WriteToStandardError(const std::string& Message) {
  std::fputs((std::string(ProgramName) + ": " + Message + "\n").c_str(), stderr);
}

int CalculateArgumentPair(const TOptions& Options) {
  const TPairOutcome Outcome =
      CalculatePair(Options.TextA, Options.TextB, TextNeedOf(Options.Form), Options.DecimalSeparator);
  if (!Outcome.Record) {
    WriteToStandardError(FailureText(Outcome));
    return ExitSomeFailed;
  }
  TOutputBuffer Output(STDOUT_FILENO);
  AppendCalculatedPair(Outcome, Options.Form, true, Options.DecimalSeparator, Output.Text());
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
      const TPairOutcome Outcome = CalculatePair(Pair.TextA, Pair.TextB, Need, Options.DecimalSeparator);
      if (Outcome.Record) {
        AppendCalculatedPair(Outcome, Options.Form, false, Options.DecimalSeparator, Output.Text());
      } else {
        AppendFailedLine(LineNumber, FailureText(Outcome), Options.Form, Output.Text());
        AllCalculated = false;
      }
    }
    Output.WriteIfFull();
  }
  Output.WriteAll();
  return AllCalculated ? ExitAllCalculated : ExitSomeFailed;
}

int Run(int ArgumentCount, const char* const* Arguments) {
  TOptions Options;
  try {
    Options = ParseCommandLine(ArgumentCount - 1, Arguments + 1);
  } catch (const TUsageError& Error) {
    WriteToStandardError(std::string(Error.what()) + "\nTry '" + ProgramName + " --help' for more information.");
    return ExitTrouble;
  }
  try {
    TOutputBuffer Output(STDOUT_FILENO);
    switch (Options.Action) {
      case TAction::ShowHelp:
        Output.Text() = HelpText();
        Output.WriteAll();
        return ExitAllCalculated;
      case TAction::ShowVersion:
        Output.Text() = VersionText();
        Output.WriteAll();
        return ExitAllCalculated;
      case TAction::Calculate:
        return Options.FromStandardInput ? CalculateInputPairs(Options) : CalculateArgumentPair(Options);
    }
  } catch (const std::system_error& Error) {
    WriteToStandardError(Error.what());
  }
  return ExitTrouble;
}

}  // namespace
}  // namespace qadrix::cli

int main(int ArgumentCount, char** Arguments) {
  if (const auto Status = qadrix::cli::RunSubcommand(ArgumentCount, Arguments, std::cout, std::cerr)) return *Status;
  return qadrix::cli::Run(ArgumentCount, Arguments);
}
