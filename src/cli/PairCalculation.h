// The calculation of one pair of locator texts for the tool: the record, the
// window's display texts when the output needs them, or why there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "calc/CalculationRun.h"

namespace qadrix::cli {

// The eleven texts that the window shows, ISO 8859-1 bytes.
struct TDisplayTexts {
  TWgs84Texts Wgs84;
  TIe1924Texts Ie1924;
  TSphericTexts Spheric;
};

struct TPairResult {
  std::optional<TCalculation> Record;  // present when the pair was calculated
  TDisplayTexts Texts;                 // filled only when asked for
  // Without a record: which locator is invalid and why, or which model
  // faulted, e.g. "locator B \"JO6\" is invalid: it has 3 characters, ...".
  std::string Failure;
};

enum class TTextNeed { RecordOnly, WithDisplayTexts };

// Calculates the pair as the window does. RecordOnly leaves out the display
// texts (the log line needs none of them), which saves most of the time
// spent outside the earth models; the record is the same either way.
TPairResult CalculatePair(std::string_view TextA, std::string_view TextB, char DecimalSeparator, TTextNeed Need);

}  // namespace qadrix::cli
