// A position as the user writes it on the command line, read with
// GeographicLib's DMS: decimal degrees, signed (-33.868) or with a
// hemisphere letter (33.868S, S33.868), or degrees, minutes and seconds
// (55°42'30"N, 55d42'30"N, 55:42:30, and 55d42m30s N with the letters m and
// s). A blank may stand between the number and its hemisphere letter or
// after a mark. With hemisphere letters the two may come in either order
// (12.45E 55.73N). A decimal with an exponent (1.5e-05) is a number; a
// second sign inside an angle (12-30), which GeographicLib would read as a
// sum, is refused.
#pragma once

#include <string>

#include "cli/commands/Position.h"

namespace qadrix::cli {

// Throws TValueError that quotes the text and says what is wrong: not an
// angle, both latitudes or both longitudes, a sign together with a
// hemisphere letter (which would turn -33S into the north), a sum, out of
// range.
TPosition PositionOf(const std::string& LatText, const std::string& LonText);

}  // namespace qadrix::cli
