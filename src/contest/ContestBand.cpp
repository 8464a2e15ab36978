#include "contest/ContestBand.h"

#include <string>

#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"

namespace qadrix::contest {

namespace {

struct TBandRange {
  double LowestMhz;
  double HighestMhz;
  int Band;
};

// The IARU Region 1 allocations, widened to the names logs give them
// ("145 MHz", "435 MHz", "1,3 GHz" = 1300 MHz, "10 GHz" = 10000 MHz).
constexpr TBandRange Bands[] = {
    {50, 54, 50},           {70, 71, 70},           {144, 148, 144},        {430, 440, 432},
    {1240, 1300, 1296},     {2300, 2450, 2320},     {3300, 3500, 3400},     {5650, 5850, 5760},
    {10000, 10500, 10368},  {24000, 24250, 24048},  {47000, 47200, 47088},  {75500, 81000, 76032},
    {122250, 123000, 122250}, {134000, 141000, 134000}, {241000, 250000, 241000},
};

}  // namespace

std::optional<int> BandOfPBand(std::string_view PBand) {
  std::string Number;
  std::size_t Position = 0;
  while (Position < PBand.size() && PBand[Position] == ' ') ++Position;
  for (; Position < PBand.size() && Number.size() < 12; ++Position) {
    const char Character = PBand[Position];
    if (IsAsciiDigit(Character)) {
      Number += Character;
    } else if ((Character == ',' || Character == '.') && Number.find('.') == std::string::npos && !Number.empty()) {
      Number += '.';
    } else {
      break;
    }
  }
  if (Number.empty() || Number.back() == '.') return std::nullopt;
  const std::string Unit = AsciiCapitals(PBand.substr(Position));
  const std::size_t UnitBegin = Unit.find_first_not_of(' ');
  const std::string_view UnitName = UnitBegin == std::string::npos ? "" : std::string_view(Unit).substr(UnitBegin);
  double Mhz = std::stod(Number);
  if (UnitName == "GHZ") {
    Mhz *= 1000;
  } else if (UnitName != "MHZ" && !UnitName.empty()) {
    return std::nullopt;
  }
  for (const TBandRange& Range : Bands)
    if (Mhz >= Range.LowestMhz && Mhz <= Range.HighestMhz) return Range.Band;
  return std::nullopt;
}

}  // namespace qadrix::contest
