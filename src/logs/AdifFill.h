// Fills DISTANCE (km) into the records of an ADI log that have GRIDSQUARE
// and MY_GRIDSQUARE (or an own locator given for records without it). Every
// other byte stays as it was; a new DISTANCE field goes just before the
// record's <EOR>, an overwritten one keeps its place, name and type. A
// field of length 0 or of blanks only counts as absent (an empty DISTANCE
// is filled in its place). A locator of 10 or 12 characters is read by its first 8 when the
// rest is ADIF's extension (letters A-X, then digits); any other locator of
// more than 8 characters is invalid. WGS 84 distances of nearly antipodal
// points, where Vincenty does not converge, come from GeographicLib.
//
// ADIF's DISTANCE is the distance along the signal path: a record with
// ANT_PATH L (long path) gets the long path of the sphere or of International
// 1924. WGS 84 has none (a geodesic on the ellipsoid does not close), so with
// that model such a record is skipped and counted, never given the short path.
#pragma once

#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "logs/LogWarnings.h"

namespace qadrix {

struct TAdifFillOptions {
  TEarthModel Model = TEarthModel::Wgs84;
  int Decimals = 1;  // of the DISTANCE text, 0 to 9
  bool Overwrite = false;  // replace an existing DISTANCE
  std::string OwnLocator;  // for records without MY_GRIDSQUARE; may be empty
};

struct TAdifSummary {
  long Records = 0;
  long Filled = 0;    // DISTANCE added
  long Replaced = 0;  // DISTANCE overwritten
  long Kept = 0;      // DISTANCE present and kept
  // Skipped, by reason; such a record stays as it was.
  long NoGridsquare = 0;
  long NoOwnLocator = 0;
  long InvalidLocator = 0;
  long LongPathWgs84 = 0;  // ANT_PATH L, which WGS 84 has no distance for
  long Faulted = 0;        // an earth model's arithmetic faulted
  long Unfinished = 0;     // the last record has no <EOR>
  // Filled or overwritten with GeographicLib's WGS 84 distance: nearly
  // antipodal points, where Vincenty's iteration does not converge.
  long ByKarney = 0;
  // Each record that Failed() counts, on the line of the field at fault:
  // "line 8: DL4XYZ: GRIDSQUARE \"JO6XAA\": character 4 is 'X', not a digit
  // from 0 to 9", the first 20 of each kind.
  TLogWarnings Refused;

  // Records with both locators that got no distance. A record without a
  // locator is no failure.
  long Failed() const { return InvalidLocator + LongPathWgs84 + Faulted; }
  // Records left without a distance, for whatever reason.
  long Skipped() const { return NoGridsquare + NoOwnLocator + Failed() + Unfinished; }
};

// The log with the distances filled in; Summary counts what was done.
// Stretches of the records are filled on Threads threads (0: one for each
// processor; 1: the calling thread alone); the log and the counts are the
// same whatever their number. Throws TLogError when the log cannot be read.
std::string FilledAdifLog(std::string_view Bytes, const TAdifFillOptions& Options, TAdifSummary& Summary,
                          unsigned Threads = 1);

// "12 records: 9 filled, 1 overwritten, 1 kept, 1 skipped (1 with an invalid locator)"
std::string AdifSummaryText(const TAdifSummary& Summary);


}  // namespace qadrix
