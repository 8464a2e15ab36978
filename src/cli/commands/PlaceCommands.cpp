/*
 * Produces the whole standard output of the locator, square and sun commands as a string, either
 * as lines for a reader or as one JSON object. Each command passes its options to a calculation
 * job and only formats the result, with the small helpers for angles, dates and minutes shared
 * between them. The options must have been checked beforehand, as results are used here without a
 * further test. TodayUtc stands apart and reads the system clock.
 */
#include "cli/commands/PlaceCommands.h"

#include <GeographicLib/DMS.hpp>

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "calc/DisplayTexts.h"
#include "calc/NumberFormat.h"
#include "forms/JsonRecord.h"
#include "jobs/PositionLocatorJob.h"
#include "jobs/SquareJob.h"
#include "jobs/SunJob.h"

namespace qadrix::cli {

namespace {

using sun::TPolar;
using sun::TUtcMinute;

std::string JsonLine(const nlohmann::ordered_json& Object) {
  // An indent of -1 keeps the object on one line. The replace handler puts U+FFFD for bytes that
  // are not UTF-8, where the default handler would throw.
  return Object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Decimals of the seconds that show a square's corners and centre exactly:
// 8 characters have centres on 7.5", 10 characters corners on 0.625" and
// centres on 0.3125".
unsigned SecondDecimals(std::size_t LocatorLength) {
  // A 6-character square is 2.5' high and 5' wide, so its centre lies 1.25' (75") and 2.5' (150")
  // from its edges, in whole seconds. With 8 characters it is 15" by 30", which needs one decimal
  // for 7.5"; with 10, 0.3125" needs four.
  return LocatorLength <= 6 ? 0 : LocatorLength == 8 ? 1 : 4;
}

// 55°43'45"N, 12°27'30"E: GeographicLib's text with the degree sign and
// without the zeros that pad the degrees.
std::string DmsText(Extended Angle, unsigned Decimals, GeographicLib::DMS::flag Hemisphere) {
  std::string Text = GeographicLib::DMS::Encode(static_cast<double>(Angle), GeographicLib::DMS::SECOND, Decimals,
                                                Hemisphere);
  const std::size_t Mark = Text.find('d');
  // The limit of Mark - 1 keeps the last digit of the degrees even when it is zero. "012d27'30"E"
  // loses one zero and becomes 12°27'30"E, while in "00d30'00"N" the first character that is not 0
  // is the "d" at 2, so the limit of 1 leaves 0°30'00"N.
  const std::size_t Zeros = std::min(Text.find_first_not_of('0'), Mark - 1);
  return Text.substr(Zeros, Mark - Zeros) + "\u00B0" + Text.substr(Mark + 1);
}

std::string DmsPair(Extended Lat, Extended Lon, unsigned Decimals) {
  return DmsText(Lat, Decimals, GeographicLib::DMS::LATITUDE) + " " +
         DmsText(Lon, Decimals, GeographicLib::DMS::LONGITUDE);
}

std::string DecimalPair(Extended Lat, Extended Lon) {
  return FifteenDigitText(Lat, '.') + ", " + FifteenDigitText(Lon, '.');
}

std::string DateText(const sun::TCalendarDate& Date) {
  // A date with a four-digit year takes 11 bytes with its end mark; snprintf cuts a longer text
  // rather than writing past the array.
  char Text[16];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Date.Year, Date.Month, Date.Day);
  return Text;
}

// "2026-12-16 07:33", or "2026-12-16T07:33Z" for JSON.
std::string MinuteText(const TUtcMinute& Minute, bool Iso) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "%02d:%02d", Minute.Hour, Minute.Minute);
  return DateText(Minute.Date) + (Iso ? "T" : " ") + Text + (Iso ? "Z" : "");
}

nlohmann::ordered_json JsonMinute(const std::optional<TUtcMinute>& Minute) {
  // Both branches are spelled out as JSON values because the two sides of ?: need a common type. A
  // missing time becomes null, so the key is still there for the reader of the object.
  return Minute ? nlohmann::ordered_json(MinuteText(*Minute, true)) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json JsonPolar(TPolar Polar) {
  if (Polar == TPolar::None) return nullptr;
  return Polar == TPolar::Day ? "day" : "night";
}

// "Sunrise:    2026-12-16 07:33"; on a day with the other crossing but not
// this one, "Sunset:     none, " and why; on a polar day or night nothing
// (NoneLine says why).
std::string TimeLine(const char* Name, const sun::TCrossings& Crossings, const std::optional<TUtcMinute>& Minute,
                     const char* WhyNone) {
  if (Minute) return std::string(Name) + MinuteText(*Minute, false) + "\n";
  // The empty string on a polar day or night leaves the explanation to NoneLine, which in turn is
  // empty when Polar is None. Both must test the same crossings, or a day would be explained twice
  // or not at all.
  return Crossings.Polar == TPolar::None ? std::string(Name) + "none, " + WhyNone + "\n" : std::string();
}

// Why a day has no such times: "Sunrise and sunset: none, polar night (...)".
std::string NoneLine(const char* Both, TPolar Polar, const char* AlwaysAbove, const char* AlwaysBelow) {
  if (Polar == TPolar::None) return {};
  return std::string(Both) + ": none, " + (Polar == TPolar::Day ? AlwaysAbove : AlwaysBelow) + "\n";
}

}  // namespace

std::string LocatorCommandText(const TLocatorOptions& Options) {
  // The command line has read a length and a position in range.
  const std::string Locator =
      jobs::PositionLocatorJob({Widened(Options.Position.Lat), Widened(Options.Position.Lon), Options.Length}).Locator;
  if (!Options.Json) return Locator + "\n";
  // ordered_json keeps the keys in the order they are assigned, so the order of these lines is the
  // order in the output.
  nlohmann::ordered_json Object;
  Object["Locator"] = Locator;
  // These are the coordinates the user gave, not the centre of the square that the locator names.
  Object["Lat"] = forms::TwentyOneDigitText(Options.Position.Lat);
  Object["Lon"] = forms::TwentyOneDigitText(Options.Position.Lon);
  return JsonLine(Object);
}

// The job's optional square is dereferenced without a test, so a caller must pass a locator that
// names a square; an empty optional here is undefined behaviour.
std::string SquareCommandText(const TSquareOptions& Options) {
  // The command line has refused a locator that names no square.
  const TLocatorSquare Square = *jobs::SquareJob({Options.Locator}).Square;
  // The number of characters alone sets the precision, so centre and corners are shown with the
  // same decimals.
  const unsigned Decimals = SecondDecimals(Options.Locator.size());
  if (Options.Json) {
    nlohmann::ordered_json Object;
    Object["Locator"] = Options.Locator;
    // An array rather than a map, so that the numbers enter the object in this order. The last two
    // are kilometres, the others degrees.
    const std::pair<const char*, Extended> Numbers[] = {
        {"CentreLat", Square.CentreLat}, {"CentreLon", Square.CentreLon}, {"South", Square.South},
        {"West", Square.West},           {"North", Square.North},         {"East", Square.East},
        {"HeightKm", Square.HeightKm},   {"WidthKm", Square.WidthKm},
    };
    for (const auto& [Name, Value] : Numbers) Object[Name] = forms::TwentyOneDigitText(Value);
    Object["Centre"] = DmsPair(Square.CentreLat, Square.CentreLon, Decimals);
    Object["SouthWest"] = DmsPair(Square.South, Square.West, Decimals);
    Object["NorthEast"] = DmsPair(Square.North, Square.East, Decimals);
    return JsonLine(Object);
  }
  // Gives one line for a point in both notations; the centre uses it as well as the corners.
  const auto Corner = [Decimals](const char* Name, Extended Lat, Extended Lon) {
    return std::string(Name) + DecimalPair(Lat, Lon) + " (" + DmsPair(Lat, Lon, Decimals) + ")\n";
  };
  return "Locator: " + Options.Locator + "\n" + Corner("Centre: ", Square.CentreLat, Square.CentreLon) +
         Corner("South-west corner: ", Square.South, Square.West) +
         Corner("North-east corner: ", Square.North, Square.East) + "Size: " +
         FixedDecimalsText(Square.HeightKm, 3, '.') + " km high, " + FixedDecimalsText(Square.WidthKm, 3, '.') +
         " km wide (WGS 84: along a meridian, and along the parallel of the centre)\n";
}

// Sun and civil twilight are two separate sets of crossings, each with its own Polar value, so one
// can have times on a day when the other has none.
std::string SunCommandText(const TSunOptions& Options) {
  // The command line has refused a locator that names no square and a
  // date out of range.
  const jobs::TSunResult Sun = jobs::SunJob({Options.Locator, 0, 0, Options.Date});
  const sun::TSunDay& Day = Sun.Day;
  if (Options.Json) {
    nlohmann::ordered_json Object;
    Object["Locator"] = Options.Locator;
    Object["Date"] = DateText(Options.Date);
    // The position comes back from the job with the times; the options hold only the locator.
    Object["Lat"] = forms::TwentyOneDigitText(Sun.Lat);
    Object["Lon"] = forms::TwentyOneDigitText(Sun.Lon);
    Object["Sunrise"] = JsonMinute(Day.Sun.Rise);
    Object["Sunset"] = JsonMinute(Day.Sun.Set);
    Object["Polar"] = JsonPolar(Day.Sun.Polar);
    Object["CivilDawn"] = JsonMinute(Day.Civil.Rise);
    Object["CivilDusk"] = JsonMinute(Day.Civil.Set);
    Object["CivilPolar"] = JsonPolar(Day.Civil.Polar);
    return JsonLine(Object);
  }
  // The lines follow the order of a day, and the four labels are padded to 12 characters so that
  // the times line up. In a polar night that still has civil twilight, the dawn and dusk lines
  // show times, the sunrise and sunset lines are empty, and the first NoneLine adds "Sunrise and
  // sunset: none, polar night (the sun stays below the horizon)".
  return "Sun at the centre of " + Options.Locator + " (" + DecimalPair(Sun.Lat, Sun.Lon) +
         ") on " + DateText(Options.Date) + ", in UTC:\n" +
         TimeLine("Civil dawn: ", Day.Civil, Day.Civil.Rise,
                  "the sun stayed above 6\u00B0 below the horizon all the night before") +
         TimeLine("Sunrise:    ", Day.Sun, Day.Sun.Rise, "the sun stayed above the horizon all the night before") +
         TimeLine("Sunset:     ", Day.Sun, Day.Sun.Set, "the sun stays above the horizon all the night after") +
         TimeLine("Civil dusk: ", Day.Civil, Day.Civil.Set,
                  "the sun stays above 6\u00B0 below the horizon all the night after") +
         NoneLine("Sunrise and sunset", Day.Sun.Polar, "polar day (the sun stays above the horizon)",
                  "polar night (the sun stays below the horizon)") +
         NoneLine("Civil dawn and dusk", Day.Civil.Polar, "the sun stays above 6\u00B0 below the horizon all night",
                  "the sun stays more than 6\u00B0 below the horizon all day");
}

sun::TCalendarDate TodayUtc() {
  const std::time_t Now = std::time(nullptr);
  std::tm Utc{};
  // gmtime_r fills the caller's own structure, where gmtime would use a buffer shared by the whole
  // process.
  gmtime_r(&Now, &Utc);
  // tm_year counts from 1900 and tm_mon from 0: 126, 11 and 16 give 2026-12-16.
  return {Utc.tm_year + 1900, Utc.tm_mon + 1, Utc.tm_mday};
}

}  // namespace qadrix::cli
