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
#include <bit>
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
    std::uint64_t Mantissa = 0, SignExponent = 0;
    std::memcpy(&Mantissa, &Latitude, sizeof Mantissa);
    std::memcpy(&SignExponent, reinterpret_cast<const char*>(&Latitude) + sizeof Mantissa, SignExponentBytes);
    TSlot& Slot = Slots[SlotOf(Mantissa, SignExponent)];

    const std::uint64_t Before = Slot.Head.load(std::memory_order_acquire);
    if (Count(Before) != 0 && Count(Before) % 2 == 0 && (Before & SignExponentMask) == SignExponent) {
      std::uint64_t Held[1 + TermWords];
      for (std::size_t Index = 0; Index < 1 + TermWords; ++Index)
        Held[Index] = Slot.Words[Index].load(std::memory_order_relaxed);
      std::atomic_thread_fence(std::memory_order_acquire);
      if (Slot.Head.load(std::memory_order_relaxed) == Before && Held[0] == Mantissa) {
        TTerms Terms;
        std::memcpy(static_cast<void*>(&Terms), Held + 1, sizeof Terms);
        return Terms;
      }
    }

    const TTerms Terms = Compute(Latitude);
    std::uint64_t Free = Slot.Head.load(std::memory_order_relaxed);
    if (Count(Free) % 2 == 0 &&
        Slot.Head.compare_exchange_strong(Free, Free + CountUnit, std::memory_order_acquire)) {
      std::atomic_thread_fence(std::memory_order_release);
      std::uint64_t Words[1 + TermWords] = {Mantissa};
      std::memcpy(Words + 1, &Terms, sizeof Terms);
      for (std::size_t Index = 0; Index < 1 + TermWords; ++Index)
        Slot.Words[Index].store(Words[Index], std::memory_order_relaxed);
      Slot.Head.store(((Count(Free) + 2) << CountShift) | SignExponent, std::memory_order_release);
    }
    return Terms;
  }

 private:
  static_assert(std::is_trivially_copyable_v<TTerms>);
  // The 80 bits of the latitude: 64 of mantissa in the first word of a
  // slot, 16 of sign and exponent in the low bits of its head, above them
  // the count of the sequence lock (0: never written).
  static constexpr std::size_t SignExponentBytes = 2;
  static constexpr std::uint64_t SignExponentMask = 0xFFFF;
  static constexpr unsigned CountShift = 16;
  static constexpr std::uint64_t CountUnit = std::uint64_t{1} << CountShift;
  static constexpr std::uint64_t Count(std::uint64_t Head) { return Head >> CountShift; }
  static constexpr std::size_t TermWords = (sizeof(TTerms) + 7) / 8;

  // A slot takes a power of two of bytes, aligned to it, so that no slot
  // spans two cache lines.
  static constexpr std::size_t SlotBytes = std::bit_ceil((2 + TermWords) * 8);
  struct alignas(SlotBytes) TSlot {
    std::atomic<std::uint64_t> Head{0};
    std::atomic<std::uint64_t> Words[1 + TermWords]{};
  };

  // Direct-mapped: a new latitude takes the place of the one in its slot.
  // On random locators of every length 32,768 slots find about four
  // latitudes in five, in 1 to 2 MB per memo.
  static constexpr unsigned SlotBits = 15;
  static std::size_t SlotOf(std::uint64_t Mantissa, std::uint64_t SignExponent) {
    const std::uint64_t Mixed = (Mantissa ^ (Mantissa >> 32) ^ SignExponent) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(Mixed >> (64 - SlotBits));
  }
  static inline TSlot Slots[std::size_t{1} << SlotBits];
};

}  // namespace qadrix
