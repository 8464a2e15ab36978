#include "map/MapSvg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>

#include "geo/Locator.h"
#include "map/LabelPlacer.h"
#include "map/MaidenheadGrid.h"
#include "map/MapLegend.h"
#include "map/MapStyle.h"
#include "map/ProjectedLines.h"
#include "text/XmlText.h"

namespace qadrix::map {

namespace {

// The page: title above the disc, legend below it.
constexpr double DiscCx = 500;
constexpr double DiscCy = 500;
constexpr double DiscR = 380;
constexpr double TitleBaseline = 36;
constexpr double SubtitleBaseline = 60;
constexpr double MarginX = 24;

// QSO markers: larger where few, smaller where thousands would cover the map.
constexpr double QsoRadius = 4.5;
constexpr double CrowdedQsoRadius = 3;
constexpr std::size_t CrowdedQsos = 300;
constexpr double PointRadius = 6;
constexpr double CentreRadius = 5;
constexpr double CallFontSize = 11;
constexpr double AzimuthStepDeg = 30;
constexpr double AzimuthLabelGap = 16;  // beyond the rim
constexpr double BestDxLabelStep = 10;  // along its line, while it finds no room
constexpr double BestDxLabelAside = 24;  // off its line
constexpr double LabelHalo = 2;  // the white stroke around a text, and a little air
constexpr int Decimals = 2;  // of marker positions: a hundredth of a unit
// Far below the kilometres between neighbouring locators' centres, far
// above the rounding of a distance of 20016 km.
constexpr double AntipodeToleranceKm = 1e-3;

std::string N(double Value, int Places = 1) { return XmlNumber(Value, Places); }

std::string Escaped(std::string_view Text) {
  std::string Out;
  AppendEscaped(Text, Out);
  return Out;
}

TMapPlace PlaceOfLocator(const TAzimuthalProjection& Projection, const std::string& Locator) {
  Extended Lat = 0;
  Extended Lon = 0;
  LocatorToLatLon(Locator, Lat, Lon);
  return Projection.PlaceOf(Lat, Lon);
}

TPagePoint Centre(const TMapDisc& Disc) { return {Disc.Cx, Disc.Cy}; }

void AppendLine(const char* Class, TPagePoint From, TPagePoint To, std::string& Svg) {
  Svg += "<line class=\"";
  Svg += Class;
  Svg += "\" x1=\"" + N(From.X) + "\" y1=\"" + N(From.Y) + "\" x2=\"" + N(To.X) + "\" y2=\"" + N(To.Y) + "\"/>\n";
}

void AppendText(const std::string& Class, double X, double Y, std::string_view Text, std::string& Svg,
                const char* Anchor = nullptr) {
  Svg += "<text class=\"" + Class + "\" x=\"" + N(X) + "\" y=\"" + N(Y) + "\"";
  if (Anchor) Svg += std::string(" text-anchor=\"") + Anchor + "\"";
  Svg += ">" + Escaped(Text) + "</text>\n";
}

// One shape of lines (coasts or borders) clipped to the disc.
void AppendLines(const char* Class, const std::vector<TLonLatLine>& Lines, const TProjectedLines& Projected,
                 std::string& Svg) {
  std::string PathData;
  for (const TLonLatLine& Line : Lines) Projected.Append(Line, PathData);
  if (PathData.empty()) return;
  Svg += "<path class=\"";
  Svg += Class;
  Svg += "\" d=\"" + PathData + "\"/>\n";
}

// Whether every corner of Box lies within the disc.
bool IsInsideDisc(const TBox& Box, const TMapDisc& Disc) {
  for (const double X : {Box.Left, Box.Right})
    for (const double Y : {Box.Top, Box.Bottom})
      if (std::hypot(X - Disc.Cx, Y - Disc.Cy) > Disc.R) return false;
  return true;
}

// Whether the line from From to To passes through Box (clipped to it as
// Liang and Barsky do).
bool Crosses(const TBox& Box, TPagePoint From, TPagePoint To) {
  const double Dx = To.X - From.X;
  const double Dy = To.Y - From.Y;
  double Enter = 0;
  double Leave = 1;
  const double Steps[4] = {-Dx, Dx, -Dy, Dy};
  const double Room[4] = {From.X - Box.Left, Box.Right - From.X, From.Y - Box.Top, Box.Bottom - From.Y};
  for (int Side = 0; Side < 4; ++Side) {
    if (Steps[Side] == 0) {
      if (Room[Side] < 0) return false;
      continue;
    }
    const double Share = Room[Side] / Steps[Side];
    if (Steps[Side] < 0) {
      Enter = std::max(Enter, Share);
    } else {
      Leave = std::min(Leave, Share);
    }
  }
  return Enter <= Leave;
}

class TMapWriter {
 public:
  TMapWriter(const TMapPlot& Plot, const TMapFrame& Frame)
      : Plot_(Plot),
        Frame_(Frame),
        Disc_(Frame.Disc),
        QsoRadius_(Plot.Markers.size() > CrowdedQsos ? CrowdedQsoRadius : QsoRadius),
        Labels_(PageSize, PageSize, QsoRadius_) {}

  std::string Write(const TMapGeography& Geography) {
    std::string Svg;
    Svg.reserve(1 << 20);
    AppendHead(Svg);
    AppendBackground(Geography, Svg);
    std::string Overlay;  // labels, placed in order of importance, drawn last
    BlockFixedTexts(Overlay);
    for (std::size_t Index = 0; Index < Plot_.Markers.size(); ++Index)
      if (OnDisc(Index)) BlockMarker(Index);
    BlockMarkerBox(Centre(Disc_), CentreRadius);
    AppendPaths(Svg);
    AppendMarkers(Svg);
    AppendMarkerLabels(Overlay);
    AppendGridLabels(Frame_.Projection, Disc_, Labels_, Svg);
    Svg += Overlay;
    AppendLegend(Plot_, Svg);
    Svg += "</svg>\n";
    return Svg;
  }

 private:
  void AppendHead(std::string& Svg) const {
    Svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(PageSize) + "\" height=\"" + N(PageSize) +
           "\" viewBox=\"0 0 " + N(PageSize) + " " + N(PageSize) + "\"";
    Svg += " data-centre-lat=\"" + N(static_cast<double>(Frame_.Projection.CentreLat()), 6) + "\" data-centre-lon=\"" +
           N(static_cast<double>(Frame_.Projection.CentreLon()), 6) + "\" data-radius-km=\"" + N(Disc_.RadiusKm) +
           "\" data-cx=\"" + N(Disc_.Cx) + "\" data-cy=\"" + N(Disc_.Cy) + "\" data-r=\"" + N(Disc_.R) + "\">\n";
    Svg += "<title>" + Escaped(Plot_.Title) + "</title>\n";
    Svg += "<style>\n" + MapStyleSheet(Plot_.Groups.size()) + "</style>\n";
    Svg += "<defs><clipPath id=\"disc\"><circle cx=\"" + N(Disc_.Cx) + "\" cy=\"" + N(Disc_.Cy) + "\" r=\"" +
           N(Disc_.R) + "\"/></clipPath></defs>\n";
  }

  void AppendBackground(const TMapGeography& Geography, std::string& Svg) const {
    Svg += "<rect class=\"page\" width=\"" + N(PageSize) + "\" height=\"" + N(PageSize) + "\"/>\n";
    Svg += "<circle class=\"sea\" cx=\"" + N(Disc_.Cx) + "\" cy=\"" + N(Disc_.Cy) + "\" r=\"" + N(Disc_.R) + "\"/>\n";
    Svg += "<g clip-path=\"url(#disc)\">\n";
    AppendGridLines(Frame_.Projection, Disc_, Svg);
    const TProjectedLines Projected(Frame_.Projection, Disc_);
    AppendLines("border", Geography.Borders, Projected, Svg);
    AppendLines("coast", Geography.Coasts, Projected, Svg);
    AppendLines("lake", Geography.Lakes, Projected, Svg);
    Svg += "</g>\n";
    for (double RingKm : Frame_.Rings.RingsKm)
      Svg += "<circle class=\"ring\" cx=\"" + N(Disc_.Cx) + "\" cy=\"" + N(Disc_.Cy) + "\" r=\"" +
             N(RingKm * Disc_.R / Disc_.RadiusKm) + "\"/>\n";
    for (double Azimuth = 0; Azimuth < 360; Azimuth += AzimuthStepDeg)
      AppendLine("azimuth", Centre(Disc_), PagePoint(Disc_, {Disc_.RadiusKm, Azimuth}), Svg);
    Svg += "<circle class=\"rim\" cx=\"" + N(Disc_.Cx) + "\" cy=\"" + N(Disc_.Cy) + "\" r=\"" + N(Disc_.R) + "\"/>\n";
  }

  // The title, the north mark, the azimuths and the ring distances: their
  // room is taken before any marker's label looks for one.
  void BlockFixedTexts(std::string& Overlay) {
    AppendText("title", MarginX, TitleBaseline, Plot_.Title, Overlay);
    if (!Plot_.Subtitle.empty()) AppendText("subtitle", MarginX, SubtitleBaseline, Plot_.Subtitle, Overlay);
    Labels_.Block({0, 0, PageSize, SubtitleBaseline + 8});
    Labels_.Block({0, LegendTop(Plot_), PageSize, PageSize});

    const double Top = Disc_.Cy - Disc_.R;
    Overlay += "<path class=\"north\" d=\"M" + N(Disc_.Cx) + " " + N(Top - 24) + "L" + N(Disc_.Cx + 7) + " " +
               N(Top - 6) + "L" + N(Disc_.Cx) + " " + N(Top - 10) + "L" + N(Disc_.Cx - 7) + " " + N(Top - 6) +
               "Z\"/>\n";
    AppendText("north-label", Disc_.Cx, Top - 28, "N", Overlay);
    Labels_.Block({Disc_.Cx - 10, Top - 44, Disc_.Cx + 10, Top});
    for (double Azimuth = AzimuthStepDeg; Azimuth < 360; Azimuth += AzimuthStepDeg) {
      const double Radius = Disc_.R + AzimuthLabelGap;
      const double Angle = Azimuth * std::numbers::pi / 180;
      const double X = Disc_.Cx + Radius * std::sin(Angle);
      const double Y = Disc_.Cy - Radius * std::cos(Angle) + 5;
      const std::string Text = N(Azimuth, 0) + "\u00B0";
      AppendText("azimuth-label", X, Y, Text, Overlay);
      Labels_.Block(TextBox(X, Y, Text, 13, 0));
    }
    for (double RingKm : Frame_.Rings.RingsKm) {
      const double X = Disc_.Cx + 4;
      const double Y = Disc_.Cy - RingKm * Disc_.R / Disc_.RadiusKm + 13;  // just inside the ring
      const std::string Text = N(RingKm, 0) + " km";
      AppendText("ring-label", X, Y, Text, Overlay);
      Labels_.Block(TextBox(X, Y, Text, 11, -1));
    }
  }

  TPagePoint MarkerPoint(std::size_t Index) const { return PagePoint(Disc_, Frame_.Places[Index]); }

  bool OnDisc(std::size_t Index) const { return IsOnDisc(Frame_, Index); }

  void BlockMarkerBox(TPagePoint Point, double Radius) {
    Labels_.Block({Point.X - Radius, Point.Y - Radius, Point.X + Radius, Point.Y + Radius});
  }

  void BlockMarker(std::size_t Index) {
    const TPagePoint Point = MarkerPoint(Index);
    if (Plot_.Kind == TPlotKind::Pair) {
      BlockMarkerBox(Point, PointRadius);
    } else {
      Labels_.BlockMarker(Point.X, Point.Y);
    }
  }

  void AppendPaths(std::string& Svg) const {
    if (Plot_.Kind == TPlotKind::Pair) {
      for (std::size_t Index = 0; Index < Plot_.Markers.size(); ++Index) AppendPairPaths(Frame_.Places[Index], Svg);
    } else if (Plot_.BestDx && OnDisc(*Plot_.BestDx)) {
      AppendLine("best-dx", Centre(Disc_), MarkerPoint(*Plot_.BestDx), Svg);
    }
  }

  // The short path runs straight from the centre to the point. The long path
  // leaves the centre the other way, reaches the antipode on the rim of the
  // whole earth and comes back along the short path's line from beyond the
  // point: what of it lies on the disc is drawn. Identical points and
  // antipodes have no path of their own: every direction leads there.
  void AppendPairPaths(const TMapPlace& Place, std::string& Svg) const {
    if (Place.DistanceKm <= 0 || Place.DistanceKm >= WholeEarthKm - AntipodeToleranceKm) return;
    const double Back = std::fmod(Place.AzimuthDeg + 180, 360.0);
    AppendLine("long-path", Centre(Disc_), PagePoint(Disc_, {Disc_.RadiusKm, Back}), Svg);
    if (Place.DistanceKm < Disc_.RadiusKm)
      AppendLine("long-path", PagePoint(Disc_, Place), PagePoint(Disc_, {Disc_.RadiusKm, Place.AzimuthDeg}), Svg);
    AppendLine("short-path", Centre(Disc_), PagePoint(Disc_, {std::min(Place.DistanceKm, Disc_.RadiusKm), Place.AzimuthDeg}),
               Svg);
  }

  std::string MarkerClass(const TMapMarker& Marker) const {
    if (Plot_.Kind == TPlotKind::Pair) return "point";
    std::string Class = "qso";
    if (!Plot_.Groups.empty()) Class += " band-" + std::to_string(Marker.Group);
    if (Marker.Claim == TClaim::Agrees) Class += " agrees";
    if (Marker.Claim == TClaim::Differs) Class += " differs";
    return Class;
  }

  void AppendMarker(const TMapMarker& Marker, TPagePoint Point, std::string& Svg) const {
    Svg += "<circle class=\"" + MarkerClass(Marker) + "\" cx=\"" + N(Point.X, Decimals) + "\" cy=\"" +
           N(Point.Y, Decimals) + "\" r=\"" + N(Plot_.Kind == TPlotKind::Pair ? PointRadius : QsoRadius_) +
           "\" data-locator=\"" + Escaped(Marker.Locator) + "\"";
    if (!Marker.Call.empty()) Svg += " data-call=\"" + Escaped(Marker.Call) + "\"";
    Svg += "/>\n";
  }

  // Differing claims over agreeing ones, the best DX over them, and the
  // own locator on top of all, so that no QSO buries it.
  void AppendMarkers(std::string& Svg) const {
    if (Plot_.Kind == TPlotKind::Pair) AppendMarker({Plot_.CentreLocator, {}, 0, TClaim::None}, Centre(Disc_), Svg);
    std::vector<std::size_t> Order(Plot_.Markers.size());
    for (std::size_t Index = 0; Index < Order.size(); ++Index) Order[Index] = Index;
    const auto Rank = [this](std::size_t Index) {
      return Plot_.BestDx == Index ? 2 : Plot_.Markers[Index].Claim == TClaim::Differs ? 1 : 0;
    };
    std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) { return Rank(A) < Rank(B); });
    for (std::size_t Index : Order)
      if (OnDisc(Index)) AppendMarker(Plot_.Markers[Index], MarkerPoint(Index), Svg);
    if (Plot_.Kind == TPlotKind::Log)
      Svg += "<circle class=\"centre\" cx=\"" + N(Disc_.Cx) + "\" cy=\"" + N(Disc_.Cy) + "\" r=\"" + N(CentreRadius) +
             "\" data-locator=\"" + Escaped(Plot_.CentreLocator) + "\"/>\n";
  }

  // Puts Text beside the marker at Point where it has room and Fits takes
  // the box: right, left, above or below. False when it has none.
  bool AppendBeside(TPagePoint Point, double Gap, const std::string& Class, double FontSize, const std::string& Text,
                    std::string& Overlay, const std::function<bool(const TBox&)>& Fits = {}) {
    const struct {
      double X, Y;
      int Anchor;
      const char* Name;
    } Places[] = {
        {Point.X + Gap, Point.Y + FontSize * 0.35, -1, nullptr},
        {Point.X - Gap, Point.Y + FontSize * 0.35, 1, "end"},
        {Point.X, Point.Y - Gap - 1, 0, "middle"},
        {Point.X, Point.Y + Gap + FontSize * 0.8, 0, "middle"},
    };
    for (const auto& Place : Places) {
      const TBox Box = TextBox(Place.X, Place.Y, Text, FontSize, Place.Anchor);
      if ((Fits && !Fits(Box)) || !Labels_.Take(Box)) continue;
      AppendText(Class, Place.X, Place.Y, Text, Overlay, Place.Name);
      return true;
    }
    return false;
  }

  // The best DX's label: inside the disc, and clear of its own line from
  // the centre. False when it finds no room.
  bool AppendBestDxLabel(TPagePoint Point, std::string& Overlay) {
    const auto Fits = [&](const TBox& Box) {
      const TBox WithHalo = {Box.Left - LabelHalo, Box.Top - LabelHalo, Box.Right + LabelHalo, Box.Bottom + LabelHalo};
      return IsInsideDisc(WithHalo, Disc_) && !Crosses(WithHalo, Centre(Disc_), Point);
    };
    // Near the rim, or along a line that its box would cross, it moves in
    // along the line and off to either side of it until it fits.
    const double Length = std::max(std::hypot(Point.X - Disc_.Cx, Point.Y - Disc_.Cy), 1.0);
    const double AlongX = (Disc_.Cx - Point.X) / Length;
    const double AlongY = (Disc_.Cy - Point.Y) / Length;
    for (double Inward = 0; Inward < Length; Inward += BestDxLabelStep)
      for (const double Aside : {0.0, BestDxLabelAside, -BestDxLabelAside}) {
        const TPagePoint Beside = {Point.X + AlongX * Inward - AlongY * Aside, Point.Y + AlongY * Inward + AlongX * Aside};
        if (AppendBeside(Beside, QsoRadius_ + 3, "best-dx-label", 12, Plot_.BestDxLabel, Overlay, Fits)) return true;
      }
    return false;
  }

  // The best DX and the pair's points first, then calls from the farthest
  // in, each call and locator once.
  void AppendMarkerLabels(std::string& Overlay) {
    if (Plot_.Kind == TPlotKind::Pair) {
      AppendBeside(Centre(Disc_), PointRadius + 3, "point-label", 14, Plot_.CentreLocator, Overlay);
      for (std::size_t Index = 0; Index < Plot_.Markers.size(); ++Index)
        if (OnDisc(Index))
          AppendBeside(MarkerPoint(Index), PointRadius + 3, "point-label", 14, Plot_.Markers[Index].Locator, Overlay);
      return;
    }
    if (Plot_.BestDx && OnDisc(*Plot_.BestDx)) AppendBestDxLabel(MarkerPoint(*Plot_.BestDx), Overlay);
    std::vector<std::size_t> Order;
    for (std::size_t Index = 0; Index < Plot_.Markers.size(); ++Index)
      if (!Plot_.Markers[Index].Call.empty() && Plot_.BestDx != Index && OnDisc(Index)) Order.push_back(Index);
    std::stable_sort(Order.begin(), Order.end(), [this](std::size_t A, std::size_t B) {
      return Frame_.Places[A].DistanceKm > Frame_.Places[B].DistanceKm;
    });
    std::set<std::pair<std::string_view, std::string_view>> Labelled;
    for (std::size_t Index : Order) {
      const TMapMarker& Marker = Plot_.Markers[Index];
      if (!Labelled.emplace(Marker.Call, Marker.Locator).second) continue;
      AppendBeside(MarkerPoint(Index), QsoRadius_ + 2, "call", CallFontSize, Marker.Call, Overlay);
    }
  }

  const TMapPlot& Plot_;
  const TMapFrame& Frame_;
  TMapDisc Disc_;
  double QsoRadius_;
  TLabelPlacer Labels_;
};

}  // namespace

TMapFrame FrameOf(const TMapPlot& Plot) {
  const TAzimuthalProjection Projection = [&] {
    Extended Lat = 0;
    Extended Lon = 0;
    LocatorToLatLon(Plot.CentreLocator, Lat, Lon);
    return TAzimuthalProjection(Lat, Lon);
  }();
  std::vector<TMapPlace> Places;
  Places.reserve(Plot.Markers.size());
  double FarthestKm = 0;
  for (const TMapMarker& Marker : Plot.Markers) {
    Places.push_back(PlaceOfLocator(Projection, Marker.Locator));
    FarthestKm = std::max(FarthestKm, Places.back().DistanceKm);
  }
  const TRangeRings Rings = Plot.RadiusKm ? RingsFor(*Plot.RadiusKm) : RingsHolding(FarthestKm);
  return {Projection, Rings, {DiscCx, DiscCy, DiscR, Rings.RadiusKm, Plot.LineDecimals}, std::move(Places)};
}

bool IsOnDisc(const TMapFrame& Frame, std::size_t Index) { return Frame.Places[Index].DistanceKm <= Frame.Disc.RadiusKm; }

std::size_t MarkersBeyondRadius(const TMapFrame& Frame) {
  std::size_t Beyond = 0;
  for (std::size_t Index = 0; Index < Frame.Places.size(); ++Index) Beyond += IsOnDisc(Frame, Index) ? 0 : 1;
  return Beyond;
}

std::string MapSvg(const TMapPlot& Plot, const TMapFrame& Frame, const TMapGeography& Geography) {
  return TMapWriter(Plot, Frame).Write(Geography);
}

}  // namespace qadrix::map
