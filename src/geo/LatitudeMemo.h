// Functions of one latitude, remembered per thread.
//
// Locator centres lie on few latitudes (43,200 of eight characters, 4,518 of
// the shorter ones), while glibc's 80-bit tangent, sine or cosine of one
// costs more than all the arithmetic of a model around it (its argument
// reduction above all). A model over many pairs thus meets the same
// latitudes again and again; it asks for the value of its latitude terms
// here, which computes them once per thread and argument.
//
// A remembered value is the function's own of the same argument bits, so no
// result changes: the models compute in the default floating-point
// environment, where each function gives one value for one argument, and a
// function of a finite argument raises no flag the fault watch reads (only
// inexact and underflow). A non-finite argument is never remembered.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "geo/Extended.h"

namespace qadrix {

// Compute: the terms of one latitude (radians), a pure function.
template <typename TTerms, TTerms (*Compute)(Extended)>
class TLatitudeMemo {
 public:
  static TTerms Of(Extended Latitude) {
    if (!std::isfinite(Latitude)) return Compute(Latitude);
    const TKey Key = KeyOf(Latitude);
    TEntry& Entry = Table()[Slot(Key)];
    if (!Entry.Filled || Entry.Key.Mantissa != Key.Mantissa || Entry.Key.SignExponent != Key.SignExponent)
      Entry = {Key, true, Compute(Latitude)};
    return Entry.Terms;
  }

 private:
  // The 80 bits of an extended value: 64 of mantissa, then sign and exponent.
  struct TKey {
    std::uint64_t Mantissa = 0;
    std::uint16_t SignExponent = 0;
  };
  struct TEntry {
    TKey Key;
    bool Filled = false;
    TTerms Terms{};
  };
  // Direct-mapped: a new latitude takes the place of the one in its slot.
  // 16,384 slots hold every latitude of the shorter locators and a good
  // share of the longest, in a few hundred kilobytes per thread.
  static constexpr unsigned SlotBits = 16;

  static TKey KeyOf(Extended Latitude) {
    TKey Key;
    std::memcpy(&Key.Mantissa, &Latitude, sizeof Key.Mantissa);
    std::memcpy(&Key.SignExponent, reinterpret_cast<const char*>(&Latitude) + sizeof Key.Mantissa,
                sizeof Key.SignExponent);
    return Key;
  }
  static std::size_t Slot(const TKey& Key) {
    const std::uint64_t Mixed = (Key.Mantissa ^ (Key.Mantissa >> 32) ^ Key.SignExponent) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(Mixed >> (64 - SlotBits));
  }
  static TEntry* Table() {
    thread_local const std::unique_ptr<TEntry[]> Entries(new TEntry[std::size_t{1} << SlotBits]);
    return Entries.get();
  }
};

}  // namespace qadrix
