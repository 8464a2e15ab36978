#include "map/MapLegend.h"

#include <algorithm>
#include <vector>

#include "map/MapSvg.h"
#include "text/XmlText.h"

namespace qadrix::map {

namespace {

constexpr double Left = 24;
constexpr double Right = PageSize - 24;
constexpr double LastBaseline = PageSize - 16;
constexpr double LineHeight = 21;
constexpr double FontSize = 13;
constexpr double SwatchWidth = 22;
constexpr double EntryGap = 18;
constexpr double CharacterWidth = 0.56 * FontSize;  // mixed case

enum class TSwatch { Marker, Line };

struct TEntry {
  TSwatch Swatch;
  std::string Class;  // the look of the marker or line it shows, never its class "qso" or "point"
  std::string Text;
};

std::vector<TEntry> EntriesOf(const TMapPlot& Plot) {
  std::vector<TEntry> Entries;
  if (Plot.Kind == TPlotKind::Pair) {
    Entries.push_back({TSwatch::Marker, "key-point", "centres of the two locators"});
    Entries.push_back({TSwatch::Line, "key-line short-path", "short path"});
    Entries.push_back({TSwatch::Line, "key-line long-path", "long path"});
    return Entries;
  }
  Entries.push_back({TSwatch::Marker, "key-centre", "own locator " + Plot.CentreLocator});
  const bool AnyClaim = std::any_of(Plot.Markers.begin(), Plot.Markers.end(),
                                    [](const TMapMarker& Marker) { return Marker.Claim != TClaim::None; });
  const bool AnyDiffers = std::any_of(Plot.Markers.begin(), Plot.Markers.end(),
                                      [](const TMapMarker& Marker) { return Marker.Claim == TClaim::Differs; });
  if (!Plot.Groups.empty()) {
    for (std::size_t Group = 0; Group < Plot.Groups.size(); ++Group)
      Entries.push_back({TSwatch::Marker, "key band-" + std::to_string(Group), Plot.Groups[Group]});
    if (AnyDiffers) Entries.push_back({TSwatch::Marker, "key differs", "points claimed differ from the rule"});
  } else if (AnyClaim) {
    Entries.push_back({TSwatch::Marker, "key agrees", "points claimed agree with the rule"});
    Entries.push_back({TSwatch::Marker, "key differs", "points claimed differ"});
  } else {
    Entries.push_back({TSwatch::Marker, "key", "QSO"});
  }
  if (Plot.BestDx) Entries.push_back({TSwatch::Line, "key-line best-dx", "best DX"});
  return Entries;
}

double EntryWidth(const TEntry& Entry) {
  return SwatchWidth + 6 + static_cast<double>(Entry.Text.size()) * CharacterWidth + EntryGap;
}

// The entries row by row, each row as wide as the page allows.
std::vector<std::vector<const TEntry*>> RowsOf(const std::vector<TEntry>& Entries) {
  std::vector<std::vector<const TEntry*>> Rows(1);
  double X = Left;
  for (const TEntry& Entry : Entries) {
    if (X + EntryWidth(Entry) > Right + EntryGap && !Rows.back().empty()) {
      Rows.emplace_back();
      X = Left;
    }
    Rows.back().push_back(&Entry);
    X += EntryWidth(Entry);
  }
  return Rows;
}

double LinesOf(const TMapPlot& Plot) {
  return static_cast<double>(RowsOf(EntriesOf(Plot)).size() + Plot.Notes.size());
}

void AppendSwatch(const TEntry& Entry, double X, double Baseline, std::string& Svg) {
  const std::string Y = XmlNumber(Baseline - FontSize * 0.35, 1);
  if (Entry.Swatch == TSwatch::Line) {
    Svg += "<line class=\"" + Entry.Class + "\" x1=\"" + XmlNumber(X, 1) + "\" y1=\"" + Y + "\" x2=\"" +
           XmlNumber(X + SwatchWidth, 1) + "\" y2=\"" + Y + "\"/>\n";
  } else {
    Svg += "<circle class=\"" + Entry.Class + "\" cx=\"" + XmlNumber(X + SwatchWidth / 2, 1) + "\" cy=\"" + Y +
           "\" r=\"5\"/>\n";
  }
}

}  // namespace

double LegendTop(const TMapPlot& Plot) { return LastBaseline - (LinesOf(Plot) - 1) * LineHeight - FontSize; }

void AppendLegend(const TMapPlot& Plot, std::string& Svg) {
  const std::vector<TEntry> Entries = EntriesOf(Plot);
  double Baseline = LastBaseline - (LinesOf(Plot) - 1) * LineHeight;
  Svg += "<g class=\"legend\">\n";
  for (const auto& Row : RowsOf(Entries)) {
    double X = Left;
    for (const TEntry* Entry : Row) {
      AppendSwatch(*Entry, X, Baseline, Svg);
      Svg += "<text x=\"" + XmlNumber(X + SwatchWidth + 6, 1) + "\" y=\"" + XmlNumber(Baseline, 1) + "\">";
      AppendEscaped(Entry->Text, Svg);
      Svg += "</text>\n";
      X += EntryWidth(*Entry);
    }
    Baseline += LineHeight;
  }
  for (const std::string& Note : Plot.Notes) {
    Svg += "<text x=\"" + XmlNumber(Left, 1) + "\" y=\"" + XmlNumber(Baseline, 1) + "\">";
    AppendEscaped(Note, Svg);
    Svg += "</text>\n";
    Baseline += LineHeight;
  }
  Svg += "</g>\n";
}

}  // namespace qadrix::map
