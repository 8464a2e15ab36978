// A pair of locators as the user gives it to the pair form: in any case.
#pragma once

#include <string_view>

#include "calc/CalculationRun.h"

namespace qadrix::cli {

// The calculation of TextA and TextB with their ASCII letters turned into
// capitals first, as the window's fields turn typed letters: "jo65fr" and
// "JO65fr" are JO65FR, and the outcome (the texts, the record, the reasons
// of a refusal) holds the capitals. Every other byte stays as it is.
TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB);

}  // namespace qadrix::cli
