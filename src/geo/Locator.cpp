#include "geo/Locator.h"

#include <cstdint>

#include "geo/Constants.h"

namespace qadrix {
namespace {

// The sizes of the pairs that the conversion adds up: whole degrees of a
// field and a square, steps per degree of the finer pairs.
constexpr std::int32_t FieldLon = LocatorDegreesPerStep(LocatorLon, 0);  // 20
constexpr std::int32_t FieldLat = LocatorDegreesPerStep(LocatorLat, 0);  // 10
constexpr std::int32_t SquareLon = LocatorDegreesPerStep(LocatorLon, 1);  // 2
constexpr std::int32_t SquareLat = LocatorDegreesPerStep(LocatorLat, 1);  // 1
constexpr std::int32_t SubsquaresPerDegreeLon = LocatorStepsPerDegree(LocatorLon, 2);  // 12
constexpr std::int32_t SubsquaresPerDegreeLat = LocatorStepsPerDegree(LocatorLat, 2);  // 24
constexpr std::int32_t ExtSquaresPerDegreeLon = LocatorStepsPerDegree(LocatorLon, 3);  // 120
constexpr std::int32_t ExtSquaresPerDegreeLat = LocatorStepsPerDegree(LocatorLat, 3);  // 240

bool HasLocatorLength(std::size_t Length) { return Length != 0 && Length <= LocatorMaxLength && Length % 2 == 0; }

// Index of the first position whose character the table rejects, or the
// length when there is none.
std::size_t FirstRejected(std::string_view Text) {
  for (std::size_t Position = 0; Position < Text.size(); ++Position)
    if (!LocatorCharacters[Position].Holds(static_cast<unsigned char>(Text[Position]))) return Position;
  return Text.size();
}

// Value of a letter position of a pair: the code upper-cased (a..z only),
// less the pair's first letter 'A'.
std::int32_t LetterValue(char Character, std::size_t Pair) {
  std::int32_t Code = static_cast<unsigned char>(Character);
  if (Code >= 'a' && Code <= 'z') Code -= 32;
  return Code - LocatorPairs[Pair].Characters.First;
}

// Value of a digit position of a pair: the code less '0'.
std::int32_t DigitValue(char Character, std::size_t Pair) {
  return static_cast<std::int32_t>(static_cast<unsigned char>(Character)) - LocatorPairs[Pair].Characters.First;
}

}  // namespace

int LocatorKind(std::string_view Text) {
  const std::size_t Length = Text.size();
  if (!HasLocatorLength(Length) || FirstRejected(Text) != Length) return 0;
  return static_cast<int>(Length / 2);
}

TLocatorFault LocatorFault(std::string_view Text) {
  if (!HasLocatorLength(Text.size())) return {TLocatorFault::TKind::Length};
  const std::size_t Rejected = FirstRejected(Text);
  if (Rejected == Text.size()) return {};
  return {TLocatorFault::TKind::Character, Rejected + 1, LocatorCharacters[Rejected]};
}

void LocatorToLatLon(std::string_view Text, Extended& Lat, Extended& Lon) {
  using namespace constants;
  const std::size_t Length = Text.size();
  if (!HasLocatorLength(Length)) {
    Lat = 0;
    Lon = 0;
    return;
  }
  const std::int32_t L1 = LetterValue(Text[0], 0);
  const std::int32_t L2 = LetterValue(Text[1], 0);
  if (Length == 2) {
    Lat = FieldLat * L2 + LocatorLat.Origin + FieldLat / 2;
    Lon = FieldLon * L1 + LocatorLon.Origin + FieldLon / 2;
    return;
  }
  const std::int32_t D3 = DigitValue(Text[2], 1);
  const std::int32_t D4 = DigitValue(Text[3], 1);
  // South-west corner of the square, an exact integer.
  const std::int32_t SquareCornerLat = FieldLat * L2 + LocatorLat.Origin + SquareLat * D4;
  const std::int32_t SquareCornerLon = FieldLon * L1 + LocatorLon.Origin + SquareLon * D3;
  if (Length == 4) {
    // Half a square: 0.5 degree of latitude, 1 of longitude, both exact.
    Lat = SquareCornerLat + static_cast<Extended>(SquareLat) / 2;
    Lon = SquareCornerLon + SquareLon / 2;
    return;
  }
  const std::int32_t S5 = LetterValue(Text[4], 2);
  const std::int32_t S6 = LetterValue(Text[5], 2);
  // South-west corner of the subsquare, summed in extended precision.
  const Extended SubsquareCornerLat = SquareCornerLat + static_cast<Extended>(S6) / SubsquaresPerDegreeLat;
  const Extended SubsquareCornerLon = SquareCornerLon + static_cast<Extended>(S5) / SubsquaresPerDegreeLon;
  if (Length == 6) {
    // Centre of the subsquare: half a step further, a double-precision half step.
    Lat = SubsquareCornerLat + HalfSubsquareLat;
    Lon = SubsquareCornerLon + HalfSubsquareLon;
    return;
  }
  const std::int32_t E7 = DigitValue(Text[6], 3);
  const std::int32_t E8 = DigitValue(Text[7], 3);
  // Offsets of the centre of the extended square within the subsquare: formed
  // in extended precision, then rounded once to double.
  const double OffLon = Narrowed(static_cast<Extended>(E7) / ExtSquaresPerDegreeLon + HalfExtSquareLon);
  const double OffLat = Narrowed(static_cast<Extended>(E8) / ExtSquaresPerDegreeLat + HalfExtSquareLat);
  Lat = SubsquareCornerLat + OffLat;
  Lon = SubsquareCornerLon + OffLon;
}

}  // namespace qadrix
