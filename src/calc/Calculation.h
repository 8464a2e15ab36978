// The record of one complete calculation: two locators, their centres and
// the results of the three earth models. The calculation log writes its
// eleven numbers in this order.
#pragma once

#include <string>

#include "geo/Extended.h"

namespace qadrix {

struct TCalculation {
  std::string LocatorA;  // trimmed locator texts (ISO 8859-1 bytes)
  std::string LocatorB;
  Extended LatA = 0;  // centres, degrees
  Extended LonA = 0;
  Extended LatB = 0;
  Extended LonB = 0;
  Extended DistanceWGS84 = 0;  // km, or the marker -1
  Extended AzimuthABWGS84 = 0;  // degrees, or -1
  Extended AzimuthBAWGS84 = 0;
  Extended DistanceIE1924 = 0;  // km
  Extended DistanceSpheric = 0;  // km, or -1 for identical points
  Extended AzimuthABSpheric = 0;
  Extended AzimuthBASpheric = 0;
};

}  // namespace qadrix
