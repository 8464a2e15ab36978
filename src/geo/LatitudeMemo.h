// Functions of one latitude, remembered for the whole process.
//
// Locator centres lie on few latitudes (43,200 of eight characters, 4,518 of
// the shorter ones), while glibc's 80-bit tangent, sine or cosine of one
// costs more than all the arithmetic of a model around it (its argument
// reduction above all). A model over many pairs thus meets the same
// latitudes again and again; it asks for the value of its latitude terms
// here, which computes them once per argument as long as their slot is not
// taken by another.
//
// A remembered value is the function's own of the same argument bits, so no
// result changes: the models compute in the default floating-point
// environment, where each function gives one value for one argument, and a
// function of a finite argument raises no flag the fault watch reads (only
// inexact and underflow). A non-finite argument is never remembered.
//
// Threads share the slots. Each slot is a sequence lock: a writer makes its
// count odd, writes, and makes it even again; a reader that sees an odd
// count, or a count that changed while it read, computes the terms itself.
#pragma once

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "geo/Extended.h"

namespace qadrix {

// Compute: the terms of one latitude (radians), a pure function.
template <typename TTerms, TTerms (*Compute)(Extended)>
class TLatitudeMemo {
 public:
  static TTerms Of(Extended Latitude) {
    if (!std::isfinite(Latitude)) return Compute(Latitude);
    std::uint64_t Words[WordCount] = {};
    std::memcpy(Words, &Latitude, LatitudeBytes);
    TSlot& Slot = Slots[SlotOf(Words[0], Words[1])];

    const std::uint64_t Before = Slot.Count.load(std::memory_order_acquire);
    if (Before != 0 && Before % 2 == 0) {
      std::uint64_t Held[WordCount];
      for (std::size_t Index = 0; Index < WordCount; ++Index)
        Held[Index] = Slot.Words[Index].load(std::memory_order_relaxed);
      std::atomic_thread_fence(std::memory_order_acquire);
      if (Slot.Count.load(std::memory_order_relaxed) == Before && Held[0] == Words[0] && Held[1] == Words[1]) {
        TTerms Terms;
        std::memcpy(static_cast<void*>(&Terms), Held + KeyWords, sizeof Terms);
        return Terms;
      }
    }

    const TTerms Terms = Compute(Latitude);
    std::uint64_t Free = Slot.Count.load(std::memory_order_relaxed);
    if (Free % 2 == 0 && Slot.Count.compare_exchange_strong(Free, Free + 1, std::memory_order_acquire)) {
      std::atomic_thread_fence(std::memory_order_release);
      std::memcpy(Words + KeyWords, &Terms, sizeof Terms);
      for (std::size_t Index = 0; Index < WordCount; ++Index)
        Slot.Words[Index].store(Words[Index], std::memory_order_relaxed);
      Slot.Count.store(Free + 2, std::memory_order_release);
    }
    return Terms;
  }

 private:
  static_assert(std::is_trivially_copyable_v<TTerms>);
  // The 80 bits of the latitude in two words (64 of mantissa, then sign and
  // exponent), then its terms.
  static constexpr std::size_t LatitudeBytes = 10;
  static constexpr std::size_t KeyWords = 2;
  static constexpr std::size_t WordCount = KeyWords + (sizeof(TTerms) + 7) / 8;

  // Count 0: never written.
  struct TSlot {
    std::atomic<std::uint64_t> Count{0};
    std::atomic<std::uint64_t> Words[WordCount]{};
  };

  // Direct-mapped: a new latitude takes the place of the one in its slot.
  // On random locators of every length 32,768 slots find about four
  // latitudes in five, in 1.3 to 2.4 MB per memo.
  static constexpr unsigned SlotBits = 15;
  static std::size_t SlotOf(std::uint64_t Mantissa, std::uint64_t SignExponent) {
    const std::uint64_t Mixed = (Mantissa ^ (Mantissa >> 32) ^ SignExponent) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(Mixed >> (64 - SlotBits));
  }
  static inline TSlot Slots[std::size_t{1} << SlotBits];
};

}  // namespace qadrix
