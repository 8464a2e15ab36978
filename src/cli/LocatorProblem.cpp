#include "cli/LocatorProblem.h"

#include <cstdio>

namespace qadrix::cli {

namespace {

// The characters accepted at each position of a locator, in pairs:
// field (A-R), square (0-9), subsquare (A-X), extended square (0-9).
struct TPositionRule {
  char First;
  char Last;
  const char* Expected;
};

constexpr TPositionRule PositionRules[8] = {
    {'A', 'R', "a capital letter from A to R"}, {'A', 'R', "a capital letter from A to R"},
    {'0', '9', "a digit from 0 to 9"},          {'0', '9', "a digit from 0 to 9"},
    {'A', 'X', "a capital letter from A to X"}, {'A', 'X', "a capital letter from A to X"},
    {'0', '9', "a digit from 0 to 9"},          {'0', '9', "a digit from 0 to 9"},
};

// A printable ASCII character quoted, any other byte by its code.
std::string CharacterText(char Character) {
  const auto Code = static_cast<unsigned char>(Character);
  if (Code > 32 && Code < 127) return std::string("'") + Character + "'";
  char Text[16];
  std::snprintf(Text, sizeof Text, "byte 0x%02X", Code);
  return Text;
}

}  // namespace

std::string LocatorProblem(std::string_view Text) {
  if (Text.empty()) return "it is empty";
  const std::size_t Length = Text.size();
  if (Length > 8 || Length % 2 != 0)
    return "it has " + std::to_string(Length) + " character" + (Length == 1 ? "" : "s") + ", not 2, 4, 6 or 8";
  for (std::size_t Index = 0; Index < Length; ++Index) {
    const TPositionRule& Rule = PositionRules[Index];
    if (Text[Index] >= Rule.First && Text[Index] <= Rule.Last) continue;
    std::string Problem =
        "character " + std::to_string(Index + 1) + " is " + CharacterText(Text[Index]) + ", not " + Rule.Expected;
    const char Capital = static_cast<char>(Text[Index] - 'a' + 'A');
    if (Text[Index] >= 'a' && Text[Index] <= 'z' && Capital >= Rule.First && Capital <= Rule.Last)
      Problem += " (locators are written in capitals)";
    return Problem;
  }
  return {};
}

}  // namespace qadrix::cli
