#include "geo/PositionLocator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geo/LocatorGrid.h"

namespace qadrix {
namespace {

// How close to an edge, in cells of the split, counts as on it: above the
// rounding of a double-precision degree value (up to 1e-10 cell at longitude
// 180), below any position that a receiver gives.
constexpr Extended EdgeTolerance = 1e-9L;

// Index of the cell of the split (0 to LocatorCellsRound - 1 within the
// grid) that holds Degrees on Axis.
std::int32_t CellIndex(Extended Degrees, const TLocatorAxis& Axis) {
  return static_cast<std::int32_t>(std::floor((Degrees - Axis.Origin) * Axis.CellsPerDegree + EdgeTolerance));
}

}  // namespace

std::string LocatorOfPosition(Extended Lat, Extended Lon, int Length) {
  if (Length < 2 || Length > PositionLocatorMaxLength || Length % 2 != 0) return {};
  if (!(Lat >= -90 && Lat <= 90 && Lon >= -180 && Lon <= 180)) return {};
  // Latitude 90 (and what rounds up to it) in the top row; longitude 180
  // is -180.
  const std::int32_t Row = std::min(CellIndex(Lat, LocatorLat), LocatorCellsRound - 1);
  const std::int32_t Column = CellIndex(Lon, LocatorLon) % LocatorCellsRound;
  std::string Locator;
  for (int Pair = 0; Pair < Length / 2; ++Pair) {
    const TLocatorPair& Level = LocatorPairs[Pair];
    const TCharacterRange& Characters = Level.Characters;
    Locator += static_cast<char>(Characters.First + Column / Level.CellsPerStep % Characters.Count());
    Locator += static_cast<char>(Characters.First + Row / Level.CellsPerStep % Characters.Count());
  }
  return Locator;
}

}  // namespace qadrix
