// What a map shows, before anything is placed: the centre, the points with
// their locators and calls, and the texts of the title and the legend. The
// command line fills it from a pair of locators or from logs; the drawing
// (MapSvg.h) places everything from the locators.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qadrix::map {

// What a QSO's claimed points say against the contest rule.
enum class TClaim { None, Agrees, Differs };

struct TMapMarker {
  std::string Locator;  // a valid locator in capitals; placed at its centre
  std::string Call;     // UTF-8 without control characters; may be empty
  std::size_t Group = 0;  // index into TMapPlot::Groups, when there are groups
  TClaim Claim = TClaim::None;
};

enum class TPlotKind {
  Log,   // markers are QSOs (class "qso")
  Pair,  // two points (class "point"), the short and the long path
};

struct TMapPlot {
  TPlotKind Kind = TPlotKind::Log;
  std::string CentreLocator;  // valid, capitals
  std::string Title;          // UTF-8: "OZ1ABC - Nordic VHF - 2026-05-02"
  std::string Subtitle;
  // Names of the marker groups (bands) when a map holds several logs, each
  // drawn in a colour of its own; empty when all markers are of one kind.
  std::vector<std::string> Groups;
  std::vector<TMapMarker> Markers;  // for a pair: the second point
  std::optional<std::size_t> BestDx;  // index into Markers: line and label
  std::string BestDxLabel;            // "Best DX SM7XYZ 812 km"
  // Lines of facts under the legend (a pair's distance and azimuths).
  std::vector<std::string> Notes;
  std::optional<double> RadiusKm;  // chosen by the user; else from the farthest point
  // The decimals of the user units that the points of coasts, borders and
  // grid lines are written to, each line simplified to half that step: 1
  // for a map that may be enlarged (a PDF, a large PNG); 0 for one shown at
  // most at its size of 1000 pixels, where a finer step is not seen.
  int LineDecimals = 1;
};

}  // namespace qadrix::map
