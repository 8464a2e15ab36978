#include "cli/values/PositionText.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/DMS.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>

#include "cli/values/ValueError.h"
#include "text/AsciiDigits.h"
#include "text/Blanks.h"

namespace qadrix::cli {

namespace {

bool IsHemisphere(char C) { return std::strchr("NSEWnsew", C) != nullptr && C != 0; }

// What GeographicLib reads: blanks around the text, and those next to a
// hemisphere letter or after a mark, removed; in the letter style 55d42m30s
// (an m after a digit), m becomes the minute mark ' and an s after a digit
// the second mark ". A blank between two numbers stays, and GeographicLib
// refuses it.
std::string DmsText(const std::string& Text) {
  std::string Kept;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (!IsBlank(Text[I])) {
      Kept += Text[I];
      continue;
    }
    const char Before = Kept.empty() ? 0 : Kept.back();
    std::size_t Next = I;
    while (Next < Text.size() && IsBlank(Text[Next])) ++Next;
    const char After = Next < Text.size() ? Text[Next] : 0;
    const bool NextToMarkOrLetter = Before == 0 || After == 0 || IsHemisphere(Before) || IsHemisphere(After) ||
                                    !IsAsciiDigit(Before) || !(IsAsciiDigit(After) || After == '.');
    if (!NextToMarkOrLetter) Kept += ' ';
    I = Next - 1;
  }
  bool LetterStyle = false;
  for (std::size_t I = 1; I < Kept.size(); ++I)
    if ((Kept[I] == 'm' || Kept[I] == 'M') && IsAsciiDigit(Kept[I - 1])) LetterStyle = true;
  if (!LetterStyle) return Kept;
  for (std::size_t I = 1; I < Kept.size(); ++I) {
    if (!IsAsciiDigit(Kept[I - 1]) && Kept[I - 1] != '.') continue;
    if (Kept[I] == 'm' || Kept[I] == 'M') Kept[I] = '\'';
    else if (Kept[I] == 's' || Kept[I] == 'S') Kept[I] = '"';
  }
  return Kept;
}

std::string Quoted(const std::string& Text) { return "'" + Text + "'"; }

std::size_t DigitsFrom(std::string_view Text, std::size_t Position) {
  std::size_t End = Position;
  while (End < Text.size() && IsAsciiDigit(Text[End])) ++End;
  return End - Position;
}

// True for a decimal with an exponent and nothing else: 1.5e-05, -2E3,
// .5e1.
bool IsExponentNumber(std::string_view Text) {
  std::size_t Position = !Text.empty() && (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
  std::size_t Mantissa = DigitsFrom(Text, Position);
  Position += Mantissa;
  if (Position < Text.size() && Text[Position] == '.') {
    const std::size_t Fraction = DigitsFrom(Text, Position + 1);
    Mantissa += Fraction;
    Position += 1 + Fraction;
  }
  if (Mantissa == 0 || Position >= Text.size() || (Text[Position] != 'e' && Text[Position] != 'E')) return false;
  ++Position;
  if (Position < Text.size() && (Text[Position] == '-' || Text[Position] == '+')) ++Position;
  const std::size_t Exponent = DigitsFrom(Text, Position);
  return Exponent > 0 && Position + Exponent == Text.size();
}

// GeographicLib reads the e of 1.5e-05 as the hemisphere E and the sign
// after it as a sum (1.5 east minus 5 degrees), so a decimal with an
// exponent is read here as a number and handed on in fixed notation
// (0.000015), which reads back as the same double.
std::string FixedNotationOf(const std::string& Given, std::string_view Number) {
  if (Number[0] == '+') Number.remove_prefix(1);
  double Degrees = 0;
  const std::from_chars_result Read = std::from_chars(Number.data(), Number.data() + Number.size(), Degrees);
  if (Read.ec != std::errc()) throw TValueError(Quoted(Given) + " is not a number of degrees");
  std::array<char, 400> Fixed;  // the longest fixed notation of a double has 327 characters
  const std::to_chars_result Written =
      std::to_chars(Fixed.data(), Fixed.data() + Fixed.size(), Degrees, std::chars_format::fixed);
  return std::string(Fixed.data(), Written.ptr);
}

// The signs GeographicLib reads (ASCII and the Unicode pluses, minuses and
// dashes in UTF-8) and the invisible spaces it drops.
constexpr std::array<std::string_view, 10> SignForms = {
    "+", "-", "\u2795", "\u2064", "\u2010", "\u2011", "\u2013", "\u2014", "\u2212", "\u2796"};
constexpr std::array<std::string_view, 8> IgnoredSpaces = {
    "\u00A0", "\xA0", "\u2007", "\u2009", "\u200A", "\u200B", "\u202F", "\u2063"};

template <std::size_t N>
std::size_t FormAt(std::string_view Text, std::size_t Position, const std::array<std::string_view, N>& Forms) {
  for (const std::string_view Form : Forms)
    if (Text.substr(Position).starts_with(Form)) return Form.size();
  return 0;
}

// True when a sign stands after the start of the angle (spaces that
// GeographicLib drops not counted): GeographicLib adds up the parts
// (12-30 is -18 degrees), which is never what a position means.
bool IsSum(std::string_view Dms) {
  bool AtStart = true;
  for (std::size_t Position = 0; Position < Dms.size();) {
    if (const std::size_t Space = FormAt(Dms, Position, IgnoredSpaces); Space > 0) {
      Position += Space;
      continue;
    }
    const std::size_t Sign = FormAt(Dms, Position, SignForms);
    if (Sign > 0 && !AtStart) return true;
    AtStart = false;
    Position += std::max<std::size_t>(Sign, 1);
  }
  return false;
}

// The text GeographicLib is given for an angle as the user wrote it.
std::string AngleText(const std::string& Given) {
  const std::string_view Trimmed = WithoutBlanksAround(Given);
  if (IsExponentNumber(Trimmed)) return FixedNotationOf(Given, Trimmed);
  return DmsText(Given);
}

// A sign and a hemisphere letter on one angle: GeographicLib multiplies the
// two, so that -33.868S would be north.
bool SignAndHemisphere(const std::string& Dms) {
  if (Dms.empty() || (Dms[0] != '-' && Dms[0] != '+')) return false;
  for (const char C : Dms)
    if (IsHemisphere(C)) return true;
  return false;
}

void CheckAngle(const std::string& Given, const std::string& Dms) {
  if (IsSum(Dms)) throw TValueError(Quoted(Given) + " holds a second sign: give one angle, not a sum of angles");
  double Angle = 0;
  try {
    GeographicLib::DMS::flag Hemisphere;
    Angle = GeographicLib::DMS::Decode(Dms, Hemisphere);
  } catch (const GeographicLib::GeographicErr& Error) {
    throw TValueError(Quoted(Given) + " is not an angle: " + Error.what());
  }
  if (!std::isfinite(Angle)) throw TValueError(Quoted(Given) + " is not a number of degrees");
  if (SignAndHemisphere(Dms))
    throw TValueError(Quoted(Given) + " has both a sign and a hemisphere letter; give one of them");
}

}  // namespace

TPosition PositionOf(const std::string& LatText, const std::string& LonText) {
  const std::string LatDms = AngleText(LatText), LonDms = AngleText(LonText);
  CheckAngle(LatText, LatDms);
  CheckAngle(LonText, LonDms);
  TPosition Position;
  try {
    GeographicLib::DMS::DecodeLatLon(LatDms, LonDms, Position.Lat, Position.Lon);
  } catch (const GeographicLib::GeographicErr& Error) {
    throw TValueError("the position " + Quoted(LatText) + " " + Quoted(LonText) + " cannot be read: " + Error.what());
  }
  if (!(Position.Lon >= -180 && Position.Lon <= 180))
    throw TValueError("longitude " + Quoted(LonText) + " is outside -180 to 180 degrees");
  return Position;
}

}  // namespace qadrix::cli
