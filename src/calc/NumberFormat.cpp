#include "calc/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "text/AsciiDigits.h"

// The fixed form is computed exactly with integers. An 80-bit value is
// M * 2^(B - 63) with a 64-bit mantissa M (top bit set) and B = its binary
// exponent. Scaled by 10^S it is M * 5^S / 2^(63 - B - S): one 64 x 64 bit
// product and a shift, whose integer part holds the significant digits and
// whose shifted-out bits tell exactly whether the rest is below, at or above
// one half. Values outside the range where this fits in 128 bits (below
// about 1e-10, above about 1e8) go through printf, which is exact but slow.

namespace qadrix {

namespace {

using Uint128 = unsigned __int128;

constexpr int SignificantDigits = 18;
constexpr std::uint64_t SmallestEighteenDigits = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t AboveEighteenDigits = 1'000'000'000'000'000'000ULL;   // 10^18

// Range of the integer path: binary exponents and decimal places for which
// M * 5^S fits in 128 bits and the rounded result in 64 bits.
constexpr int SmallestFastBinaryExponent = -33;  // |value| >= 2^-33, about 1.2e-10
constexpr int LargestFastBinaryExponent = 26;    // |value| < 2^27, about 1.3e8
constexpr int LargestFastDecimals = 10;
constexpr int LargestScale = 27;  // 5^27 < 2^64

template <std::uint64_t Base, int Count>
constexpr auto PowerTable() {
  struct {
    std::uint64_t Value[Count];
  } Table{};
  Table.Value[0] = 1;
  for (int I = 1; I < Count; ++I) Table.Value[I] = Table.Value[I - 1] * Base;
  return Table;
}
constexpr auto PowersOfFive = PowerTable<5, LargestScale + 1>();       // 5^0 .. 5^27
constexpr auto PowersOfTen = PowerTable<10, SignificantDigits + 2>();  // 10^0 .. 10^19

struct TExtendedParts {
  std::uint64_t Mantissa;  // with the explicit integer bit
  int BinaryExponent;      // unbiased: the value lies in [2^B, 2^(B+1))
  bool Negative;
};

// The x87 extended format: 64-bit mantissa, then 15-bit biased exponent and sign.
TExtendedParts PartsOf(Extended Value) {
  unsigned char Bytes[10];
  std::memcpy(Bytes, &Value, sizeof Bytes);
  TExtendedParts Parts;
  std::memcpy(&Parts.Mantissa, Bytes, 8);
  std::uint16_t SignAndExponent;
  std::memcpy(&SignAndExponent, Bytes + 8, 2);
  Parts.BinaryExponent = static_cast<int>(SignAndExponent & 0x7FFF) - 16383;
  Parts.Negative = (SignAndExponent & 0x8000) != 0;
  return Parts;
}

bool IsOnFastPath(const TExtendedParts& Parts, int Decimals) {
  return (Parts.Mantissa >> 63) != 0 && Parts.BinaryExponent >= SmallestFastBinaryExponent &&
         Parts.BinaryExponent <= LargestFastBinaryExponent && Decimals >= 0 && Decimals <= LargestFastDecimals;
}

// The value rounded to 18 significant digits (to nearest, ties to even) as
// Digits / 10^Scale, with 10^17 <= Digits < 10^18.
struct TSignificand {
  std::uint64_t Digits;
  int Scale;
};

TSignificand EighteenDigitsOf(const TExtendedParts& Parts) {
  // floor(B * log10(2)) is the decimal exponent or one below it.
  const int DecimalExponentEstimate = (Parts.BinaryExponent * 78913) >> 18;
  int Scale = SignificantDigits - 1 - DecimalExponentEstimate;
  for (;;) {
    const Uint128 Scaled = static_cast<Uint128>(Parts.Mantissa) * PowersOfFive.Value[Scale];
    const int Shift = 63 - Parts.BinaryExponent - Scale;  // > 0 throughout the fast range
    const Uint128 Whole = Scaled >> Shift;
    if (Whole >= AboveEighteenDigits) {
      --Scale;
      continue;
    }
    if (Whole < SmallestEighteenDigits && Scale < LargestScale) {
      ++Scale;
      continue;
    }
    std::uint64_t Digits = static_cast<std::uint64_t>(Whole);
    const Uint128 Rest = Scaled & ((static_cast<Uint128>(1) << Shift) - 1);
    const Uint128 Half = static_cast<Uint128>(1) << (Shift - 1);
    if (Rest > Half || (Rest == Half && (Digits & 1) != 0)) ++Digits;
    if (Digits == AboveEighteenDigits) return {SmallestEighteenDigits, Scale - 1};
    return {Digits, Scale};
  }
}

// Digits / 10^Scale in units of 10^-Decimals, ties away from zero.
std::uint64_t RoundToDecimals(TSignificand Value, int Decimals) {
  const int Dropped = Value.Scale - Decimals;
  if (Dropped <= 0) return Value.Digits * PowersOfTen.Value[-Dropped];
  if (Dropped > SignificantDigits) return 0;
  const std::uint64_t Divisor = PowersOfTen.Value[Dropped];
  const std::uint64_t Kept = Value.Digits / Divisor;
  return Value.Digits % Divisor >= Divisor / 2 ? Kept + 1 : Kept;
}

// Units of 10^-Decimals as text: at least one integer digit, the separator
// and exactly Decimals digits when Decimals > 0.
std::string UnitsText(std::uint64_t Units, bool Negative, int Decimals, char DecimalSeparator) {
  char Buffer[40];
  char* Start = Buffer + sizeof Buffer;
  for (int Place = 0; Place < Decimals; ++Place) {
    *--Start = static_cast<char>('0' + Units % 10);
    Units /= 10;
  }
  if (Decimals > 0) *--Start = DecimalSeparator;
  do {
    *--Start = static_cast<char>('0' + Units % 10);
    Units /= 10;
  } while (Units != 0);
  if (Negative) *--Start = '-';
  return std::string(Start, Buffer + sizeof Buffer);
}

// The slow path through printf's correctly rounded digits, for values
// outside the range of the integer path.
std::string PrintfFixedPointText(Extended Value, int Decimals, char DecimalSeparator) {
  if (std::isnan(Value)) return "nan";
  if (std::isinf(Value)) return Value < 0 ? "-inf" : "inf";
  const auto [Negative, Digits, Exponent] = ScientificDigits(Value, SignificantDigits);

  // Digits * 10^(Exponent - 17) rounded to Decimals places, ties away from zero.
  const int Kept = Exponent + 1 + Decimals;  // digits before the cut
  std::string Whole;
  if (Kept <= 0) {
    Whole = (Kept == 0 && Digits[0] >= '5') ? "1" : "0";
  } else if (Kept >= SignificantDigits) {
    Whole = Digits + std::string(Kept - SignificantDigits, '0');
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
  const std::size_t IntegerDigits = Whole.size() - Decimals;
  const std::size_t FirstNonzero = Whole.find_first_not_of('0');
  std::string Text = (Negative && FirstNonzero != std::string::npos) ? "-" : "";
  const std::size_t FirstInteger = std::min(FirstNonzero, IntegerDigits - 1);
  Text.append(Whole, FirstInteger, IntegerDigits - FirstInteger);
  if (Decimals > 0) {
    Text += DecimalSeparator;
    Text.append(Whole, IntegerDigits, Decimals);
  }
  return Text;
}

}  // namespace

TScientificDigits ScientificDigits(Extended Value, int Count) {
  char Scientific[96];  // -d.ddd...e-xxxx, the point of any locale
  std::snprintf(Scientific, sizeof Scientific, "%.*Le", Count - 1, Value);
  TScientificDigits Result{Scientific[0] == '-', {}, 0};
  const char* Character = Scientific + (Result.Negative ? 1 : 0);
  for (; *Character != 'e'; ++Character)
    if (IsAsciiDigit(*Character)) Result.Digits += *Character;
  ++Character;
  const bool NegativeExponent = *Character == '-';
  for (++Character; IsAsciiDigit(*Character); ++Character)
    Result.Exponent = Result.Exponent * 10 + (*Character - '0');
  if (NegativeExponent) Result.Exponent = -Result.Exponent;
  return Result;
}

std::string FixedDecimalsText(Extended Value, int Decimals, char DecimalSeparator) {
  if (Value == 0 && Decimals >= 0 && Decimals <= LargestFastDecimals) return UnitsText(0, false, Decimals, DecimalSeparator);
  const TExtendedParts Parts = PartsOf(Value);
  if (!IsOnFastPath(Parts, Decimals)) return PrintfFixedPointText(Value, Decimals, DecimalSeparator);
  const std::uint64_t Units = RoundToDecimals(EighteenDigitsOf(Parts), Decimals);
  return UnitsText(Units, Parts.Negative && Units != 0, Decimals, DecimalSeparator);
}

}  // namespace qadrix
