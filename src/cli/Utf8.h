// Conversions between the calculation layer's ISO 8859-1 bytes and the
// UTF-8 of the tool's arguments and output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qadrix::cli {

// Appends Latin1 (ISO 8859-1 bytes) to Out as UTF-8: bytes from 0x80 up
// become two bytes ('\xB0', the degree sign, becomes "\xC2\xB0").
void AppendLatin1AsUtf8(std::string_view Latin1, std::string& Out);

std::string Latin1ToUtf8(std::string_view Latin1);

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> Utf8CodePoints(std::string_view Utf8);

}  // namespace qadrix::cli
