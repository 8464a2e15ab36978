// The map of a pair of locators or of logs: the azimuthal-equidistant map,
// drawn and written as SVG, PNG or PDF. One function over plain options;
// qadrix-cli map and the Python module only turn their inputs into
// TMapOptions and the message or the error into their own form.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/GshhgLines.h"
#include "map/MapDrawing.h"
#include "map/MapRender.h"

namespace qadrix::jobs {

enum class TMapSource {
  Pair,           // Operands: locator A (the centre) and locator B
  Edi,            // Operands: EDI logs of one station ("-": standard input)
  Adif,           // Operands: one ADI log
  StandardInput,  // Operands: "-", one log read as EDI or ADIF by its first bytes
};

struct TMapOptions {
  std::string Output;  // the map's file
  map::TMapFormat Format = map::TMapFormat::Svg;
  int SizePx = map::DefaultPngSize;  // PNG only
  std::optional<double> RadiusKm;     // default: the farthest point, rounded up to a range ring
  std::string MyLocator;              // ADIF only: for records without MY_GRIDSQUARE; capitals
  TMapSource Source = TMapSource::Pair;
  std::vector<std::string> Operands;
  std::string GshhgFolder = map::GshhgFolder;
};

// Why no map was written, in the tool's words: "FileName: Reason" where
// FileName is not empty, else Reason alone. The texts hold the bytes of file
// names and logs as they are; whoever shows them escapes them (ShownBytes).
class TMapError : public std::runtime_error {
 public:
  enum class TKind {
    Input,  // a locator of the pair, or a log that cannot be mapped (or is the output)
    File,   // a file that cannot be read or written
    Other,  // the coasts, the map's module, the rendering, out of memory
  };
  TMapError(TKind Kind, std::string FileName, const std::string& Reason)
      : std::runtime_error(Reason), Kind_(Kind), FileName_(std::move(FileName)) {}

  TKind Kind() const { return Kind_; }
  // As every face shows it: "FileName: Reason", or Reason alone, each byte
  // that is not printable ASCII written \xHH.
  std::string ShownText() const;
  const std::string& FileName() const { return FileName_; }

 private:
  TKind Kind_;
  std::string FileName_;
};

// Draws the map and writes it to Options.Output, whole or not at all, never
// over an input log. The locators of a pair are read in either case. Returns
// what was drawn, with what was left off (markers beyond the radius, records
// without locators) and the logs named twice, which are read once: "map of
// 37 QSOs written; 3 beyond the radius of 500 km left off". Throws
// TMapError, also for options that the command line never passes: a pair
// without two valid locators, a radius or a PNG size out of range.
std::string WriteMap(const TMapOptions& Options);

}  // namespace qadrix::jobs
