/*
 * Registers the contest subcommand and binds its command line to a TContestCommandOptions. The
 * words that no option takes gather in Options.Logs, while the options fill the other fields
 * during the parse. Whether any log was named can be told only at the end, so a final callback
 * checks it. No log is opened or judged here; the options are just filled for the command that
 * runs later.
 */
#include "cli/args/ContestCommandLine.h"

#include "cli/args/CommandParts.h"

namespace qadrix::cli {

namespace {

// These strings are plain text that nothing ties to the options added below, so a change there has
// to be repeated here. The usage line, for one, spells out with "--json | -o DIR" the exclusion
// set on --output.
const TCommandText ContestText = {
    "contest",
    "Judge a whole contest: cross-check every EDI log against the others and rank the entries",
    {"contest [--rules FILE] [--tolerance MIN] [--checklog FILE]... [--json | -o DIR] LOG..."},
    "LOG is an EDI log or a folder of them (its files named *.edi). A station is its base call, the longest part "
    "between slashes (DL/S50AAA/P is S50AAA); a log's band comes from PBand. Each QSO gets the first verdict that "
    "applies: invalid (date, time or call unreadable, or no received locator of 6 or 8 characters), out-of-period "
    "and not-eligible (by the rules file), duplicate (the station worked before on the band), then by the worked "
    "station's log: confirmed, not-in-log, time (further apart than the tolerance), busted-locator (the received "
    "locator is not its PWWLo), busted-exchange (the received serial is not the one it sent); without its log: "
    "busted-call (a station one slip away holds the QSO), unverified (it counts), or unique (the rules remove "
    "it). A confirmed or unverified QSO scores the commenced kilometres from PWWLo to the received locator on the "
    "sphere, as 'edi' scores them, times the band's multiplier.\n"
    "\n"
    "A log that cannot be read is reported and left out; of two logs of one station on one band the one given "
    "last counts. Checklogs confirm other stations' QSOs and get no place in the results.\n"
    "\n"
    "The results list per band and section each entry's rank, call, locator, QSOs claimed and valid, points "
    "claimed and final, and best DX, then how many QSOs got each verdict. --json writes {\"Entries\": [{\"File\", "
    "\"Call\", \"Band\", \"Section\", \"Locator\", \"ClaimedPoints\", \"Points\", \"Qsos\": [{\"Line\", \"Call\", "
    "\"Verdict\", \"Points\", \"Reason\"}]}], \"Messages\": [...]} instead, Messages the messages about "
    "the logs.\n"
    "\n"
    "-o DIR writes, besides the results, the result files into the folder DIR (made where missing): results.csv "
    "(one row per entry), ubn/CALL_BAND.txt (each entry's UBN report: every lost QSO with its verdict, reason and "
    "the other station's record), entries/CALL_BAND.html (each entry's QSO table coloured by verdict and its map) "
    "and index.html (the results, linking the entries' pages), static HTML readable offline. CALL_BAND keeps of "
    "the call its letters in capitals and digits, '/' as '-': DL/S50AAA/P on 144 MHz is DL-S50AAA-P_144.\n"
    "\n"
    "Exit status: 0 when every log was judged, 2 when a log was left out (the others are judged), the rules file "
    "is wrong, no log can be read, a file of -o cannot be written, memory runs out or the command line is wrong.",
};

}  // namespace

CLI::App& AddContestCommand(CLI::App& Main, TContestCommandOptions& Options) {
  CLI::App& Contest = AddCommand(Main, ContestText, Options.Logs);
  // The pointer is kept because --output names this option in its excludes, so the flag has to be
  // added first.
  CLI::Option* Json =
      Contest.add_flag("--json", Options.Json, "the judged QSOs of every entry as one JSON object, in place of the results")
          ->trigger_on_parse();
  // CLI11 records an exclusion on both options, so the order in which the user gives them does not
  // matter. ExclusionMessage then finds both and says "choose only one of --json and --output".
  Contest
      .add_option("-o,--output", Options.OutputFolder,
                  "write results.csv, a UBN report and an HTML page with a map for each entry, and index.html into "
                  "the folder DIR")
      ->option_text("DIR")
      ->excludes(Json)
      ->trigger_on_parse();
  Contest
      .add_option("--rules", Options.RulesFile,
                  "the contest's rules file (TOML): name, periods, bands and multipliers, sections, tolerance, "
                  "uniques, rst, calls")
      ->option_text("FILE")
      ->trigger_on_parse();
  // Both ends are allowed: 1440, a full day, passes and 1441 is refused. The message names the
  // option itself because MessageOf cuts off the "--tolerance: " that CLI11 puts before it.
  Contest
      .add_option("--tolerance", Options.ToleranceMinutes,
                  "the minutes two logs' times of one QSO may differ, 0 to 1440 (default 10, or the rules')")
      ->option_text("MIN")
      ->check(RefusedWith(CLI::Range(0, 24 * 60), "option '--tolerance' takes a whole number from 0 to 1440"))
      ->trigger_on_parse();
  // Each --checklog takes exactly one word. Without allow_extra_args(false) a repeatable option
  // would go on taking words, and in "--checklog a.edi b.edi" the contest log b.edi would become a
  // checklog too.
  Contest
      .add_option("--checklog", Options.Checklogs,
                  "a log (or folder of logs) that confirms other stations' QSOs and gets no place; may be repeated")
      ->option_text("FILE")
      ->allow_extra_args(false)
      ->trigger_on_parse();
  AddThreadsOption(Contest, Options.Threads, "read and judge the logs", "; the results are the same on any number");
  // Runs after the operands are stored; an earlier check would find Logs still empty. "contest
  // --help" needs no LOG, since the help flag throws before this point. The error carries the
  // default command name, which ParseCommandLine replaces with "qadrix-cli contest".
  Contest.final_callback([&Options] {
    if (Options.Logs.empty()) throw TUsageError("'contest' needs at least one LOG, an EDI log or a folder of them");
  });
  return Contest;
}

}  // namespace qadrix::cli
