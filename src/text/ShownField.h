// A field of a log quoted in a message, cut to a length that a report line
// can hold: a 20 MB call is quoted as its first 32 bytes and
// "... (20971520 bytes)". CutField keeps the bytes as they are, for a
// message that is shown when it is written; ShownField also shows them as
// ShownBytes does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qadrix {

inline constexpr std::size_t LongestShownField = 40;  // bytes of the field

std::string CutField(std::string_view Field);

// ShownBytes(CutField(Field)).
std::string ShownField(std::string_view Field);

}  // namespace qadrix
