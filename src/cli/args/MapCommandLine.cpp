// The command line of `qadrix-cli map`.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "calc/LocatorProblem.h"
#include "cli/args/CommandParts.h"
#include "cli/args/Commands.h"
#include "cli/values/PlaceValues.h"
#include "map/AzimuthalProjection.h"
#include "map/MapRender.h"
#include "text/AsciiCase.h"

namespace qadrix::cli {

namespace {

// The lengths are compared first because the subtraction is unsigned: "a" against ".adi" would
// wrap around and make substr throw. "log.ADIF" has 8 characters, so the 5 from position 3 are
// compared with ".adif".
bool EndsWithIgnoringCase(const std::string& Name, const std::string& Ending) {
  return Name.size() >= Ending.size() && EqualIgnoringAsciiCase(Name.substr(Name.size() - Ending.size()), Ending);
}

bool IsAdifName(const std::string& Name) {
  return EndsWithIgnoringCase(Name, ".adi") || EndsWithIgnoringCase(Name, ".adif");
}

// A locator that is no file: an operand of a pair, never a log.
bool IsLocatorWord(const std::string& Operand) {
  // exists gets an error_code so that a path it cannot examine gives false instead of throwing;
  // such a word can still count as a locator.
  std::error_code Error;
  return LocatorProblem(AsciiCapitals(Operand)).empty() && !std::filesystem::exists(Operand, Error);
}

// A pair is two words of which the first is a locator and no file.
bool IsPair(const std::vector<std::string>& Operands) {
  // The second word is left out of the test so that CheckOperands can hand it to LocatorArgument:
  // a locator with a mistyped partner is then still a pair, not a list of logs.
  return Operands.size() == 2 && IsLocatorWord(Operands[0]);
}

// The logs to map: one ADIF log, EDI logs of one station, or "-" for one
// log of either kind on standard input.
TMapSource LogSource(const std::vector<std::string>& Operands) {
  if (std::count(Operands.begin(), Operands.end(), "-") > 1)
    throw TUsageError("'-' (standard input) may be given only once");
  // Comes before the kinds of log are told apart, so that three locators, or a file followed by a
  // locator, get this message and are not taken for EDI names.
  const auto Locator = std::find_if(Operands.begin(), Operands.end(), IsLocatorWord);
  if (Locator != Operands.end())
    throw TUsageError("'" + *Locator + "' is a locator and no file: a map of locators takes exactly two, LOCATOR_A "
                      "and LOCATOR_B, and no log");
  if (std::any_of(Operands.begin(), Operands.end(), IsAdifName)) {
    if (Operands.size() != 1) throw TUsageError("an ADIF log is mapped on its own, not with other files");
    return TMapSource::Adif;
  }
  // Names without an ADIF ending count as EDI, also when '-' stands among several.
  return Operands == std::vector<std::string>{"-"} ? TMapSource::StandardInput : TMapSource::Edi;
}

// Runs after the options have stored their values. A non-empty Output means that --output has
// settled Format too, so that check must precede the one on --size.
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
  // Standard input passes because its log may turn out to be ADIF once it is read.
  if (!Options.MyLocator.empty() && Options.Source != TMapSource::Adif && Options.Source != TMapSource::StandardInput)
    throw TUsageError("--my-locator is for an ADIF log only");
}

}  // namespace

CLI::App& AddMapCommand(CLI::App& Main, TMapOptions& Options) {
  CLI::App& Map = AddCommand(Main, "map", Options.Operands);
  // A function in place of a plain variable sets Output and Format together: "a.txt" is refused
  // before either changes, so Format matches the name.
  Map.add_option_function<std::string>("-o,--output", [&Options](const std::string& Path) {
    const std::optional<map::TMapFormat> Format = map::MapFormatOfName(Path);
    if (!Format) throw TUsageError("option '--output' needs a name ending in .svg, .png or .pdf");
    Options.Output = Path;
    Options.Format = *Format;
  });
  Map.add_option("--size", Options.SizePx)
      ->transform(DecimalIn(map::SmallestPngSize, map::LargestPngSize,
                            "option '--size' takes pixels from " + std::to_string(map::SmallestPngSize) + " to " +
                                std::to_string(map::LargestPngSize)));
  // The cast to int shortens the limit in the message; the check itself uses WholeEarthKm as it
  // is.
  Map.add_option_function<double>("--radius", [&Options](double Radius) { Options.RadiusKm = Radius; })
      ->transform(DecimalIn(10.0, map::WholeEarthKm,
                            "option '--radius' takes kilometres from 10 to " + std::to_string(int(map::WholeEarthKm)) +
                                " (the whole earth)"));
  AddOwnLocatorOption(Map, Options.MyLocator);
  Map.final_callback([&Map, &Options] { CheckOperands(Map, Options); });
  return Map;
}

}  // namespace qadrix::cli
