#include "NumberFormat.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace qadrix {

std::string FixedPointText(Extended Value, int Decimals, char DecimalSeparator) {
  // 18 significant digits, rounded to nearest by printf: d.ddddddddddddddddde[+-]x
  char Scientific[64];
  std::snprintf(Scientific, sizeof Scientific, "%.17Le", Value);
  const bool Negative = Scientific[0] == '-';
  const char* Mantissa = Scientific + (Negative ? 1 : 0);
  std::string Digits;
  Digits += Mantissa[0];
  Digits.append(Mantissa + 2, 17);
  const int Exponent = std::stoi(std::string(Mantissa + 20));

  // Digits hold the value Digits * 10^(Exponent - 17). Keep the digits down
  // to the last decimal; the first dropped digit decides (ties away from zero).
  const int Kept = Exponent + 1 + Decimals;  // digits before the cut
  std::string Whole;                         // the kept digits, as a number
  if (Kept <= 0) {
    Whole = (Kept == 0 && Digits[0] >= '5') ? "1" : "0";
  } else if (Kept >= 18) {
    Whole = Digits + std::string(Kept - 18, '0');
  } else {
    Whole = Digits.substr(0, Kept);
    if (Digits[Kept] >= '5') {
      int Position = Kept - 1;
      while (Position >= 0 && Whole[Position] == '9') Whole[Position--] = '0';
      if (Position < 0) Whole.insert(Whole.begin(), '1');
      else ++Whole[Position];
    }
  }
  if (Whole.size() < static_cast<std::size_t>(Decimals) + 1) Whole.insert(0, Decimals + 1 - Whole.size(), '0');
  const std::size_t Nonzero = Whole.find_first_not_of('0');
  std::string Text = (Negative && Nonzero != std::string::npos) ? "-" : "";
  const std::size_t IntegerDigits = Whole.size() - Decimals;
  const std::size_t FirstInteger = std::min(Whole.find_first_not_of('0'), IntegerDigits - 1);
  Text.append(Whole, FirstInteger, IntegerDigits - FirstInteger);
  if (Decimals > 0) {
    Text += DecimalSeparator;
    Text.append(Whole, IntegerDigits, Decimals);
  }
  return Text;
}

}  // namespace qadrix
