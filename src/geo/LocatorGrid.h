// The one table of the Maidenhead locator grid ("WWL"): the characters of
// each pair of a locator and the size of its areas. Every part of the program
// that reads, writes, draws or measures locators takes the grid from here.
//
// A locator has its characters in pairs; in each pair the first counts
// longitude eastwards from -180, the second latitude northwards from -90:
//
//   pair 1, positions 1,2    field            A..R   20 deg x 10 deg
//   pair 2, positions 3,4    square           0..9    2 deg x  1 deg
//   pair 3, positions 5,6    subsquare        A..X   1/12 deg x 1/24 deg
//   pair 4, positions 7,8    extended square  0..9   1/120 deg x 1/240 deg
//   pair 5, positions 9,10   split            A..X   1/2880 deg x 1/5760 deg
//
// The earth models take locators of up to 8 characters; the split of the
// extended square 24 x 24 is ADIF's GRIDSQUARE_EXT.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qadrix {

// The characters accepted at one position of a locator: the codes First to
// Last (8-bit, unsigned).
struct TCharacterRange {
  unsigned char First;
  unsigned char Last;

  constexpr bool Holds(unsigned char Code) const { return Code >= First && Code <= Last; }
  constexpr int Count() const { return Last - First + 1; }
};

// One pair: its characters, and one step of it counted in the smallest
// areas of the grid, those of the split; a step holds as many of them along
// the longitude as along the latitude.
struct TLocatorPair {
  TCharacterRange Characters;
  std::int32_t CellsPerStep;
};

inline constexpr std::size_t LocatorPairCount = 5;

inline constexpr TLocatorPair LocatorPairs[LocatorPairCount] = {
    {{'A', 'R'}, 57600},  // field
    {{'0', '9'}, 5760},   // square
    {{'A', 'X'}, 240},    // subsquare
    {{'0', '9'}, 24},     // extended square
    {{'A', 'X'}, 1},      // split
};

// One axis of the grid: the smallest areas per degree, and the edge that the
// count starts from (degrees).
struct TLocatorAxis {
  std::int32_t CellsPerDegree;
  std::int32_t Origin;
};

inline constexpr TLocatorAxis LocatorLon{2880, -180};
inline constexpr TLocatorAxis LocatorLat{5760, -90};

// The smallest areas in the whole range of an axis: 360 degrees of
// longitude, 180 of latitude.
inline constexpr std::int32_t LocatorCellsRound = LocatorPairs[0].Characters.Count() * LocatorPairs[0].CellsPerStep;

inline constexpr std::size_t LocatorMaxLength = 8;     // what LocatorKind accepts and the earth models take
inline constexpr std::size_t SplitLocatorLength = 10;  // with the split
inline constexpr std::size_t LocatorSplitPair = 4;     // the split's index in LocatorPairs
static_assert(SplitLocatorLength == 2 * LocatorPairCount && LocatorMaxLength == 2 * LocatorSplitPair);

// The characters accepted at positions 1 to 8.
inline constexpr TCharacterRange LocatorCharacters[LocatorMaxLength] = {
    LocatorPairs[0].Characters, LocatorPairs[0].Characters, LocatorPairs[1].Characters, LocatorPairs[1].Characters,
    LocatorPairs[2].Characters, LocatorPairs[2].Characters, LocatorPairs[3].Characters, LocatorPairs[3].Characters,
};

// Whole degrees of one step of a pair of a degree or more (field, square):
// 20 for the field's longitude.
constexpr std::int32_t LocatorDegreesPerStep(const TLocatorAxis& Axis, std::size_t Pair) {
  return LocatorPairs[Pair].CellsPerStep / Axis.CellsPerDegree;
}

// Steps per degree of a pair of a degree or less (square and finer): 24 for
// the subsquare's latitude.
constexpr std::int32_t LocatorStepsPerDegree(const TLocatorAxis& Axis, std::size_t Pair) {
  return Axis.CellsPerDegree / LocatorPairs[Pair].CellsPerStep;
}

// Degrees of one step of a pair, rounded once to double (exact for the
// field and the square).
constexpr double LocatorStepDegrees(const TLocatorAxis& Axis, std::size_t Pair) {
  return static_cast<double>(LocatorPairs[Pair].CellsPerStep) / Axis.CellsPerDegree;
}

// The table counts right: each pair's step holds the steps of the next one,
// and the field's cover the whole of both axes.
static_assert(LocatorPairs[0].CellsPerStep == LocatorPairs[1].Characters.Count() * LocatorPairs[1].CellsPerStep);
static_assert(LocatorPairs[1].CellsPerStep == LocatorPairs[2].Characters.Count() * LocatorPairs[2].CellsPerStep);
static_assert(LocatorPairs[2].CellsPerStep == LocatorPairs[3].Characters.Count() * LocatorPairs[3].CellsPerStep);
static_assert(LocatorPairs[3].CellsPerStep == LocatorPairs[4].Characters.Count() * LocatorPairs[4].CellsPerStep);
static_assert(LocatorCellsRound == 360 * LocatorLon.CellsPerDegree &&
              LocatorCellsRound == 180 * LocatorLat.CellsPerDegree);
static_assert(LocatorPairs[1].CellsPerStep % LocatorLon.CellsPerDegree == 0 &&
              LocatorPairs[1].CellsPerStep % LocatorLat.CellsPerDegree == 0);
static_assert(LocatorLon.CellsPerDegree % LocatorPairs[2].CellsPerStep == 0 &&
              LocatorLat.CellsPerDegree % LocatorPairs[2].CellsPerStep == 0);

}  // namespace qadrix
