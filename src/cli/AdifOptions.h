// What `qadrix-cli adif` was asked to do: fill DISTANCE into the records of
// an ADIF (ADI) log.
#pragma once

#include <optional>
#include <string>

namespace qadrix::cli {

enum class TAdifModel {
  Wgs84,    // Vincenty on the WGS 84 ellipsoid
  Ie1924,   // the great ellipse of the International Ellipsoid of 1924
  Spheric,  // the sphere of 111.2 km per degree
};

struct TAdifOptions {
  std::string File;  // the log to read
  TAdifModel Model = TAdifModel::Wgs84;
  int Decimals = 0;                // of DISTANCE (km), 0 to 6
  bool OverwriteDistance = false;  // replace a DISTANCE the record has; kept otherwise
  std::string MyLocator;           // a valid locator for records without MY_GRIDSQUARE; empty: none
  std::optional<std::string> OutputFile;  // absent: standard output
};

}  // namespace qadrix::cli
