#include "cli/args/AdifCommandLine.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <vector>

#include "cli/args/CommandParts.h"

namespace qadrix::cli {

namespace {

const TCommandText AdifText = {
    "adif",
    "Fill the distance into the records of an ADIF log",
    {"adif [OPTION]... FILE"},
    "Each record of FILE (an ADI file) that has GRIDSQUARE and MY_GRIDSQUARE, or GRIDSQUARE and --my-locator, "
    "gets DISTANCE: the kilometres between the centres of the two locators. A locator of 10 or 12 characters is "
    "read by its first 8 when the rest is ADIF's extension (letters A to X, then digits); a record with an "
    "invalid locator stays as it was. A field of length 0 or of blanks only counts as absent. Nearly antipodal "
    "WGS 84 distances, where Vincenty's method does not converge, come from GeographicLib's geodesic. Every other "
    "byte of the log is kept. Each record skipped for a fault of its own is named on standard error (line, call, "
    "field and text; the first 20 of each kind), then a summary (records, filled, kept, skipped with the "
    "reasons). FILE '-' is standard input, OUT '-' standard output.\n"
    "\n"
    "DISTANCE is the distance along the signal path: a record with ANT_PATH L gets the long path, the other way "
    "round the earth (with --model sphere 40032 km less the short path, with --model 1924 the perimeter of the "
    "great ellipse less the short path). WGS 84 has no long path, since a geodesic on the ellipsoid does not "
    "close on itself: with --model wgs84 such a record is skipped, counted in the summary and left without a "
    "distance (exit status 1), never given the short path.\n"
    "\n"
    "Exit status: 0 when every record with both locators got its distance (a record without a locator is "
    "skipped, not a failure), 1 when a record has an invalid locator or no distance could be calculated, 2 when "
    "the log cannot be read or written or the command line is wrong.",
};

void CheckOperands(const std::vector<std::string>& Files, TAdifOptions& Options) {
  if (Files.empty()) throw TUsageError("'adif' needs a FILE, the ADIF log to fill");
  if (Files.size() > 1) throw TUsageError("'adif' fills one FILE, not " + std::to_string(Files.size()));
  Options.File = Files.front();
}

}  // namespace

CLI::App& AddAdifCommand(CLI::App& Main, TAdifOptions& Options) {
  auto Files = std::make_shared<std::vector<std::string>>();
  CLI::App& Adif = AddCommand(Main, AdifText, *Files);
  std::map<std::string, jobs::TEarthModel> Models;
  for (const jobs::TEarthModelName& Each : jobs::EarthModelNames) Models.emplace(Each.Name, Each.Model);
  Adif.add_option("--model", Options.Fill.Model,
                  "the earth model of the distance: wgs84 (the WGS 84 ellipsoid, the default), 1924 (the "
                  "International Ellipsoid of 1924) or sphere (111.2 km per degree)")
      ->option_text("MODEL")
      ->transform(RefusedWith(CLI::CheckedTransformer(Models), "option '--model' takes wgs84, 1924 or sphere"))
      ->trigger_on_parse();
  std::vector<std::string> Decimals;
  for (int Count = 0; Count <= jobs::MostAdifDecimals; ++Count) Decimals.push_back(std::to_string(Count));
  Adif.add_option("--decimals", Options.Fill.Decimals, "decimals of DISTANCE, 0 to 9 (default 1)")
      ->option_text("N")
      ->check(RefusedWith(CLI::IsMember(Decimals),
                          "option '--decimals' takes a whole number from 0 to " + std::to_string(jobs::MostAdifDecimals)))
      ->trigger_on_parse();
  Adif.add_flag("--overwrite-distance", Options.Fill.Overwrite,
                "replace a DISTANCE that a record has already (it is kept otherwise)")
      ->trigger_on_parse();
  Adif.add_option_function<std::string>(
          "--my-locator",
          [&Options](const std::string& Text) {
            Options.Fill.OwnLocator = LocatorArgument(Text, "option '--my-locator'");
          },
          "the own locator for the records without MY_GRIDSQUARE")
      ->option_text("LOCATOR")
      ->trigger_on_parse();
  Adif.add_option("-o,--output", Options.OutputFile,
                  "write the log to OUT, whole or not at all (default, and '-': standard output)")
      ->option_text("OUT")
      ->check(CLI::Validator(
          [](const std::string& Path) { return Path.empty() ? "option '--output' needs a file name" : std::string(); },
          ""))
      ->trigger_on_parse();
  AddThreadsOption(Adif, Options.Threads, "calculate the distances");
  Adif.final_callback([Files, &Options] { CheckOperands(*Files, Options); });
  return Adif;
}

}  // namespace qadrix::cli
