// The area that a locator names: its corners, its centre and its size on
// the ground. Locators of 2, 4, 6 and 8 characters as LocatorKind accepts
// them, and of 10, whose characters 9 and 10 are capitals A to X splitting
// the 8-character square 24 x 24 (ADIF's GRIDSQUARE_EXT).
//
// The centre of a locator of up to 8 characters is LocatorToLatLon's, the
// one every distance is measured from; that of a 10-character locator lies
// half a step of its last pair from the south-west corner. Corners are the
// exact grid values rounded once to 80 bits.
//
// The size is measured on the WGS 84 ellipsoid: the height along a meridian
// from the south edge to the north edge (Helmert's series of the meridian
// arc, good to 0.1 mm), the width along the parallel through the centre (the
// arc a cos(phi) / sqrt(1 - e^2 sin^2(phi)) times the longitude step in
// radians).
//
// Example: JO65FR spans 55.7083 to 55.75 N and 12.4167 to 12.5 E, 4.639 km
// high and 5.236 km wide.
#pragma once

#include <optional>
#include <string_view>

#include "geo/Extended.h"
#include "geo/Locator.h"
#include "geo/LocatorGrid.h"

namespace qadrix {

inline constexpr std::size_t LocatorSquareMaxLength = SplitLocatorLength;

struct TLocatorSquare {
  Extended South = 0;  // degrees
  Extended West = 0;
  Extended North = 0;
  Extended East = 0;
  Extended CentreLat = 0;
  Extended CentreLon = 0;
  Extended HeightKm = 0;
  Extended WidthKm = 0;
};

// Why Text names no square: as LocatorFault, with the length 10 and its
// letters A to X at positions 9 and 10 allowed.
TLocatorFault LocatorSquareFault(std::string_view Text);

// The square, or nothing when LocatorSquareFault finds a fault.
std::optional<TLocatorSquare> LocatorSquareOf(std::string_view Text);

}  // namespace qadrix
