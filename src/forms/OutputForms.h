// The forms in which the tool writes a calculated pair, UTF-8, each line
// ending with LF.
#pragma once

#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "calc/DistanceUnit.h"

namespace qadrix::forms {

enum class TOutputForm {
  Summary,  // the three models as the window shows them, for a person
  Texts,    // the eleven display texts, separated by tabs
  Log,      // the 150-character line of the calculation log
  Json,     // the record as one JSON object
};

// What a person may choose for the summary.
struct TSummaryOptions {
  bool LongPath = false;  // add the long path of the sphere and of International 1924
  TDistanceUnit Unit = TDistanceUnit::Kilometres;  // all but the contest distance, which counts kilometres
  char DecimalSeparator = '.';  // of the full distances
};

// Summary of a pair given on the command line: one model a line,
// "WGS 84: 53 km, 280°, 100° (53.1174640865052 km)"; where WGS 84 gives no
// result, "WGS 84: no result (the method did not converge for these nearly
// antipodal points)". With the long path, two lines more:
// "International 1924 long path: 39977 km (39976.8323248155 km)" and
// "Spheric long path: 39979 km, 100°, 280° (39979.0576513615 km)".
void AppendSummaryLines(const TCalculation& Record, const TSummaryOptions& Options, std::string& Out);

// Summary of a pair read from standard input, on one line: the two locators,
// then the models separated by " | ".
void AppendSummaryLine(const TCalculation& Record, const TSummaryOptions& Options, std::string& Out);

// The eleven texts of the window in the order the run reports them,
// separated by tabs.
void AppendTextsLine(const TCalculation& Record, char DecimalSeparator, std::string& Out);

// The log line of "Qadrix.txt" with LF in place of the file's CR LF.
void AppendLogLine(const TCalculation& Record, char DecimalSeparator, std::string& Out);

}  // namespace qadrix::forms
