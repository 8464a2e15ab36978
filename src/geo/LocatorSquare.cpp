#include "geo/LocatorSquare.h"

#include <cstdint>

#include "geo/Constants.h"
#include "geo/ExtendedMath.h"

namespace qadrix {
namespace {

using namespace constants;
using namespace xmath;

// The value of a character of a pair: its code less the pair's first.
std::int32_t CharacterValue(char Character, std::size_t Pair) {
  return static_cast<unsigned char>(Character) - LocatorPairs[Pair].Characters.First;
}

// Cells from the grid's west (First 0) or south (First 1) edge to the
// square's corner.
std::int32_t CornerCells(std::string_view Text, std::size_t First) {
  std::int32_t Cells = 0;
  for (std::size_t Position = First; Position < Text.size(); Position += 2)
    Cells += CharacterValue(Text[Position], Position / 2) * LocatorPairs[Position / 2].CellsPerStep;
  return Cells;
}

// Degrees of Cells (of CellsPerDegree) from the edge of Axis, rounded once.
Extended Degrees(std::int64_t Cells, std::int32_t CellsPerDegree, const TLocatorAxis& Axis) {
  return static_cast<Extended>(Cells + static_cast<std::int64_t>(Axis.Origin) * CellsPerDegree) / CellsPerDegree;
}

// Length in km of the WGS 84 meridian from the equator to latitude Lat
// (degrees): Helmert's series in the third flattening n = f / (2 - f), good
// to 0.1 mm (terms of order n^5, 4e-14, are left out).
Extended MeridianArcKm(Extended Lat) {
  const Extended N = Wgs84Flattening / (2 - Wgs84Flattening);
  const Extended N2 = N * N, N3 = N2 * N, N4 = N3 * N;
  const Extended Phi = Lat * DegToRad;
  return Wgs84SemiMajorAxisKm / (1 + N) *
         ((1 + N2 / 4 + N4 / 64) * Phi - 1.5L * (N - N3 / 8) * Sin(2 * Phi) + 15.0L / 16 * (N2 - N4 / 4) * Sin(4 * Phi) -
          35.0L / 48 * N3 * Sin(6 * Phi) + 315.0L / 512 * N4 * Sin(8 * Phi));
}

// Length in km of Degrees of longitude along the parallel of latitude Lat
// (degrees) on the WGS 84 ellipsoid.
Extended ParallelArcKm(Extended Lat, Extended Degrees) {
  const Extended EccentricitySquared = Wgs84Flattening * (2 - Wgs84Flattening);
  const Extended SinLat = Sin(Lat * DegToRad);
  const Extended Radius = Wgs84SemiMajorAxisKm * Cos(Lat * DegToRad) / Sqrt(1 - EccentricitySquared * SinLat * SinLat);
  return Radius * (Degrees * DegToRad);
}

}  // namespace

TLocatorFault LocatorSquareFault(std::string_view Text) {
  if (Text.size() != LocatorSquareMaxLength) return LocatorFault(Text);
  const TLocatorFault Fault = LocatorFault(Text.substr(0, LocatorMaxLength));
  if (Fault.Kind != TLocatorFault::TKind::None) return Fault;
  const TCharacterRange& Split = LocatorPairs[LocatorSplitPair].Characters;
  for (std::size_t Position = LocatorMaxLength; Position < Text.size(); ++Position)
    if (!Split.Holds(static_cast<unsigned char>(Text[Position])))
      return {TLocatorFault::TKind::Character, Position + 1, Split};
  return {};
}

std::optional<TLocatorSquare> LocatorSquareOf(std::string_view Text) {
  if (LocatorSquareFault(Text).Kind != TLocatorFault::TKind::None) return std::nullopt;
  const std::int32_t StepCells = LocatorPairs[Text.size() / 2 - 1].CellsPerStep;
  const std::int32_t WestCells = CornerCells(Text, 0);
  const std::int32_t SouthCells = CornerCells(Text, 1);
  TLocatorSquare Square;
  Square.West = Degrees(WestCells, LocatorLon.CellsPerDegree, LocatorLon);
  Square.East = Degrees(WestCells + StepCells, LocatorLon.CellsPerDegree, LocatorLon);
  Square.South = Degrees(SouthCells, LocatorLat.CellsPerDegree, LocatorLat);
  Square.North = Degrees(SouthCells + StepCells, LocatorLat.CellsPerDegree, LocatorLat);
  if (Text.size() <= LocatorMaxLength) {
    LocatorToLatLon(Text, Square.CentreLat, Square.CentreLon);
  } else {
    // Half a cell: counted in half cells, rounded once.
    Square.CentreLon = Degrees(2 * WestCells + 1, 2 * LocatorLon.CellsPerDegree, LocatorLon);
    Square.CentreLat = Degrees(2 * SouthCells + 1, 2 * LocatorLat.CellsPerDegree, LocatorLat);
  }
  Square.HeightKm = MeridianArcKm(Square.North) - MeridianArcKm(Square.South);
  Square.WidthKm = ParallelArcKm(Square.CentreLat, static_cast<Extended>(StepCells) / LocatorLon.CellsPerDegree);
  return Square;
}

}  // namespace qadrix
