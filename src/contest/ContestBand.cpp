#include "contest/ContestBand.h"

#include <cstdint>
#include <string>

#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"

namespace qadrix::contest {

namespace {

struct TBandRange {
  std::int64_t LowestMhz;
  std::int64_t HighestMhz;
  int Band;
  const char* PBand;     // as robots expect it in an entry
  const char* AdifBand;  // ADIF's BAND
};

// Digits of a written frequency read at most: 1e11 MHz times the range's
// 250,000 MHz stays far within 64 bits.
constexpr int MostDigits = 11;

// The IARU Region 1 allocations, widened to the names logs give them
// ("145 MHz", "435 MHz", "1,3 GHz" = 1300 MHz, "10 GHz" = 10000 MHz).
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
    {122250, 123000, 122250, "122 GHz", "2.5mm"},
    {134000, 141000, 134000, "134 GHz", "2mm"},
    {241000, 250000, 241000, "241 GHz", "1mm"},
};

const TBandRange* RangeOfBand(int Mhz) {
  for (const TBandRange& Range : Bands)
    if (Range.Band == Mhz) return &Range;
  return nullptr;
}

// A frequency as a log writes it: its digits as a whole number, the number
// of them after the decimal mark, and the unit in MHz (1 or 1000).
struct TWrittenFrequency {
  std::int64_t Digits = 0;
  int Decimals = 0;
  std::int64_t UnitMhz = 1;
};

// The number and unit of PBand: digits with one '.' or ',' among them, then
// blanks and "MHz" or "GHz" in any case, or nothing (MHz).
std::optional<TWrittenFrequency> WrittenFrequency(std::string_view PBand) {
  TWrittenFrequency Written;
  std::size_t Position = PBand.find_first_not_of(' ');
  if (Position == std::string_view::npos) return std::nullopt;
  int DigitCount = 0;
  bool Mark = false;
  for (; Position < PBand.size(); ++Position) {
    const char Character = PBand[Position];
    if (IsAsciiDigit(Character) && DigitCount < MostDigits) {
      Written.Digits = Written.Digits * 10 + (Character - '0');
      ++DigitCount;
      Written.Decimals += Mark;
    } else if ((Character == ',' || Character == '.') && !Mark && DigitCount > 0) {
      Mark = true;
    } else {
      break;
    }
  }
  if (DigitCount == 0 || (Mark && Written.Decimals == 0)) return std::nullopt;
  const std::string Unit = AsciiCapitals(PBand.substr(Position));
  const std::size_t UnitBegin = Unit.find_first_not_of(' ');
  const std::string_view UnitName = UnitBegin == std::string::npos ? "" : std::string_view(Unit).substr(UnitBegin);
  if (UnitName == "GHZ") Written.UnitMhz = 1000;
  else if (UnitName != "MHZ" && !UnitName.empty()) return std::nullopt;
  return Written;
}

// 10 to the power of the decimals written.
std::int64_t Scale(const TWrittenFrequency& Written) {
  std::int64_t Scale = 1;
  for (int Decimal = 0; Decimal < Written.Decimals; ++Decimal) Scale *= 10;
  return Scale;
}

// Mhz in steps of the written frequency's last digit, rounded half up:
// 1240 MHz is 12 steps of 0.1 GHz, 122250 MHz 122 steps of 1 GHz.
std::int64_t InSteps(std::int64_t Mhz, const TWrittenFrequency& Written) {
  return (2 * Mhz * Scale(Written) + Written.UnitMhz) / (2 * Written.UnitMhz);
}

}  // namespace

// A frequency within a band's range is that band. A frequency written
// coarser than the band's edges ("1,2 GHz", "122 GHz") is the band whose
// range, rounded to the digits written, holds it, when only one does.
std::optional<int> BandOfPBand(std::string_view PBand) {
  const std::optional<TWrittenFrequency> Written = WrittenFrequency(PBand);
  if (!Written) return std::nullopt;
  for (const TBandRange& Range : Bands)
    if (Range.LowestMhz * Scale(*Written) <= Written->Digits * Written->UnitMhz &&
        Written->Digits * Written->UnitMhz <= Range.HighestMhz * Scale(*Written))
      return Range.Band;
  std::optional<int> Rounded;
  for (const TBandRange& Range : Bands)
    if (InSteps(Range.LowestMhz, *Written) <= Written->Digits && Written->Digits <= InSteps(Range.HighestMhz, *Written)) {
      if (Rounded) return std::nullopt;
      Rounded = Range.Band;
    }
  return Rounded;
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
