// qadrix-cli map: the azimuthal-equidistant map of a pair of locators or of
// logs, as SVG, PNG or PDF.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "map/GshhgLines.h"
#include "map/MapDrawing.h"
#include "map/MapRender.h"

namespace qadrix::cli {

enum class TMapSource {
  Pair,           // Operands: locator A (the centre) and locator B, capitals
  Edi,            // Operands: EDI logs of one station ("-": standard input)
  Adif,           // Operands: one ADI log
  StandardInput,  // Operands: "-", one log read as EDI or ADIF by its first bytes
};

struct TMapOptions {
  std::string Output;  // -o OUT
  map::TMapFormat Format = map::TMapFormat::Svg;  // from OUT's name
  int SizePx = map::DefaultPngSize;     // PNG only
  std::optional<double> RadiusKm;      // --radius
  std::string MyLocator;               // --my-locator, ADIF only; capitals
  TMapSource Source = TMapSource::Pair;
  std::vector<std::string> Operands;
  std::string GshhgFolder = map::GshhgFolder;
};

// Draws the map and writes it to Output, whole or not at all, never over an
// input log; what was drawn, or why nothing was, goes to Err, with what was
// left off (markers beyond the radius, records without locators) and the
// logs named twice, which are read once. Exit status:
// 0 when the map was written, 2 when a log cannot be read or mapped, the
// coasts cannot be read, or the map cannot be rendered or written (out of
// memory included).
int RunMapCommand(const TMapOptions& Options, std::ostream& Err);

}  // namespace qadrix::cli
