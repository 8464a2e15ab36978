// Conversions between the calculation layer's ISO 8859-1 bytes and the
// UTF-8 of the tool's arguments and output, and the escaped form in which
// the tool repeats what it was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qadrix {

// The UTF-8 byte order mark, U+FEFF, which some editors put at the start of
// a text file; no part of the text.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Appends Latin1 (ISO 8859-1 bytes) to Out as UTF-8: bytes from 0x80 up
// become two bytes ('\xB0', the degree sign, becomes "\xC2\xB0").
void AppendLatin1AsUtf8(std::string_view Latin1, std::string& Out);

std::string Latin1ToUtf8(std::string_view Latin1);

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> Utf8CodePoints(std::string_view Utf8);

// Whether a code point is never shown as it is, since a terminal would act on
// it or show nothing: the controls (Unicode's category Cc), the line and
// paragraph separators (Zl, Zp) and the format characters (Cf, as of Unicode
// 15.0): the soft hyphen, zero-width characters, bidirectional marks,
// embeddings, overrides and isolates, invisible operators, U+FEFF, the
// interlinear annotation and tag characters, among others.
bool IsInvisibleCharacter(char32_t CodePoint);

// Appends Bytes, text from the user of unknown encoding, to Out as UTF-8
// without any invisible character: valid UTF-8 stays as it is; each byte
// that is not part of a valid sequence, and each byte of an invisible
// character (IsInvisibleCharacter), becomes \xHH; a backslash becomes \\.
// "J\xC3\x96" (valid UTF-8 for JÖ) stays "JÖ", the ISO 8859-1 byte of Ö
// becomes "J\xD6", a tab "\x09", the right-to-left override U+202E
// "\xE2\x80\xAE".
void AppendEscapedText(std::string_view Bytes, std::string& Out);

std::string EscapedText(std::string_view Bytes);

}  // namespace qadrix
