/*
 * Writes a calculated pair, or the failure of one, as a JSON object appended to the caller's
 * string. Both builders fill an ordered object, so the keys come out in the order of their
 * assignment, and hand it to one shared routine that serialises it and ends the line.
 */
#include "forms/JsonRecord.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "calc/DisplayTexts.h"
#include "calc/LongPathRecord.h"
#include "calc/StoredNumbers.h"
#include "text/Utf8.h"

namespace qadrix::forms {

namespace {

// Appends the object compactly; invalid UTF-8 is replaced, never thrown on.
void AppendJsonLine(const nlohmann::ordered_json& Object, std::string& Out) {
  // The indent of -1 keeps the object on one line. A line break inside a string is escaped by
  // dump, so an LF in the output can only end a record.
  Out += Object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Out += '\n';
}

}  // namespace

std::string TwentyOneDigitText(Extended Value) {
  // Sign, 21 digits, point and an exponent such as e-4932 come to about 30 characters, so the text
  // fits with its closing zero.
  char Text[48];
  std::snprintf(Text, sizeof Text, "%.21Lg", Value);
  return Text;
}

void AppendJsonRecord(const TCalculation& Record, std::string& Out) {
  nlohmann::ordered_json Object;
  Object["LocatorA"] = Latin1ToUtf8(Record.LocatorA);
  Object["LocatorB"] = Latin1ToUtf8(Record.LocatorB);
  const TStoredNumbers C = StoredNumbers(Record);
  const std::pair<const char*, Extended> Numbers[] = {
      {"LatA", C.LatA},
      {"LonA", C.LonA},
      {"LatB", C.LatB},
      {"LonB", C.LonB},
      {"DistanceWGS84", C.DistanceWGS84},
      {"AzimuthABWGS84", C.AzimuthABWGS84},
      {"AzimuthBAWGS84", C.AzimuthBAWGS84},
      {"DistanceIE1924", C.DistanceIE1924},
      {"DistanceSpheric", C.DistanceSpheric},
      {"AzimuthABSpheric", C.AzimuthABSpheric},
      {"AzimuthBASpheric", C.AzimuthBASpheric},
  };
  for (const auto& [Name, Value] : Numbers) Object[Name] = TwentyOneDigitText(Value);
  Object["CommencedKm"] = CommencedKm(C.DistanceSpheric);
  const TLongPath Long = LongPathOf(Record);
  // Without azimuths both take the marker, so the two keys stand in the record all the same.
  const TAzimuths LongAzimuths = Long.Spheric.Azimuths.value_or(TAzimuths{NoResultMarker, NoResultMarker});
  const std::pair<const char*, Extended> LongPathNumbers[] = {
      {"DistanceSphericLongPath", Long.Spheric.Distance},
      {"AzimuthABSphericLongPath", LongAzimuths.AB},
      {"AzimuthBASphericLongPath", LongAzimuths.BA},
      {"DistanceIE1924LongPath", Long.Ie1924.Distance},
  };
  for (const auto& [Name, Value] : LongPathNumbers) Object[Name] = TwentyOneDigitText(Value);
  AppendJsonLine(Object, Out);
}

void AppendJsonFailure(long Line, std::string_view Error, std::string& Out) {
  nlohmann::ordered_json Object;
  // A negative number is left out like 0.
  if (Line > 0) Object["Line"] = Line;
  Object["Error"] = std::string(Error);
  AppendJsonLine(Object, Out);
}

}  // namespace qadrix::forms
