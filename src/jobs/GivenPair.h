// A pair of locators as a face takes it from its user: in any case. The
// command line's pair form, the C library and the Python module calculate
// through here, and find here the record's plain types and forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/CalculationRun.h"
#include "calc/DisplayTexts.h"
#include "calc/LocatorProblem.h"
#include "calc/PairFailure.h"
#include "calc/StoredNumbers.h"
#include "geo/ArithmeticFault.h"
#include "geo/Extended.h"
#include "text/Utf8.h"

namespace qadrix::jobs {

// The record, its outcome and the forms the faces give them in.
using qadrix::Extended;
using qadrix::Narrowed;
using qadrix::TArithmeticFault;
using qadrix::TCalculation;
using qadrix::TPairOutcome;
using qadrix::TStoredNumbers;
using qadrix::CommencedKm;
using qadrix::EscapedText;
using qadrix::FailureText;
using qadrix::LocatorProblem;
using qadrix::StoredNumbers;

// Text trimmed as the run trims it, its ASCII letters as capitals: "jo65fr "
// gives "JO65FR". Every other byte stays as it is.
std::string LocatorInput(std::string_view Text);

// The calculation of TextA and TextB with their ASCII letters turned into
// capitals first, as the window's fields turn typed letters: "jo65fr" and
// "JO65fr" are JO65FR, and the outcome (the texts, the record, the reasons
// of a refusal) holds the capitals. Every other byte stays as it is. A
// model's fault is in the outcome.
TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB);

struct TCentre {
  Extended Lat = 0;  // degrees north
  Extended Lon = 0;  // degrees east
};

// The centre of the locator in Text (read as LocatorInput reads it), or
// nothing when it is not a locator.
std::optional<TCentre> LocatorCentre(std::string_view Text);

}  // namespace qadrix::jobs
