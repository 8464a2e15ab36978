// The Maidenhead locator grid ("WWL"): validation of locator texts and the
// centre of the area that a locator names.
//
// A locator has 2, 4, 6 or 8 characters in pairs; in each pair the first
// counts longitude eastwards from -180, the second latitude northwards from -90:
//
//   positions 1,2  field            A..R   20 deg x 10 deg
//   positions 3,4  square           0..9    2 deg x  1 deg
//   positions 5,6  subsquare        A..X   1/12 deg x 1/24 deg
//   positions 7,8  extended square  0..9   1/120 deg x 1/240 deg
//
// Example: JO65FR is the subsquare whose centre lies at 55.7292 N, 12.4583 E.
#pragma once

#include <string_view>

#include "geo/Extended.h"

namespace qadrix {

// 0 when Text is not a valid locator, else 1, 2, 3 or 4 for a locator of
// 2, 4, 6 or 8 characters. Case-sensitive (capitals only); does not trim.
int LocatorKind(std::string_view Text);

// Lat and Lon (degrees, north and east positive) of the centre of the area
// that Text names. Checks only the length: for a length other than 2, 4, 6
// or 8 both are 0. Letters are upper-cased; a text that LocatorKind rejects
// still gives numbers (ZZ gives 165, 330). The 6- and 8-character centres
// carry the last bits of double-precision half steps, so they differ from the
// exact centres in the last places of the 80-bit value.
void LocatorToLatLon(std::string_view Text, Extended& Lat, Extended& Lon);

}  // namespace qadrix
