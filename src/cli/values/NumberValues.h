// Numbers given on the command line: decimal only, so that "010" is ten and
// "0x10" no number, whatever the option's type.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "work/Processors.h"

namespace qadrix::cli {

// The most threads --threads may ask for.
inline constexpr unsigned MostThreads = MostWorkerThreads;

// The whole of Text read as a decimal number of type T (no blanks, no base
// prefix, no sign for an unsigned T); nothing when it is not one or lies
// beyond T.
template <typename T>
std::optional<T> DecimalNumber(std::string_view Text) {
  T Value{};
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size()) return std::nullopt;
  return Value;
}

}  // namespace qadrix::cli
