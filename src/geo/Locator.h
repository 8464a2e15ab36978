// The Maidenhead locator grid ("WWL"): validation of locator texts and the
// centre of the area that a locator names. A locator has 2, 4, 6 or 8
// characters, the pairs of the grid's table (LocatorGrid.h) from the field to
// the extended square.
//
// Example: JO65FR is the subsquare whose centre lies at 55.7292 N, 12.4583 E.
#pragma once

#include <cstddef>
#include <string_view>

#include "geo/Extended.h"
#include "geo/LocatorGrid.h"

namespace qadrix {

// 0 when Text is not a valid locator, else 1, 2, 3 or 4 for a locator of
// 2, 4, 6 or 8 characters. Case-sensitive (capitals only); does not trim.
int LocatorKind(std::string_view Text);

// Why LocatorKind rejects a text: the first fault found, the length before
// the characters.
struct TLocatorFault {
  enum class TKind {
    None,       // a valid locator
    Length,     // not 2, 4, 6 or 8 characters (the empty text included)
    Character,  // the character at Position is not in Expected
  };
  TKind Kind = TKind::None;
  std::size_t Position = 0;  // 1 to 8, for Character
  TCharacterRange Expected{0, 0};
};

// Example: "JO6A" gives Character at position 4, expecting '0' to '9'; "JO6"
// gives Length. None exactly when LocatorKind(Text) is not 0.
TLocatorFault LocatorFault(std::string_view Text);

// Lat and Lon (degrees, north and east positive) of the centre of the area
// that Text names. Checks only the length: for a length other than 2, 4, 6
// or 8 both are 0. Letters are upper-cased; a text that LocatorKind rejects
// still gives numbers (ZZ gives 165, 330). The 6- and 8-character centres
// carry the last bits of double-precision half steps, so they differ from the
// exact centres in the last places of the 80-bit value.
void LocatorToLatLon(std::string_view Text, Extended& Lat, Extended& Lon);

}  // namespace qadrix
