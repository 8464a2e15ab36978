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
    TEntry Wanted;
    std::memcpy(&Wanted.Mantissa, &Latitude, sizeof Wanted.Mantissa);
    std::memcpy(&Wanted.SignExponent, reinterpret_cast<const char*>(&Latitude) + sizeof Wanted.Mantissa,
                sizeof Wanted.SignExponent);
    TEntry& Entry = Table()[Slot(Wanted)];
    if (Entry.Mantissa != Wanted.Mantissa || Entry.SignExponent != Wanted.SignExponent) {
      Wanted.Terms = Compute(Latitude);
      Entry = Wanted;
    }
    return Entry.Terms;
  }

 private:
  // The 80 bits of the latitude (64 of mantissa, then sign and exponent),
  // and its terms. An empty slot holds the bits of no finite value.
  struct TEntry {
    std::uint64_t Mantissa = 0;
    std::uint16_t SignExponent = 0xFFFF;
    TTerms Terms{};
  };
  // Direct-mapped: a new latitude takes the place of the one in its slot.
  // On random locators of every length 32,768 slots find about four
  // latitudes in five, in 1 to 2 MB per thread and memo.
  static constexpr unsigned SlotBits = 15;

  static std::size_t Slot(const TEntry& Key) {
    const std::uint64_t Mixed = (Key.Mantissa ^ (Key.Mantissa >> 32) ^ Key.SignExponent) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(Mixed >> (64 - SlotBits));
  }
  static TEntry* Table() {
    thread_local const std::unique_ptr<TEntry[]> Entries(new TEntry[std::size_t{1} << SlotBits]);
    return Entries.get();
  }
};

}  // namespace qadrix
