#include "map/ProjectedLines.h"

#include <cmath>
#include <vector>

#include "text/XmlText.h"

namespace qadrix::map {

namespace {

// Near the antipode the projection stretches a short piece of line along the
// rim; beyond half the earth's half circumference, a piece that turns the
// azimuth by more than this is taken to run round the antipode, not across
// the map.
constexpr double WidestTurnDeg = 20;
constexpr int PathDecimals = 1;  // a tenth of a user unit: finer than any screen

}  // namespace

TProjectedLines::TProjected TProjectedLines::Project(const TLonLat& Point) const {
  TProjected Projected;
  Projected.Place = Projection_.PlaceOf(Point.Lat, Point.Lon);
  Projected.Point = PagePoint(Disc_, Projected.Place);
  Projected.OnDisc = Projected.Place.DistanceKm <= Disc_.RadiusKm;
  return Projected;
}

bool TProjectedLines::JumpsAcrossAntipode(const TProjected& Previous, const TProjected& Next) const {
  constexpr double FarKm = WholeEarthKm / 2;
  if (Previous.Place.DistanceKm < FarKm || Next.Place.DistanceKm < FarKm) return false;
  const double Turn = std::fabs(std::remainder(Next.Place.AzimuthDeg - Previous.Place.AzimuthDeg, 360.0));
  return Turn > WidestTurnDeg;
}

void TProjectedLines::Append(const TLonLatLine& Line, std::string& PathData) const {
  std::vector<TProjected> Points;
  Points.reserve(Line.size());
  for (const TLonLat& Point : Line) Points.push_back(Project(Point));

  std::string Subpath;  // the piece being drawn, "M.." and its "L.."
  std::size_t SubpathPoints = 0;
  std::string LastPoint;
  const auto EndSubpath = [&] {
    if (SubpathPoints >= 2) PathData += Subpath;
    Subpath.clear();
    SubpathPoints = 0;
  };
  for (std::size_t Index = 0; Index < Points.size(); ++Index) {
    const TProjected& Point = Points[Index];
    // A point beyond the rim is drawn only next to one on the disc, so that
    // the line reaches the rim before the disc's clip path cuts it.
    const bool Wanted = Point.OnDisc || (Index > 0 && Points[Index - 1].OnDisc) ||
                        (Index + 1 < Points.size() && Points[Index + 1].OnDisc);
    if (!Wanted || (SubpathPoints > 0 && JumpsAcrossAntipode(Points[Index - 1], Point))) EndSubpath();
    if (!Wanted) continue;
    std::string Text = XmlNumber(Point.Point.X, PathDecimals) + ' ' + XmlNumber(Point.Point.Y, PathDecimals);
    if (SubpathPoints > 0 && Text == LastPoint) continue;  // the same spot at this precision
    Subpath += SubpathPoints == 0 ? 'M' : 'L';
    Subpath += Text;
    ++SubpathPoints;
    LastPoint = std::move(Text);
  }
  EndSubpath();
}

}  // namespace qadrix::map
