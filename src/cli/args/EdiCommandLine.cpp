/*
 * Builds the `edi` subcommand: the FILE operands, the options for JSON, for a corrected log and
 * for threads, and the help text that goes with them. CLI11 writes the parsed values straight into
 * the caller's Options, so that object must outlive the parse. Rules that involve several values
 * together wait for the final callback, which runs once the operands are in.
 */
#include "cli/args/EdiCommandLine.h"

#include <algorithm>

#include "cli/args/CommandParts.h"

namespace qadrix::cli {

namespace {

const TCommandText EdiText = {
    "edi",
    "Check the points of EDI (REG1TEST) contest logs against the contest rule, or correct a log",
    {"edi [--json] FILE...", "edi --fix OUT FILE"},
    "Each QSO scores the commenced kilometres from PWWLo to its locator on the sphere of 111.2 km per degree, "
    "times the band multiplier of CQSOs; a duplicate, an ERROR call, or a locator that is missing or has 4 "
    "characters scores 0, and a QSO in PWWLo's own square scores 1. The report lists the QSOs whose points "
    "differ from the claim, then for each log the records against [QSORecords;N], the claimed points against "
    "CQSOP, the points the rule gives and the best DX against CODXC.\n"
    "\n"
    "FILE '-' is standard input.\n"
    "\n"
    "--fix changes only the QSO points that differ, CQSOP, CToSc (when it is CQSOP, or CQSOP times the band "
    "multiplier) and CODXC, keeping the log's way of writing the points (with or without the band multiplier); "
    "every other byte of the log stays as it was. With OUT '-' the corrected log goes to standard output and "
    "the report to standard error.\n"
    "\n"
    "Exit status: 0 when every claim agrees with the rule, 1 when something differs or cannot be checked (a "
    "PWWLo of 4 characters), 2 when a file cannot be "
    "read, the report cannot be written or the command line is wrong.",
};

void CheckOperands(const TEdiOptions& Options) {
  if (Options.Files.empty()) throw TUsageError("'edi' needs at least one FILE, the EDI log to check");
  // Standard input can be read to its end once, so a second '-' would find nothing left.
  if (std::count(Options.Files.begin(), Options.Files.end(), "-") > 1)
    throw TUsageError("'-' (standard input) may be given only once");
  // One OUT holds one corrected log: `--fix out.edi a.edi b.edi` counts 2 files and is refused. An
  // empty FixOutput means that --fix was not given, which holds because the option's own check
  // refuses an empty name.
  if (!Options.FixOutput.empty() && Options.Files.size() != 1)
    throw TUsageError("--fix corrects one FILE, not " + std::to_string(Options.Files.size()));
}

}  // namespace

CLI::App& AddEdiCommand(CLI::App& Main, TEdiOptions& Options) {
  CLI::App& Edi = AddCommand(Main, EdiText, Options.Files);
  CLI::Option* Json =
      Edi.add_flag("--json", Options.Json, "one JSON object per file, for programs, in place of the report")
          ->trigger_on_parse();
  // excludes works both ways in CLI11, so --json and --fix refuse each other in either order.
  Edi.add_option("--fix", Options.FixOutput,
                 "write the corrected log of FILE to OUT, whole or not at all ('-': standard output); FILE itself "
                 "is never written")
      ->option_text("OUT")
      ->check(CLI::Validator(
          [](const std::string& Out) { return Out.empty() ? "option '--fix' needs a file name" : std::string(); },
          ""))
      ->excludes(Json)
      ->trigger_on_parse();
  AddThreadsOption(Edi, Options.Threads, "check the logs");
  // The number of operands is not known while the options are parsed: `edi --fix out.edi a.edi`
  // reaches --fix before its FILE.
  Edi.final_callback([&Options] { CheckOperands(Options); });
  return Edi;
}

}  // namespace qadrix::cli
