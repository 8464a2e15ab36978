// A position on the earth in decimal degrees, as the place commands take it.
#pragma once

namespace qadrix::cli {

struct TPosition {
  double Lat = 0;  // degrees, -90 to 90
  double Lon = 0;  // degrees, -180 to 180
};

}  // namespace qadrix::cli
