#include "cli/values/DecimalSeparatorOption.h"

#include <cstdio>

#include "cli/values/ValueError.h"
#include "text/Utf8.h"

namespace qadrix::cli {

namespace {

bool IsDigit(char32_t Code) {
  // ¹ ² ³ ¼ ½ ¾ read as digits as well
  return (Code >= U'0' && Code <= U'9') || Code == U'\u00B9' || Code == U'\u00B2' || Code == U'\u00B3' ||
         (Code >= U'\u00BC' && Code <= U'\u00BE');
}

bool IsLetter(char32_t Code) {
  // Letters of ISO 8859-1, including ª, µ and º; × and ÷ are symbols. A letter
  // such as 'e' would make a number read as one with an exponent.
  return (Code >= U'A' && Code <= U'Z') || (Code >= U'a' && Code <= U'z') || Code == U'\u00AA' ||
         Code == U'\u00B5' || Code == U'\u00BA' || (Code >= U'\u00C0' && Code <= U'\u00FF' && Code != U'\u00D7' &&
                                                    Code != U'\u00F7');
}

// What the character is when it cannot separate decimals, else nothing.
const char* KindOfUnfitCharacter(char32_t Code) {
  if (Code > U'\u00FF') return "outside ISO 8859-1, in which the log is written";
  if (Code < U' ' || (Code >= U'\u007F' && Code <= U'\u009F')) return "a control character";
  // The soft hyphen is invisible wherever it is not at a line break.
  if (Code == U' ' || Code == U'\u00A0' || Code == U'\u00AD') return "a blank";
  if (Code == U'+' || Code == U'-' || Code == U'\u00B1') return "a sign";
  if (IsDigit(Code)) return "a digit";
  if (IsLetter(Code)) return "a letter";
  return nullptr;
}

// 'x' for a visible character, U+0009 for one that is not.
std::string Shown(char32_t Code, std::string_view Utf8) {
  if (Code <= U' ' || (Code >= U'\u007F' && Code <= U'\u00A0') || Code == U'\u00AD') {
    char Text[16];
    std::snprintf(Text, sizeof Text, "U+%04X", static_cast<unsigned>(Code));
    return Text;
  }
  return "'" + std::string(Utf8) + "'";
}

}  // namespace

std::string DecimalSeparatorProblem(std::string_view Argument) {
  const auto CodePoints = Utf8CodePoints(Argument);
  if (!CodePoints) return "the argument is not UTF-8 text";
  if (CodePoints->empty()) return "the argument is empty";
  if (CodePoints->size() > 1) return "the argument has " + std::to_string(CodePoints->size()) + " characters, not 1";
  const char32_t Code = (*CodePoints)[0];
  const char* Kind = KindOfUnfitCharacter(Code);
  return Kind ? Shown(Code, Argument) + " is " + Kind : "";
}

char DecimalSeparatorOption(std::string_view Argument) {
  const std::string Problem = DecimalSeparatorProblem(Argument);
  if (!Problem.empty())
    throw TValueError("option '--decimal-separator': " + Problem +
                      "; give one character of ISO 8859-1 that is not a letter, digit, blank, sign or control "
                      "character, such as ',' or '\u00B7'");
  return static_cast<char>(static_cast<unsigned char>((*Utf8CodePoints(Argument))[0]));
}

}  // namespace qadrix::cli
