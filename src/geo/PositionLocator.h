// The locator of the square that holds a position: the reverse of
// LocatorToLatLon, 2, 4, 6, 8 or 10 characters.
//
// Characters 9 and 10 are letters A to X that split the 8-character square
// 24 x 24 (1/2880 degree of longitude by 1/5760 of latitude), as ADIF's
// GRIDSQUARE_EXT uses them.
//
// Each square holds its south and west edges: a position on an edge lies in
// the square north or east of it. Two edges of the grid have nothing beyond
// them: latitude 90 lies in the top row, and longitude 180, the same
// meridian as -180, lies in the first column. A position within 1e-9 of the
// smallest cell (under 0.1 micrometre) of an edge counts as on it, so that a
// decimal that names an edge exactly, such as latitude 0.3, gives the square
// north of it although its binary value lies a little below.
//
// Example: 55.72917 N, 12.45833 E lies in JO65FR (JO65FR42 with 8 characters).
#pragma once

#include <string>

#include "geo/Extended.h"
#include "geo/LocatorGrid.h"

namespace qadrix {

inline constexpr int PositionLocatorMaxLength = static_cast<int>(SplitLocatorLength);

// The locator of length 2, 4, 6, 8 or 10 (capitals) holding latitude Lat
// from -90 to 90 and longitude Lon from -180 to 180 (degrees); empty for any
// other length or a position outside those ranges (NaN included).
std::string LocatorOfPosition(Extended Lat, Extended Lon, int Length);

}  // namespace qadrix
