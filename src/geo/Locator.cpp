#include "geo/Locator.h"

#include <cstdint>

#include "geo/Constants.h"

namespace qadrix {
namespace {

struct PositionRange {
  unsigned char First;
  unsigned char Last;
};

// Characters accepted at positions 1 to 8.
constexpr PositionRange AcceptedAt[8] = {
    {'A', 'R'}, {'A', 'R'}, {'0', '9'}, {'0', '9'},
    {'A', 'X'}, {'A', 'X'}, {'0', '9'}, {'0', '9'},
};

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
  if (Length == 0 || Length > 8 || Length % 2 != 0) return 0;
  for (std::size_t Position = 0; Position < Length; ++Position) {
    const unsigned char Code = static_cast<unsigned char>(Text[Position]);
    if (Code < AcceptedAt[Position].First || Code > AcceptedAt[Position].Last) return 0;
  }
  return static_cast<int>(Length / 2);
}

void LocatorToLatLon(std::string_view Text, Extended& Lat, Extended& Lon) {
  using namespace constants;
  const std::size_t Length = Text.size();
  if (Length == 0 || Length > 8 || Length % 2 != 0) {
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
  const double OffLon = static_cast<Extended>(E7) / 120 + HalfExtSquareLon;
  const double OffLat = static_cast<Extended>(E8) / 240 + HalfExtSquareLat;
  Lat = SubsquareLat + OffLat;
  Lon = SubsquareLon + OffLon;
}

}  // namespace qadrix
