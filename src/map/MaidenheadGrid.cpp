#include "map/MaidenheadGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geo/LocatorGrid.h"
#include "map/ProjectedLines.h"
#include "text/XmlText.h"

namespace qadrix::map {

namespace {

// The grid's first two pairs, whose steps are whole degrees.
constexpr std::size_t FieldPair = 0;
constexpr std::size_t SquarePair = 1;
constexpr double FieldLonDeg = LocatorStepDegrees(LocatorLon, FieldPair);    // 20
constexpr double FieldLatDeg = LocatorStepDegrees(LocatorLat, FieldPair);    // 10
constexpr double SquareLonDeg = LocatorStepDegrees(LocatorLon, SquarePair);  // 2
constexpr double SquareLatDeg = LocatorStepDegrees(LocatorLat, SquarePair);  // 1
constexpr char FieldFirst = LocatorPairs[FieldPair].Characters.First;    // 'A'
constexpr char SquareFirst = LocatorPairs[SquarePair].Characters.First;  // '0'
constexpr double FieldFontSize = 13;
constexpr double SquareFontSize = 9;
// Labels only where the projection has not stretched the grid much.
constexpr double LabelledShareOfRadius = 0.92;

// The stretch of longitudes and latitudes that a disc of RadiusKm around
// the centre can reach, widened to whole steps of the grid.
struct TGridWindow {
  double WestLon, EastLon, SouthLat, NorthLat;
};

TGridWindow WindowFor(const TAzimuthalProjection& Projection, double RadiusKm, double LonStep, double LatStep) {
  const double CentreLat = static_cast<double>(Projection.CentreLat());
  const double CentreLon = static_cast<double>(Projection.CentreLon());
  const double SpanLat = RadiusKm / 111.2 + LatStep;
  const double SouthLat = std::max(-90.0, std::floor((CentreLat - SpanLat) / LatStep) * LatStep);
  const double NorthLat = std::min(90.0, std::ceil((CentreLat + SpanLat) / LatStep) * LatStep);
  const double WidestCos = std::cos(std::max(std::fabs(SouthLat), std::fabs(NorthLat)) * std::numbers::pi / 180);
  const double SpanLon = WidestCos < 0.05 ? 180 : std::min(180.0, SpanLat / WidestCos + LonStep);
  if (SpanLon >= 180) return {-180, 180, SouthLat, NorthLat};
  return {std::floor((CentreLon - SpanLon) / LonStep) * LonStep, std::ceil((CentreLon + SpanLon) / LonStep) * LonStep,
          SouthLat, NorthLat};
}

// Meridians and parallels of one grid, each sampled every SampleDeg.
std::string GridPathData(const TProjectedLines& Lines, const TGridWindow& Window, double LonStep, double LatStep,
                         double SampleDeg) {
  std::string PathData;
  TLonLatLine Line;
  for (double Lon = Window.WestLon; Lon <= Window.EastLon; Lon += LonStep) {
    Line.clear();
    for (double Lat = Window.SouthLat; Lat <= Window.NorthLat + SampleDeg / 2; Lat += SampleDeg)
      Line.push_back({Lon, std::min(Lat, Window.NorthLat)});
    Lines.Append(Line, PathData);
  }
  for (double Lat = Window.SouthLat + LatStep; Lat < Window.NorthLat; Lat += LatStep) {
    Line.clear();
    for (double Lon = Window.WestLon; Lon <= Window.EastLon + SampleDeg / 2; Lon += SampleDeg)
      Line.push_back({std::min(Lon, Window.EastLon), Lat});
    Lines.Append(Line, PathData);
  }
  return PathData;
}

void AppendPath(const char* Class, const std::string& PathData, std::string& Svg) {
  if (PathData.empty()) return;
  Svg += "<path class=\"";
  Svg += Class;
  Svg += "\" d=\"" + PathData + "\"/>\n";
}

// Degrees east of the meridian of 180 degrees, 0 to 360: the grid's own count.
double EastOfAntimeridian(double Lon) { return std::fmod(std::fmod(Lon - LocatorLon.Origin, 360.0) + 360, 360.0); }

// The character Index steps after a pair's First ('A' or '0').
char GridCharacter(char First, double Index) { return static_cast<char>(First + static_cast<int>(Index)); }

// A grid cell on the page: its centre, and how wide it is there from its
// west to its east edge (user units).
struct TCellOnPage {
  TMapPlace Place;
  TPagePoint Centre;
  double Width;
};

TCellOnPage CellOnPage(const TAzimuthalProjection& Projection, const TMapDisc& Disc, double Lon, double Lat,
                       double HalfWidthDeg) {
  const TMapPlace Place = Projection.PlaceOf(Lat, Lon);
  const TPagePoint West = PagePoint(Disc, Projection.PlaceOf(Lat, Lon - HalfWidthDeg));
  const TPagePoint East = PagePoint(Disc, Projection.PlaceOf(Lat, Lon + HalfWidthDeg));
  return {Place, PagePoint(Disc, Place), std::hypot(East.X - West.X, East.Y - West.Y)};
}

// Labels a cell that is three times as wide as its label on the page, so that
// the labels of narrow cells near a pole or the rim do not crowd.
bool AppendLabel(const TCellOnPage& Cell, const TMapDisc& Disc, const std::string& Text, const char* Class,
                 double FontSize, TLabelPlacer& Labels, std::string& Svg) {
  if (Cell.Place.DistanceKm > Disc.RadiusKm * LabelledShareOfRadius) return false;
  const double Baseline = Cell.Centre.Y + FontSize * 0.35;
  const TBox Box = TextBox(Cell.Centre.X, Baseline, Text, FontSize, 0);
  if (Cell.Width < 3 * (Box.Right - Box.Left) || !Labels.Take(Box)) return false;
  Svg += "<text class=\"";
  Svg += Class;
  Svg += "\" x=\"" + XmlNumber(Cell.Centre.X, 1) + "\" y=\"" + XmlNumber(Baseline, 1) + "\">" + Text + "</text>\n";
  return true;
}

// Where in a field its label is tried, as shares of its width and height
// from the south-west corner: the centre first; a field that reaches the
// disc only in part, or whose centre is taken, is labelled where it has room.
constexpr double FieldLabelSpots[][2] = {{0.5, 0.5},   {0.5, 0.25},  {0.5, 0.75},  {0.25, 0.5}, {0.75, 0.5},
                                         {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};

}  // namespace

void AppendGridLines(const TAzimuthalProjection& Projection, const TMapDisc& Disc, std::string& Svg) {
  const TProjectedLines Lines(Projection, Disc);
  // Finer samples on a small map, where a degree is long on the page.
  const double FieldSample = Disc.RadiusKm > 3000 ? 1 : 0.25;
  AppendPath("field",
             GridPathData(Lines, WindowFor(Projection, Disc.RadiusKm, FieldLonDeg, FieldLatDeg), FieldLonDeg,
                          FieldLatDeg, FieldSample),
             Svg);
  if (Disc.RadiusKm > SquareLinesUpToKm) return;
  AppendPath("square",
             GridPathData(Lines, WindowFor(Projection, Disc.RadiusKm, SquareLonDeg, SquareLatDeg), SquareLonDeg,
                          SquareLatDeg, 0.05),
             Svg);
}

void AppendGridLabels(const TAzimuthalProjection& Projection, const TMapDisc& Disc, TLabelPlacer& Labels,
                      std::string& Svg) {
  const TGridWindow Fields = WindowFor(Projection, Disc.RadiusKm, FieldLonDeg, FieldLatDeg);
  for (double West = Fields.WestLon; West < Fields.EastLon; West += FieldLonDeg)
    for (double South = Fields.SouthLat; South < Fields.NorthLat; South += FieldLatDeg) {
      const double Lon = EastOfAntimeridian(West);
      const std::string Name = {GridCharacter(FieldFirst, Lon / FieldLonDeg),
                                GridCharacter(FieldFirst, (South - LocatorLat.Origin) / FieldLatDeg)};
      for (const auto& [East, North] : FieldLabelSpots)
        if (AppendLabel(CellOnPage(Projection, Disc, West + FieldLonDeg * East, South + FieldLatDeg * North,
                                   FieldLonDeg / 2),
                        Disc, Name, "field-label", FieldFontSize, Labels, Svg))
          break;
    }
  if (Disc.RadiusKm > SquareLabelsUpToKm) return;
  const TGridWindow Squares = WindowFor(Projection, Disc.RadiusKm, SquareLonDeg, SquareLatDeg);
  for (double West = Squares.WestLon; West < Squares.EastLon; West += SquareLonDeg)
    for (double South = Squares.SouthLat; South < Squares.NorthLat; South += SquareLatDeg) {
      const double Lon = EastOfAntimeridian(West);
      const double Lat = South - LocatorLat.Origin;
      const std::string Name = {GridCharacter(FieldFirst, Lon / FieldLonDeg),
                                GridCharacter(FieldFirst, Lat / FieldLatDeg),
                                GridCharacter(SquareFirst, std::fmod(Lon, FieldLonDeg) / SquareLonDeg),
                                GridCharacter(SquareFirst, std::fmod(Lat, FieldLatDeg) / SquareLatDeg)};
      AppendLabel(CellOnPage(Projection, Disc, West + SquareLonDeg / 2, South + SquareLatDeg / 2, SquareLonDeg / 2),
                  Disc, Name, "square-label", SquareFontSize, Labels, Svg);
    }
}

}  // namespace qadrix::map
