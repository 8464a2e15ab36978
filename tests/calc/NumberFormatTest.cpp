// FixedDecimalsText against printf, the exact reference, on millions of values:
// locator centres, distances, azimuths, ties of both roundings and their
// neighbours, tiny, negative and arbitrary values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "geo/Locator.h"
#include "calc/NumberFormat.h"

namespace qadrix {
namespace {

// The fixed form through printf's correctly rounded 18 significant digits,
// then a decimal rounding of those digits with ties away from zero.
std::string PrintfFixedPointText(Extended Value, int Decimals, char DecimalSeparator) {
  char Scientific[64];
  std::snprintf(Scientific, sizeof Scientific, "%.17Le", Value);
  const bool Negative = Scientific[0] == '-';
  const char* Mantissa = Scientific + (Negative ? 1 : 0);
  std::string Digits = std::string(1, Mantissa[0]) + std::string(Mantissa + 2, 17);
  int Point = std::atoi(Mantissa + 20) + 1;  // digits before the decimal point
  if (Point < 1) {
    Digits.insert(0, 1 - Point, '0');
    Point = 1;
  }
  Digits.insert(0, 1, '0');  // room for a carry
  ++Point;
  const std::size_t Cut = Point + Decimals;
  if (Digits.size() <= Cut) Digits.append(Cut + 1 - Digits.size(), '0');
  std::string Kept = Digits.substr(0, Cut);
  if (Digits[Cut] >= '5') {
    std::size_t Position = Kept.size() - 1;
    while (Kept[Position] == '9') Kept[Position--] = '0';
    ++Kept[Position];
  }
  const bool Zero = Kept.find_first_not_of('0') == std::string::npos;
  const std::size_t FirstInteger = std::min<std::size_t>(Kept.find_first_not_of('0'), Point - 1);
  std::string Text = (Negative && !Zero) ? "-" : "";
  Text.append(Kept, FirstInteger, Point - FirstInteger);
  if (Decimals > 0) Text += DecimalSeparator + Kept.substr(Point);
  return Text;
}

// A value and the number of decimals it is written with.
struct TCase {
  Extended Value;
  int Decimals;
};

class FixedPointTextAgainstPrintf : public ::testing::Test {
 protected:
  std::mt19937_64 Random{20240611};

  // Compares Count cases made by Next; reports the first few differences.
  void ExpectSameAsPrintf(int Count, const std::function<TCase()>& Next) {
    int Differences = 0;
    for (int I = 0; I < Count; ++I) {
      const TCase Case = Next();
      const std::string Expected = PrintfFixedPointText(Case.Value, Case.Decimals, '.');
      const std::string Actual = FixedDecimalsText(Case.Value, Case.Decimals, '.');
      if (Actual != Expected && ++Differences <= 5) {
        char Hex[64];
        std::snprintf(Hex, sizeof Hex, "%La", Case.Value);
        ADD_FAILURE() << Hex << " with " << Case.Decimals << " decimals: got " << Actual << ", printf gives "
                      << Expected;
      }
    }
    EXPECT_EQ(Differences, 0);
  }

  Extended Uniform(Extended Low, Extended High) { return std::uniform_real_distribution<Extended>(Low, High)(Random); }
  int Between(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  Extended RandomSign(Extended Value) { return Between(0, 1) ? -Value : Value; }

  // Value moved by up to Ulps units in the last place either way.
  Extended Nudged(Extended Value, int Ulps) {
    const int Steps = Between(-Ulps, Ulps);
    const Extended Towards = Steps < 0 ? -INFINITY : INFINITY;
    for (int Step = 0; Step < std::abs(Steps); ++Step) Value = std::nextafter(Value, Towards);
    return Value;
  }

  std::string RandomLocator() {
    std::string Text;
    Text += static_cast<char>('A' + Between(0, 17));
    Text += static_cast<char>('A' + Between(0, 17));
    const int Pairs = Between(0, 3);
    if (Pairs >= 1) Text += {static_cast<char>('0' + Between(0, 9)), static_cast<char>('0' + Between(0, 9))};
    if (Pairs >= 2) Text += {static_cast<char>('A' + Between(0, 23)), static_cast<char>('A' + Between(0, 23))};
    if (Pairs >= 3) Text += {static_cast<char>('0' + Between(0, 9)), static_cast<char>('0' + Between(0, 9))};
    return Text;
  }
};

TEST(FixedDecimalsText, WritesTheLogForms) {
  const struct {
    Extended Value;
    int Decimals;
    char Separator;
    const char* Text;
  } Cases[] = {
      {0.5L, 0, '.', "1"},
      {2.5L, 0, '.', "3"},
      {-2.5L, 0, '.', "-3"},
      {-0.4L, 0, '.', "0"},
      {-0.0L, 2, '.', "0.00"},
      {0, 10, '.', "0.0000000000"},
      {-1, 0, '.', "-1"},
      {12802.5L, 0, '.', "12803"},
      {359.5L, 0, '.', "360"},
      {359.49999999999999999L, 0, '.', "360"},  // 18 digits give 359.500000000000000
      {359.4999999999999L, 0, '.', "359"},
      {55.729166666666667L, 10, '.', "55.7291666667"},
      {-35.5L, 10, ',', "-35,5000000000"},
      {-171, 10, '.', "-171.0000000000"},
      {0.00000000005L, 10, '.', "0.0000000001"},
      {0.00000000004L, 10, '.', "0.0000000000"},
      {123456789012.0L, 0, '.', "123456789012"},
      {1e-300L, 10, '.', "0.0000000000"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(FixedDecimalsText(Case.Value, Case.Decimals, Case.Separator), Case.Text)
        << static_cast<double>(Case.Value) << " with " << Case.Decimals << " decimals";
}

TEST_F(FixedPointTextAgainstPrintf, LocatorCentres) {
  Extended Lat = 0, Lon = 0;
  bool LatNext = false;
  ExpectSameAsPrintf(600'000, [&] {
    LatNext = !LatNext;
    if (LatNext) LocatorToLatLon(RandomLocator(), Lat, Lon);
    return TCase{LatNext ? Lat : Lon, 10};
  });
}

TEST_F(FixedPointTextAgainstPrintf, DistancesAndAzimuths) {
  ExpectSameAsPrintf(300'000, [&] { return TCase{Uniform(0, 20040), 0}; });
  ExpectSameAsPrintf(300'000, [&] { return TCase{Uniform(0, 20040), 10}; });
  ExpectSameAsPrintf(300'000, [&] { return TCase{Uniform(0, 360), 0}; });
}

TEST_F(FixedPointTextAgainstPrintf, HalvesAndTheirNeighbours) {
  ExpectSameAsPrintf(300'000, [&] { return TCase{RandomSign(Nudged(Between(0, 30000) + 0.5L, 3)), 0}; });
}

// Decimal texts that end in 5 just past the last kept decimal: ties of the
// second rounding, with the neighbours on either side of each.
TEST_F(FixedPointTextAgainstPrintf, TiesAtTheLastDecimal) {
  ExpectSameAsPrintf(400'000, [&] {
    const int Decimals = Between(0, 10);
    std::string Text = std::to_string(Between(0, 99999)) + '.';
    for (int Place = 0; Place < Decimals; ++Place) Text += static_cast<char>('0' + Between(0, 9));
    Text += '5';
    return TCase{RandomSign(Nudged(std::strtold(Text.c_str(), nullptr), 2)), Decimals};
  });
}

// Values with exactly 19 or more significant digits, ending in 5: an integer
// plus an odd number of 2^-j. With 19 digits they are ties of the rounding to
// 18 digits (ties to even), with more they lie just beside such a tie.
TEST_F(FixedPointTextAgainstPrintf, TiesAtTheEighteenthDigit) {
  ExpectSameAsPrintf(400'000, [&] {
    const int IntegerDigits = Between(1, 8);
    const int FractionBits = Between(19 - IntegerDigits, 22 - IntegerDigits);
    const Extended Integer = std::uniform_int_distribution<long long>(
        IntegerDigits == 1 ? 1 : static_cast<long long>(std::pow(10, IntegerDigits - 1)),
        static_cast<long long>(std::pow(10, IntegerDigits)) - 1)(Random);
    const long long Odd = 2 * std::uniform_int_distribution<long long>(0, (1LL << (FractionBits - 1)) - 1)(Random) + 1;
    return TCase{RandomSign(Integer + std::ldexp(static_cast<Extended>(Odd), -FractionBits)), Between(0, 10)};
  });
}

// Any mantissa, binary exponents from far below to far above the range of
// the log's values, any sign and number of decimals.
TEST_F(FixedPointTextAgainstPrintf, ArbitraryValues) {
  ExpectSameAsPrintf(500'000, [&] {
    const std::uint64_t Mantissa = Random() | (1ULL << 63);
    const Extended Value = std::ldexp(static_cast<Extended>(Mantissa), Between(-45, 35) - 63);
    return TCase{RandomSign(Value), Between(0, 10)};
  });
}

TEST_F(FixedPointTextAgainstPrintf, TinyValues) {
  ExpectSameAsPrintf(100'000, [&] {
    return TCase{RandomSign(Nudged(std::pow(10.0L, Uniform(-13, -8)), 2)), Between(8, 10)};
  });
}

}  // namespace
}  // namespace qadrix
