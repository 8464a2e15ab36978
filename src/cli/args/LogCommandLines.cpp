// The command lines of the log commands.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "cli/args/CommandParts.h"
#include "cli/args/Commands.h"
#include "jobs/AdifJob.h"
#include "jobs/ContestJob.h"
#include "jobs/EarthModelNames.h"

namespace qadrix::cli {

CLI::App& AddEdiCommand(CLI::App& Main, TEdiOptions& Options) {
  CLI::App& Edi = AddCommand(Main, "edi", Options.Files);
  CLI::Option* Json = Edi.add_flag("--json", Options.Json);
  Edi.add_option("--fix", Options.FixOutput)->check(FileNamed("--fix"))->excludes(Json);
  AddThreadsOption(Edi, Options.Threads);
  Edi.final_callback([&Options] {
    if (Options.Files.empty()) throw TUsageError("'edi' needs at least one FILE, the EDI log to check");
    if (std::count(Options.Files.begin(), Options.Files.end(), "-") > 1)
      throw TUsageError("'-' (standard input) may be given only once");
    if (!Options.FixOutput.empty() && Options.Files.size() != 1)
      throw TUsageError("--fix corrects one FILE, not " + std::to_string(Options.Files.size()));
  });
  return Edi;
}

CLI::App& AddContestCommand(CLI::App& Main, TContestCommandOptions& Options) {
  CLI::App& Contest = AddCommand(Main, "contest", Options.Logs);
  CLI::Option* Json = Contest.add_flag("--json", Options.Json);
  Contest.add_option("-o,--output", Options.OutputFolder)->excludes(Json);
  Contest.add_option("--rules", Options.RulesFile);
  Contest.add_option("--notes", Options.NotesFile);
  // The limit in the message comes from the same constant as the check, so the two cannot drift
  // apart. Without the option ToleranceMinutes stays empty and goes to the job that way, so 0
  // differs from not given.
  Contest.add_option("--tolerance", Options.ToleranceMinutes)
      ->transform(DecimalIn(0, jobs::LargestToleranceMinutes,
                            "option '--tolerance' takes a whole number from 0 to " +
                                std::to_string(jobs::LargestToleranceMinutes)));
  // One value for each --checklog: in `--checklog a.edi b.edi` the second name stays an operand
  // and is judged as a LOG. Otherwise the vector option would take both.
  Contest.add_option("--checklog", Options.Checklogs)->allow_extra_args(false);
  Contest.add_option("--received", Options.ReceivedFile);
  AddThreadsOption(Contest, Options.Threads);
  Contest.final_callback([&Options] {
    if (Options.Logs.empty()) throw TUsageError("'contest' needs at least one LOG, an EDI log or a folder of them");
    // An absent --notes is fine; a given but empty name is refused here, because NotesFile then
    // has a value and the run would try to write there.
    if (Options.NotesFile && Options.NotesFile->empty()) throw TUsageError("--notes needs the name of a file");
  });
  return Contest;
}

CLI::App& AddAdifCommand(CLI::App& Main, TAdifOptions& Options) {
  // Options.File holds one name, so the operands go into a vector of their own. CLI11 fills it by
  // reference after this function has returned; the callback's copy of the pointer keeps it alive.
  auto Files = std::make_shared<std::vector<std::string>>();
  CLI::App& Adif = AddCommand(Main, "adif", *Files);
  std::map<std::string, jobs::TEarthModel> Models;
  for (const jobs::TEarthModelName& Each : jobs::EarthModelNames) Models.emplace(Each.Name, Each.Model);
  // CheckedTransformer keeps its own copy of Models, so the local map may go. It replaces a known
  // name with its model, and other names are refused with the text of EarthModelRefusal.
  Adif.add_option("--model", Options.Fill.Model)
      ->transform(RefusedWith(CLI::CheckedTransformer(Models), jobs::EarthModelRefusal("option '--model'")));
  Adif.add_option("--decimals", Options.Fill.Decimals)
      ->transform(DecimalIn(0, jobs::MostAdifDecimals,
                            "option '--decimals' takes a whole number from 0 to " +
                                std::to_string(jobs::MostAdifDecimals)));
  Adif.add_flag("--overwrite-distance", Options.Fill.Overwrite);
  AddOwnLocatorOption(Adif, Options.Fill.OwnLocator);
  Adif.add_option("-o,--output", Options.OutputFile)->check(FileNamed("--output"));
  AddThreadsOption(Adif, Options.Threads);
  Adif.final_callback([Files, &Options] {
    if (Files->empty()) throw TUsageError("'adif' needs a FILE, the ADIF log to fill");
    if (Files->size() > 1) throw TUsageError("'adif' fills one FILE, not " + std::to_string(Files->size()));
    // front() is reached with exactly one name: none, and two or more, were refused above.
    Options.File = Files->front();
  });
  return Adif;
}

// --band: a band's name in MHz (50, 144, 432, 1296, ...) or a frequency of
// it as PBand writes one ("145", "1,3 GHz").
const CLI::Validator BandName(
    [](std::string& Text) {
      // A transform rewrites the text before it is converted, so "145" goes on as "144" and the
      // options hold bands, not frequencies. Returning an empty text accepts the value.
      const std::optional<int> Band = jobs::BandOfPBand(Text);
      if (!Band) return std::string("option '--band' takes a band in MHz: 50, 70, 144, 432, 1296, 2320, ...");
      Text = std::to_string(*Band);
      return std::string();
    },
    "");

CLI::App& AddEntryCommand(CLI::App& Main, TEntryCommandOptions& Options) {
  // Entry names a part of Options, so the callback's reference to it stays good after the return,
  // as long as Options lives.
  jobs::TEntryOptions& Entry = Options.Entry;
  CLI::App& Command = AddCommand(Main, "entry", Entry.AdifFiles);
  Command.add_option("--station", Entry.StationFile);
  Command.add_option("--rules", Entry.RulesFile);
  Command.add_option("--contest", Entry.Contest);
  Command.add_option("--section", Entry.Section);
  // Several bands need --band repeated: in `--band 144 432` the 432 is taken as an ADIF operand.
  Command.add_option("--band", Entry.Bands)->transform(BandName)->allow_extra_args(false);
  Command.add_option("-o,--output", Options.OutputFolder);
  Command.final_callback([&Entry] {
    if (Entry.AdifFiles.empty()) throw TUsageError("'entry' needs at least one ADIF, the logger's ADIF export");
    if (std::count(Entry.AdifFiles.begin(), Entry.AdifFiles.end(), "-") > 1)
      throw TUsageError("'-' (standard input) may be given only once");
  });
  return Command;
}

}  // namespace qadrix::cli
