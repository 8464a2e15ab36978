#include "cli/Utf8.h"

namespace qadrix::cli {

void AppendLatin1AsUtf8(std::string_view Latin1, std::string& Out) {
  std::size_t Position = 0;
  while (Position < Latin1.size()) {
    // Runs of ASCII, by far the most, are copied whole.
    std::size_t AsciiEnd = Position;
    while (AsciiEnd < Latin1.size() && static_cast<unsigned char>(Latin1[AsciiEnd]) < 0x80) ++AsciiEnd;
    Out.append(Latin1, Position, AsciiEnd - Position);
    if (AsciiEnd == Latin1.size()) return;
    const auto Code = static_cast<unsigned char>(Latin1[AsciiEnd]);
    const char Sequence[2] = {static_cast<char>(0xC0 | (Code >> 6)), static_cast<char>(0x80 | (Code & 0x3F))};
    Out.append(Sequence, 2);
    Position = AsciiEnd + 1;
  }
}

std::string Latin1ToUtf8(std::string_view Latin1) {
  std::string Utf8;
  AppendLatin1AsUtf8(Latin1, Utf8);
  return Utf8;
}

namespace {

// Length of the sequence that Lead begins, 0 for a byte that cannot begin one.
int SequenceLength(unsigned char Lead) {
  if (Lead < 0x80) return 1;
  if (Lead >= 0xC2 && Lead <= 0xDF) return 2;
  if (Lead >= 0xE0 && Lead <= 0xEF) return 3;
  if (Lead >= 0xF0 && Lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<std::u32string> Utf8CodePoints(std::string_view Utf8) {
  static constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string CodePoints;
  std::size_t Position = 0;
  while (Position < Utf8.size()) {
    const auto Lead = static_cast<unsigned char>(Utf8[Position]);
    const int Length = SequenceLength(Lead);
    if (Length == 0 || Position + Length > Utf8.size()) return std::nullopt;
    char32_t CodePoint = Length == 1 ? Lead : Lead & (0x7F >> Length);
    for (int Index = 1; Index < Length; ++Index) {
      const auto Continuation = static_cast<unsigned char>(Utf8[Position + Index]);
      if ((Continuation & 0xC0) != 0x80) return std::nullopt;
      CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
    if (CodePoint < SmallestOfLength[Length] || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF) || CodePoint > 0x10FFFF)
      return std::nullopt;
    CodePoints += CodePoint;
    Position += Length;
  }
  return CodePoints;
}

}  // namespace qadrix::cli
