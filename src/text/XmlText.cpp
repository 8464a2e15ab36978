#include "text/XmlText.h"

#include <charconv>
#include <cmath>

namespace qadrix {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// U+FFFE and U+FFFF, the two noncharacters of the Basic Multilingual Plane
// that XML does not allow: EF BF BE and EF BF BF in UTF-8.
bool IsNoncharacterAt(std::string_view Text, std::size_t Index) {
  return Text.substr(Index, 2) == "\xEF\xBF" && Index + 2 < Text.size() &&
         (Text[Index + 2] == '\xBE' || Text[Index + 2] == '\xBF');
}

}  // namespace

void AppendEscaped(std::string_view Text, std::string& Svg) {
  for (std::size_t Index = 0; Index < Text.size(); ++Index) {
    const char Character = Text[Index];
    if (IsNoncharacterAt(Text, Index)) {
      Svg += Replacement;
      Index += 2;
      continue;
    }
    switch (Character) {
      case '&': Svg += "&amp;"; break;
      case '<': Svg += "&lt;"; break;
      case '>': Svg += "&gt;"; break;
      case '"': Svg += "&quot;"; break;
      case '\'': Svg += "&apos;"; break;
      default:
        if (static_cast<unsigned char>(Character) < 0x20 || Character == 0x7F) {
          Svg += Replacement;
        } else {
          Svg += Character;
        }
    }
  }
}

std::string XmlNumber(double Value, int Decimals) {
  const double Unit = std::pow(10.0, Decimals);
  double Rounded = std::round(Value * Unit) / Unit;
  if (Rounded == 0) Rounded = 0;  // no "-0"
  char Buffer[64];
  const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Rounded, std::chars_format::fixed, Decimals);
  std::string Text(Buffer, Error == std::errc() ? End : Buffer);
  if (Text.find('.') != std::string::npos) {
    Text.erase(Text.find_last_not_of('0') + 1);
    if (Text.back() == '.') Text.pop_back();
  }
  return Text;
}

}  // namespace qadrix
