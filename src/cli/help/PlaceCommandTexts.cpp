// The help of the place commands: locator, square and sun.
#include "cli/help/CommandTexts.h"

namespace qadrix::cli::help {

namespace {

// Shared by the three place commands, each of which copies it into its own option list, so one
// edit of the wording reaches them all. The keys of the object differ by command and are therefore
// described in each command's prose.
const TOptionText JsonOption = {"--json", "", "one JSON object, for programs"};

// The edge rule decides positions that lie exactly on a border. Latitude 55°42'30"N (55.7083) is
// the south edge of JO65FR: field O starts at 50, square 5 adds 5 degrees, and R, the 18th letter,
// adds 17 x 2.5' = 42.5'. With a longitude of 12.45E the answer is thus JO65FR and not JO65FQ
// below it. Latitude 90 and longitude 180 have no square beyond them, hence their own sentence.
TCommandText LocatorText() {
  return {
      "locator",
      "The locator of the square that holds a position",
      {"locator [--length N] [--json] LAT LON"},
      "LAT and LON in decimal degrees, signed (-33.868 151.209; a leading minus is a number, not an option) or "
      "with a hemisphere letter (33.868S 151.209E, in either order), or in degrees, minutes and seconds "
      "(55°42'30\"N, 55d42'30\"N, 55:42:30, 55d42m30s N). A decimal with an exponent (1.5e-05) is a number; an "
      "angle with a second sign inside (12-30) is refused. Latitude from -90 to 90, longitude from -180 to 180.\n"
      "\n"
      "A square holds its south and west edges: a position on an edge lies in the square north or east of it. "
      "Latitude 90 lies in the top row, and longitude 180, the meridian of -180, in the first column. "
      "Characters 9 and 10 are letters A to X that split the 8-character square 24 x 24, as ADIF's "
      "GRIDSQUARE_EXT uses them. --json writes one object: Locator, and Lat and Lon, the position as read, as "
      "strings of 21 significant digits.\n"
      "\n"
      "Exit status: 0 when the locator is written, 2 when the position cannot be read or lies out of range, or "
      "the command line is wrong.",
      {{"--length", "N", "characters of the locator: 2, 4, 6, 8 or 10 (default 6)"}, JsonOption},
  };
}

// There is no --length here, since the number of characters given sets the size of the square. For
// JO65FR the south-west corner is 55.7083N 12.4167E, and half of 2.5' by 5' added to it gives the
// centre, 55.7292N 12.4583E. The width in km is that at the centre's parallel, because a square
// narrows towards the pole.
TCommandText SquareText() {
  return {
      "square",
      "The corners, centre and size of a locator's square",
      {"square [--json] LOCATOR"},
      "LOCATOR has 2, 4, 6, 8 or 10 characters in either case (characters 9 and 10 are A to X); what is shown "
      "holds the capitals. The centre is the one "
      "every distance is measured from. Corners and centre are given in decimal degrees and in degrees, minutes "
      "and seconds; the size on the WGS 84 ellipsoid, the height along a meridian and the width along the "
      "parallel of the centre. --json writes one object: Locator, CentreLat, CentreLon, South, West, North, East, "
      "HeightKm and WidthKm as strings of 21 significant digits, and Centre, SouthWest and NorthEast in degrees, "
      "minutes and seconds.\n"
      "\n"
      "Exit status: 0 when the square is written, 2 when LOCATOR is invalid or the command line is wrong.",
      {JsonOption},
  };
}

// The day is chosen by local noon, not by the UTC date of each event. At 150E noon falls near
// 02:00 UTC, so a sunrise about six hours earlier is near 20:00 on the previous date; at 150W noon
// is near 22:00 and the sunset falls on the next date. This is why each time carries its own date.
// The 0.833 degrees are the 50' written as a decimal, 50 / 60, and the two figures must be changed
// together.
TCommandText SunText() {
  return {
      "sun",
      "Sunrise and sunset at the centre of a locator's square",
      {"sun [--date YYYY-MM-DD] [--json] LOCATOR"},
      "The times (UTC, to the minute, from libnova's place of the sun) of the solar day whose local noon falls on "
      "the date (default: today in UTC), a date in the years 1600 to 2400: civil dawn, sunrise, sunset and civil "
      "dusk. Sunrise and sunset are the moments when the centre of the sun is 50' (0.833 degrees) below the "
      "horizon, civil dawn and dusk 6 degrees below. A time may fall on the previous or the next UTC date, so each "
      "comes with its date. Near the poles the sun may not rise (polar night) or not set (polar day) that day, "
      "the sky may stay in civil twilight all night, and on the days next to the midnight sun the sun may rise "
      "without setting or set without rising. --json "
      "writes one object: Locator, Date, Lat, Lon, Sunrise and Sunset as \"YYYY-MM-DDTHH:MMZ\" or null, Polar as "
      "\"day\", \"night\" or null, and CivilDawn, CivilDusk and CivilPolar alike.\n"
      "\n"
      "Exit status: 0 when the times are written, 2 when LOCATOR or the date is invalid or the command line is "
      "wrong.",
      {{"--date", "DATE", "the date, YYYY-MM-DD (default: today in UTC)"}, JsonOption},
  };
}

}  // namespace

// The only way out of this file for the three texts, in the order written here; a further place
// command has to be added to this list too.
std::vector<TCommandText> PlaceCommandTexts() { return {LocatorText(), SquareText(), SunText()}; }

}  // namespace qadrix::cli::help
