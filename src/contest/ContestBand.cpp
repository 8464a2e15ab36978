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
  const char* PBand;     // as robots expect it in an entry
  const char* AdifBand;  // ADIF's BAND
};

// The IARU Region 1 allocations, widened to the names logs give them
// ("145 MHz", "435 MHz", "1,3 GHz" = 1300 MHz, "10 GHz" = 10000 MHz,
// "122 GHz" = 122000 MHz).
constexpr TBandRange Bands[] = {
    {50, 54, 50, "50 MHz", "6m"},
    {70, 71, 70, "70 MHz", "4m"},
    {144, 148, 144, "145 MHz", "2m"},
    {430, 440, 432, "435 MHz", "70cm"},
    {1240, 1300, 1296, "1,3 GHz", "23cm"},
    {2300, 2450, 2320, "2,3 GHz", "13cm"},
    {3300, 3500, 3400, "3,4 GHz", "9cm"},
    {5650, 5850, 5760, "5,7 GHz", "6cm"},
    {10000, 10500, 10368, "10 GHz", "3cm"},
    {24000, 24250, 24048, "24 GHz", "1.25cm"},
    {47000, 47200, 47088, "47 GHz", "6mm"},
    {75500, 81000, 76032, "76 GHz", "4mm"},
    {122000, 123000, 122250, "122 GHz", "2.5mm"},
    {134000, 141000, 134000, "134 GHz", "2mm"},
    {241000, 250000, 241000, "241 GHz", "1mm"},
};

const TBandRange* RangeOfBand(int Mhz) {
  for (const TBandRange& Range : Bands)
    if (Range.Band == Mhz) return &Range;
  return nullptr;
}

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

std::string PBandText(int Mhz) {
  const TBandRange* Range = RangeOfBand(Mhz);
  return Range != nullptr ? Range->PBand : std::to_string(Mhz) + " MHz";
}

std::optional<int> BandOfAdifBand(std::string_view Band) {
  for (const TBandRange& Range : Bands)
    if (EqualIgnoringAsciiCase(Band, Range.AdifBand)) return Range.Band;
  return std::nullopt;
}

}  // namespace qadrix::contest
