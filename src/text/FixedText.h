// A short text of at most Capacity bytes kept in place, without a heap
// block: a log of a million records keeps its fields in a few dozen bytes
// a record.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qadrix {

template <std::size_t Capacity>
class TFixedText {
  static_assert(Capacity < 256, "the size is kept in one byte");

 public:
  TFixedText() = default;
  // Text's first Capacity bytes.
  explicit TFixedText(std::string_view Text) : Size_(static_cast<std::uint8_t>(std::min(Text.size(), Capacity))) {
    std::copy_n(Text.begin(), Size_, Bytes_.begin());
  }

  std::string_view View() const { return {Bytes_.data(), Size_}; }
  bool Empty() const { return Size_ == 0; }

 private:
  std::array<char, Capacity> Bytes_{};
  std::uint8_t Size_ = 0;
};

}  // namespace qadrix
