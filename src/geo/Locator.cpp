#include "geo/Locator.h"

#include <cstdint>

#include "geo/Constants.h"

namespace qadrix {
namespace {

bool HasLocatorLength(std::size_t Length) { return Length != 0 && Length <= LocatorMaxLength && Length % 2 == 0; }

// Index of the first position whose character the table rejects, or the
// length when there is none.
std::size_t FirstRejected(std::string_view Text) {
  for (std::size_t Position = 0; Position < Text.size(); ++Position)
    if (!LocatorCharacters[Position].Holds(static_cast<unsigned char>(Text[Position]))) return Position;
  return Text.size();
}

// Value of a letter position: the code upper-cased (a..z only), less 'A'.
std::int32_t LetterValue(char Character) {
  std::int32_t Code = static_cast<unsigned char>(Character);
  if (Code >= 'a' && Code <= 'z') Code -= 32;
  return Code - 'A';
}

std::int32_t DigitValue(char Character) {
  return static_cast<std::int32_t>(static_cast<unsigned char>(Character)) - '0';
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
  const std::int32_t L1 = LetterValue(Text[0]);
  const std::int32_t L2 = LetterValue(Text[1]);
  if (Length == 2) {
    Lat = 10 * L2 - 90 + 5;
    Lon = 20 * L1 - 180 + 10;
    return;
  }
  const std::int32_t D3 = DigitValue(Text[2]);
  const std::int32_t D4 = DigitValue(Text[3]);
  // South-west corner of the square, an exact integer.
  const std::int32_t SquareLat = 10 * L2 - 90 + D4;
  const std::int32_t SquareLon = 20 * L1 - 180 + 2 * D3;
  if (Length == 4) {
    Lat = SquareLat + 0.5L;
    Lon = SquareLon + 1;
    return;
  }
  const std::int32_t S5 = LetterValue(Text[4]);
  const std::int32_t S6 = LetterValue(Text[5]);
  // South-west corner of the subsquare, summed in extended precision.
  const Extended SubsquareLat = SquareLat + static_cast<Extended>(S6) / 24;
  const Extended SubsquareLon = SquareLon + static_cast<Extended>(S5) / 12;
  if (Length == 6) {
    // Centre of the subsquare: half a step further, a double-precision half step.
    Lat = SubsquareLat + HalfSubsquareLat;
    Lon = SubsquareLon + HalfSubsquareLon;
    return;
  }
  const std::int32_t E7 = DigitValue(Text[6]);
  const std::int32_t E8 = DigitValue(Text[7]);
  // Offsets of the centre of the extended square within the subsquare: formed
  // in extended precision, then rounded once to double.
  const double OffLon = Narrowed(static_cast<Extended>(E7) / 120 + HalfExtSquareLon);
  const double OffLat = Narrowed(static_cast<Extended>(E8) / 240 + HalfExtSquareLat);
  Lat = SubsquareLat + OffLat;
  Lon = SubsquareLon + OffLon;
}

}  // namespace qadrix
