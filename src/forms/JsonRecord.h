// The record of a calculated pair as one JSON object on one line.
#pragma once

#include <string>
#include <string_view>

#include "calc/Calculation.h"

namespace qadrix::forms {

// {"LocatorA":"JO65FR","LocatorB":"JO55TT","LatA":"55.7291666666666666678",
//  ...,"AzimuthBASpheric":"99.7358473...","CommencedKm":53,
//  "DistanceSphericLongPath":"39979.0576513...",...,"DistanceIE1924LongPath":"39976.8323..."}
// The eleven numbers and the four of the long path are strings of 21
// significant digits, the precision that tells every 80-bit value apart
// (strtold gives the value back exactly); as JSON numbers most readers would
// cut them to doubles. They are those of the log line, -1 where a model gives
// no result (StoredNumbers), and the long path's azimuths are -1 between
// identical centres. CommencedKm is a JSON integer. Ends with LF.
void AppendJsonRecord(const TCalculation& Record, std::string& Out);

// {"Line":7,"Error":"locator B \"JO6\" is invalid: ..."} and LF. Bytes of
// Error that are not UTF-8 become U+FFFD. Line 0 is left out.
void AppendJsonFailure(long Line, std::string_view Error, std::string& Out);

// The text of a number in the JSON record: 21 significant digits, without
// trailing zeros ("-1", "55.7291666666666666678", "3.37000000000000000001e-05").
std::string TwentyOneDigitText(Extended Value);

}  // namespace qadrix::forms
