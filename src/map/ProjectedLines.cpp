#include "map/ProjectedLines.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "map/SimplifiedLine.h"
#include "text/XmlText.h"

namespace qadrix::map {

namespace {

// Near the antipode the projection stretches a short piece of line along the
// rim; beyond half the earth's half circumference, a piece that turns the
// azimuth by more than this is taken to run round the antipode, not across
// the map.
constexpr double WidestTurnDeg = 20;

// A point on the grid of the disc's line decimals, in whole steps of it.
using TGridSpot = std::pair<long long, long long>;

// A closed ring (an islet, a pond) no wider and no taller than three steps
// of the grid: a speck at the drawing's resolution, which the map leaves
// out. Open pieces stay, however short: they join the pieces of other bins
// into whole coasts.
constexpr long long SpeckSteps = 3;

bool IsSpeck(const std::vector<TGridSpot>& Spots) {
  if (Spots.front() != Spots.back()) return false;
  const auto [Left, Right] = std::minmax_element(Spots.begin(), Spots.end(),
                                                 [](const TGridSpot& A, const TGridSpot& B) { return A.first < B.first; });
  const auto [Top, Bottom] = std::minmax_element(Spots.begin(), Spots.end(),
                                                 [](const TGridSpot& A, const TGridSpot& B) { return A.second < B.second; });
  return Right->first - Left->first <= SpeckSteps && Bottom->second - Top->second <= SpeckSteps;
}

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

// The piece simplified to half a step of the grid, its points put on the
// grid, written as a move to its first point and lines by whole steps from
// there ("M120.5 88.1l0.4-1.2 3 0"): steps between spots of the grid, so
// that no rounding adds up along the line. A piece that keeps fewer than two
// spots is a dot at this resolution and is left out, as is a speck.
void TProjectedLines::AppendPiece(const std::vector<TPagePoint>& Piece, std::string& PathData) const {
  const double Step = std::pow(10.0, -Disc_.LineDecimals);
  std::vector<TGridSpot> Spots;
  for (const TPagePoint& Point : SimplifiedLine(Piece, Step / 2)) {
    const TGridSpot Spot = {std::llround(Point.X / Step), std::llround(Point.Y / Step)};
    if (Spots.empty() || Spot != Spots.back()) Spots.push_back(Spot);
  }
  if (Spots.size() < 2 || IsSpeck(Spots)) return;
  const auto Shown = [&](long long Steps) { return XmlNumber(static_cast<double>(Steps) * Step, Disc_.LineDecimals); };
  PathData += 'M' + Shown(Spots[0].first) + ' ' + Shown(Spots[0].second) + 'l';
  for (std::size_t Index = 1; Index < Spots.size(); ++Index) {
    for (const long long Steps : {Spots[Index].first - Spots[Index - 1].first,
                                  Spots[Index].second - Spots[Index - 1].second}) {
      const std::string Text = Shown(Steps);
      // A minus sign parts two numbers as a blank does.
      if (PathData.back() != 'l' && Text.front() != '-') PathData += ' ';
      PathData += Text;
    }
  }
}

void TProjectedLines::Append(const TLonLatLine& Line, std::string& PathData) const {
  std::vector<TProjected> Points;
  Points.reserve(Line.size());
  for (const TLonLat& Point : Line) Points.push_back(Project(Point));

  std::vector<TPagePoint> Piece;  // the piece being drawn
  const auto EndPiece = [&] {
    AppendPiece(Piece, PathData);
    Piece.clear();
  };
  for (std::size_t Index = 0; Index < Points.size(); ++Index) {
    const TProjected& Point = Points[Index];
    // A point beyond the rim is drawn only next to one on the disc, so that
    // the line reaches the rim before the disc's clip path cuts it.
    const bool Wanted = Point.OnDisc || (Index > 0 && Points[Index - 1].OnDisc) ||
                        (Index + 1 < Points.size() && Points[Index + 1].OnDisc);
    if (!Wanted || (!Piece.empty() && JumpsAcrossAntipode(Points[Index - 1], Point))) EndPiece();
    if (Wanted) Piece.push_back(Point.Point);
  }
  EndPiece();
}

}  // namespace qadrix::map
