#include "cli/args/MapCommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <filesystem>

#include "text/AsciiCase.h"
#include "cli/args/CommandParts.h"
#include "calc/LocatorProblem.h"
#include "map/AzimuthalProjection.h"

namespace qadrix::cli {

namespace {

const TCommandText MapText = {
    "map",
    "Draw the map of a pair of locators or of contest logs: SVG, PNG or PDF",
    {"map -o OUT [OPTION]... LOCATOR_A LOCATOR_B", "map -o OUT [OPTION]... LOG.edi...",
     "map -o OUT [--my-locator LOCATOR] [OPTION]... LOG.adi", "map -o OUT [OPTION]... -"},
    "The map is azimuthal equidistant on the sphere of 111.2 km per degree, centred on LOCATOR_A, on the PWWLo "
    "of the EDI logs or on the MY_GRIDSQUARE of the ADIF log: every point lies at its contest distance from the "
    "centre, in its azimuth, so straight lines from the centre are great circles. It shows coasts and borders "
    "(from the package gmt-gshhg-low), the Maidenhead fields (and squares on small maps), range rings, azimuths "
    "every 30 degrees, a title and a legend.\n"
    "\n"
    "A pair shows both points, the short path and the long path, with distance and azimuths in the legend. EDI "
    "logs of one station (one PWWLo; several bands are coloured by band) show each QSO that scores, green when "
    "its claimed points agree with the contest rule and red when they differ, and the best DX. An ADIF log "
    "(LOG ending in .adi or .adif) shows each QSO with a valid GRIDSQUARE; --my-locator stands for a missing "
    "MY_GRIDSQUARE, and picks the one to map when the log holds several.\n"
    "\n"
    "LOG '-' reads one log, EDI or ADIF, from standard input. A log named twice is read once. QSOs beyond "
    "--radius are left off, and the message says how many.\n"
    "\n"
    "The kind of OUT comes from its name: .svg, .png or .pdf (A4). OUT is written whole or not at all and never "
    "over a log being mapped.\n"
    "\n"
    "Exit status: 0 when the map was written, 2 when a log cannot be read or mapped, the coasts cannot be read, "
    "the map cannot be written, or the command line is wrong.",
};

bool EndsWithIgnoringCase(const std::string& Name, const std::string& Ending) {
  return Name.size() >= Ending.size() && EqualIgnoringAsciiCase(Name.substr(Name.size() - Ending.size()), Ending);
}

bool IsAdifName(const std::string& Name) {
  return EndsWithIgnoringCase(Name, ".adi") || EndsWithIgnoringCase(Name, ".adif");
}

// A locator that is no file: an operand of a pair, never a log.
bool IsLocatorWord(const std::string& Operand) {
  std::error_code Error;
  return LocatorProblem(AsciiCapitals(Operand)).empty() && !std::filesystem::exists(Operand, Error);
}

// A pair is two words of which the first is a locator and no file.
bool IsPair(const std::vector<std::string>& Operands) {
  return Operands.size() == 2 && IsLocatorWord(Operands[0]);
}

// The logs to map: one ADIF log, EDI logs of one station, or "-" for one
// log of either kind on standard input.
TMapSource LogSource(const std::vector<std::string>& Operands) {
  if (std::count(Operands.begin(), Operands.end(), "-") > 1)
    throw TUsageError("'-' (standard input) may be given only once");
  const auto Locator = std::find_if(Operands.begin(), Operands.end(), IsLocatorWord);
  if (Locator != Operands.end())
    throw TUsageError("'" + *Locator + "' is a locator and no file: a map of locators takes exactly two, LOCATOR_A "
                      "and LOCATOR_B, and no log");
  if (std::any_of(Operands.begin(), Operands.end(), IsAdifName)) {
    if (Operands.size() != 1) throw TUsageError("an ADIF log is mapped on its own, not with other files");
    return TMapSource::Adif;
  }
  return Operands == std::vector<std::string>{"-"} ? TMapSource::StandardInput : TMapSource::Edi;
}

void CheckOperands(const CLI::App& Map, TMapOptions& Options) {
  if (Options.Output.empty()) throw TUsageError("'map' needs -o OUT, the file to write (.svg, .png or .pdf)");
  if (Options.Operands.empty()) throw TUsageError("'map' needs two locators or the logs to map");
  if (IsPair(Options.Operands)) {
    Options.Source = TMapSource::Pair;
    Options.Operands[0] = AsciiCapitals(Options.Operands[0]);
    Options.Operands[1] = LocatorArgument(Options.Operands[1], "'" + Options.Operands[1] + "'");
  } else {
    Options.Source = LogSource(Options.Operands);
  }
  if (Map.get_option("--size")->count() > 0 && Options.Format != map::TMapFormat::Png)
    throw TUsageError("--size is for a PNG map; a PDF is A4 and an SVG scales");
  if (!Options.MyLocator.empty() && Options.Source != TMapSource::Adif && Options.Source != TMapSource::StandardInput)
    throw TUsageError("--my-locator is for an ADIF log only");
}

// The whole text read by from_chars as a number of Value's type, then
// written back so that CLI11 reads the same value (it reads "010" as octal).
template <typename T>
std::optional<T> WholeNumber(std::string& Text) {
  T Value{};
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size()) return std::nullopt;
  char Written[32];
  std::snprintf(Written, sizeof Written, std::is_integral_v<T> ? "%.0f" : "%.17g", static_cast<double>(Value));
  Text = Written;
  return Value;
}

CLI::Validator RadiusCheck() {
  return CLI::Validator(
      [](std::string& Text) {
        const std::optional<double> Radius = WholeNumber<double>(Text);
        if (Radius && *Radius >= 10 && *Radius <= map::WholeEarthKm) return std::string();
        return "option '--radius' takes kilometres from 10 to " + std::to_string(int(map::WholeEarthKm)) +
               " (the whole earth)";
      },
      "");
}

CLI::Validator SizeCheck() {
  return CLI::Validator(
      [](std::string& Text) {
        const std::optional<int> Size = WholeNumber<int>(Text);
        if (Size && *Size >= map::SmallestPngSize && *Size <= map::LargestPngSize) return std::string();
        return "option '--size' takes pixels from " + std::to_string(map::SmallestPngSize) + " to " +
               std::to_string(map::LargestPngSize);
      },
      "");
}

}  // namespace

CLI::App& AddMapCommand(CLI::App& Main, TMapOptions& Options) {
  CLI::App& Map = AddCommand(Main, MapText, Options.Operands);
  Map.add_option_function<std::string>(
         "-o,--output",
         [&Options](const std::string& Path) {
           const std::optional<map::TMapFormat> Format = map::MapFormatOfName(Path);
           if (!Format) throw TUsageError("option '--output' needs a name ending in .svg, .png or .pdf");
           Options.Output = Path;
           Options.Format = *Format;
         },
         "the map's file: .svg, .png or .pdf")
      ->option_text("OUT")
      ->trigger_on_parse();
  Map.add_option("--size", Options.SizePx,
                 "width and height of a PNG in pixels (default " + std::to_string(map::DefaultPngSize) + ")")
      ->option_text("PX")
      ->transform(SizeCheck())
      ->trigger_on_parse();
  Map.add_option_function<double>(
         "--radius", [&Options](double Radius) { Options.RadiusKm = Radius; },
                 "the map's radius in km, up to 20016 for the whole earth (default: the farthest point, rounded up "
                 "to a range ring)")
      ->option_text("KM")
      ->transform(RadiusCheck())
      ->trigger_on_parse();
  Map.add_option_function<std::string>(
         "--my-locator",
         [&Options](const std::string& Text) { Options.MyLocator = LocatorArgument(Text, "option '--my-locator'"); },
         "the own locator of an ADIF log: for records without MY_GRIDSQUARE, and the one mapped when it holds "
         "several")
      ->option_text("LOCATOR")
      ->trigger_on_parse();
  Map.final_callback([&Map, &Options] { CheckOperands(Map, Options); });
  return Map;
}

}  // namespace qadrix::cli
