// Lines given in longitude and latitude, projected onto the map disc as the
// data of an SVG path. Only what lies on the disc is kept (and the first
// point beyond its rim, which the disc's clip path cuts off), so a map of
// Europe does not carry the coasts of the world; and of that only what the
// drawing's resolution shows (TMapDisc::LineDecimals), so a coast sampled
// every few pixels, or a grid line the projection draws nearly straight,
// keeps the few points that make its shape.
#pragma once

#include <string>
#include <vector>

#include "map/AzimuthalProjection.h"
#include "map/GshhgLines.h"

namespace qadrix::map {

class TProjectedLines {
 public:
  TProjectedLines(const TAzimuthalProjection& Projection, const TMapDisc& Disc)
      : Projection_(Projection), Disc_(Disc) {}

  // Appends the path data of Line ("M10.5 20l0.5 1.5...") to PathData.
  void Append(const TLonLatLine& Line, std::string& PathData) const;

 private:
  struct TProjected {
    TMapPlace Place;
    TPagePoint Point;
    bool OnDisc = false;
  };

  TProjected Project(const TLonLat& Point) const;
  // Appends one unbroken piece of a line, in page points.
  void AppendPiece(const std::vector<TPagePoint>& Piece, std::string& PathData) const;
  // True when the line from Previous to Next is no line on the map: it would
  // cross the disc from one side of the antipode's rim to the other.
  bool JumpsAcrossAntipode(const TProjected& Previous, const TProjected& Next) const;

  const TAzimuthalProjection& Projection_;
  TMapDisc Disc_;
};

}  // namespace qadrix::map
