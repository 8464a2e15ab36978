#include "map/LabelPlacer.h"

#include <algorithm>
#include <cmath>

#include "text/AsciiDigits.h"

namespace qadrix::map {

namespace {

constexpr double CellSize = 20;  // user units: about two lines of small text
constexpr double Ascent = 0.75;          // of the font size above the baseline
constexpr double Descent = 0.22;
// Far below the hundredth of a unit that places are written with, far above
// the rounding of adding a half side: a cell's bounds decide for all its
// centres only when they are clear of a box's edge by this much.
constexpr double BoundsMargin = 1e-6;

// The advance width of an ASCII character in Liberation Sans (as Arial),
// in ems; lower case letters not listed as 0.556, their most common width.
double AsciiWidth(char Character) {
  if (IsAsciiDigit(Character)) return 0.556;
  if (Character >= 'A' && Character <= 'Z') {
    static constexpr double Capitals[26] = {0.667, 0.667, 0.722, 0.722, 0.667, 0.611, 0.778, 0.722, 0.278,
                                            0.5,   0.667, 0.556, 0.833, 0.722, 0.778, 0.667, 0.778, 0.722,
                                            0.667, 0.611, 0.722, 0.667, 0.944, 0.667, 0.667, 0.611};
    return Capitals[Character - 'A'];
  }
  switch (Character) {
    case ' ': case '/': case '.': case ',': case 'i': case 'j': case 'l': case 'f': case 't': case '!': return 0.278;
    case '-': case '(': case ')': case 'r': return 0.333;
    case 'm': return 0.833;
    case 'w': return 0.722;
    default: return 0.556;
  }
}

// The width of Text in ems: each character that is not ASCII (the lead
// byte of its UTF-8) as a full em, such as the degree sign's and wider.
double WidthInEms(std::string_view Text) {
  double Width = 0;
  for (const char Character : Text) {
    const auto Byte = static_cast<unsigned char>(Character);
    if (Byte < 0x80) {
      Width += AsciiWidth(Character);
    } else if (Byte >= 0xC0) {
      Width += 1;
    }
  }
  return Width;
}

std::size_t CellOf(double Coordinate, double Size, std::size_t Count) {
  return static_cast<std::size_t>(std::clamp(std::floor(Coordinate / Size), 0.0, static_cast<double>(Count - 1)));
}

std::size_t CellsOver(double Length, double Size) { return std::max<std::size_t>(1, std::ceil(Length / Size)); }

}  // namespace

TBox TextBox(double X, double Y, std::string_view Text, double FontSize, int Anchor) {
  const double Width = WidthInEms(Text) * FontSize;
  const double Left = X - Width * (Anchor + 1) / 2;
  return {Left, Y - Ascent * FontSize, Left + Width, Y + Descent * FontSize};
}

TMarkerSquares::TMarkerSquares(double Width, double Height, double HalfSide)
    : HalfSide_(HalfSide),
      CellSize_(std::max(2 * HalfSide, 1.0)),
      Columns_(CellsOver(Width, CellSize_)),
      Rows_(CellsOver(Height, CellSize_)),
      Cells_(Columns_ * Rows_) {}

std::size_t TMarkerSquares::CellIndex(double Coordinate, std::size_t Count) const {
  return CellOf(Coordinate, CellSize_, Count);
}

void TMarkerSquares::Add(double X, double Y) {
  if (!Centres_.emplace(X, Y).second) return;  // a marker on a spot already taken changes nothing
  TCell& Cell = Cells_[CellIndex(Y, Rows_) * Columns_ + CellIndex(X, Columns_)];
  if (Cell.Centres.empty()) Cell.Bounds = {X, Y, X, Y};
  Cell.Centres.emplace_back(X, Y);
  Cell.Bounds = {std::min(Cell.Bounds.Left, X), std::min(Cell.Bounds.Top, Y), std::max(Cell.Bounds.Right, X),
                 std::max(Cell.Bounds.Bottom, Y)};
}

// A square overlaps Box when its centre lies inside Box widened by the half
// side. Whole cells are decided by the bounds of their centres: all inside
// (an overlap) or all outside; only cells on the edge are looked into, and
// only when no cell decided for an overlap.
bool TMarkerSquares::AnyOverlaps(const TBox& Box) const {
  const TBox Reach = {Box.Left - HalfSide_, Box.Top - HalfSide_, Box.Right + HalfSide_, Box.Bottom + HalfSide_};
  const TBox Inner = {Reach.Left + BoundsMargin, Reach.Top + BoundsMargin, Reach.Right - BoundsMargin,
                      Reach.Bottom - BoundsMargin};
  const TBox Outer = {Reach.Left - BoundsMargin, Reach.Top - BoundsMargin, Reach.Right + BoundsMargin,
                      Reach.Bottom + BoundsMargin};
  std::vector<const TCell*> OnEdge;
  for (std::size_t Row = CellIndex(Outer.Top, Rows_); Row <= CellIndex(Outer.Bottom, Rows_); ++Row)
    for (std::size_t Column = CellIndex(Outer.Left, Columns_); Column <= CellIndex(Outer.Right, Columns_); ++Column) {
      const TCell& Cell = Cells_[Row * Columns_ + Column];
      if (Cell.Centres.empty()) continue;
      const TBox& Bounds = Cell.Bounds;
      if (Inner.Left < Bounds.Left && Bounds.Right < Inner.Right && Inner.Top < Bounds.Top &&
          Bounds.Bottom < Inner.Bottom)
        return true;
      if (Bounds.Right <= Outer.Left || Bounds.Left >= Outer.Right || Bounds.Bottom <= Outer.Top ||
          Bounds.Top >= Outer.Bottom)
        continue;
      OnEdge.push_back(&Cell);
    }
  for (const TCell* Cell : OnEdge)
    for (const auto& [X, Y] : Cell->Centres)
      if (SquareAt(X, Y).Overlaps(Box)) return true;
  return false;
}

TLabelPlacer::TLabelPlacer(double Width, double Height, double MarkerHalfSide)
    : Width_(Width),
      Height_(Height),
      Columns_(CellsOver(Width, CellSize)),
      Rows_(CellsOver(Height, CellSize)),
      Cells_(Columns_ * Rows_),
      Markers_(Width, Height, MarkerHalfSide) {}

template <typename Visit>
void TLabelPlacer::ForCells(const TBox& Box, Visit&& Each) const {
  for (std::size_t Row = CellOf(Box.Top, CellSize, Rows_); Row <= CellOf(Box.Bottom, CellSize, Rows_); ++Row)
    for (std::size_t Column = CellOf(Box.Left, CellSize, Columns_); Column <= CellOf(Box.Right, CellSize, Columns_);
         ++Column)
      Each(Row * Columns_ + Column);
}

bool TLabelPlacer::IsFree(const TBox& Box) const {
  if (Markers_.AnyOverlaps(Box)) return false;
  bool Free = true;
  ForCells(Box, [&](std::size_t Cell) {
    if (Free)
      Free = std::none_of(Cells_[Cell].begin(), Cells_[Cell].end(),
                          [&](std::size_t Index) { return Boxes_[Index].Overlaps(Box); });
  });
  return Free;
}

bool TLabelPlacer::Take(const TBox& Box) {
  if (Box.Left < 0 || Box.Top < 0 || Box.Right > Width_ || Box.Bottom > Height_ || !IsFree(Box)) return false;
  Block(Box);
  return true;
}

void TLabelPlacer::Block(const TBox& Box) {
  const std::size_t Index = Boxes_.size();
  Boxes_.push_back(Box);
  ForCells(Box, [&](std::size_t Cell) { Cells_[Cell].push_back(Index); });
}

void TLabelPlacer::BlockMarker(double X, double Y) { Markers_.Add(X, Y); }

}  // namespace qadrix::map
