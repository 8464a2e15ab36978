// One calculation from two locator texts to the TCalculation record, with
// the texts in which the window shows each result.
//
// The run trims both texts, validates them, converts them to centres and
// runs WGS 84, International 1924 and the sphere in that order. It tells its
// receiver about each step as soon as the step is done, before the next one
// begins, so that the window shows each model's results while the run goes on.
// An arithmetic fault of a model (TArithmeticFault) leaves the run at once:
// what was reported stands, nothing later is reported or returned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"

namespace qadrix {

// Display texts, ISO 8859-1 bytes ('\xB0' is the degree sign).
struct TWgs84Texts {
  std::string Distance;      // "53 km"
  std::string AzimuthAB;     // "280°"
  std::string AzimuthBA;     // "100°"
  std::string DistanceHint;  // "53.1170..." full value
};

struct TIe1924Texts {
  std::string Distance;
  std::string DistanceHint;
};

struct TSphericTexts {
  std::string Distance;         // "53 km"
  std::string ContestDistance;  // "53 km (Contest)"
  std::string AzimuthAB;
  std::string AzimuthBA;
  std::string DistanceHint;
};

// What the run tells, in this order, each at most once.
class TCalculationReceiver {
 public:
  virtual ~TCalculationReceiver() = default;
  virtual void TrimmedTexts(const std::string& TextA, const std::string& TextB) = 0;
  virtual void Verdict(bool BothValid) = 0;
  virtual void Wgs84Results(Extended Distance, Extended AzimuthAB, Extended AzimuthBA, const TWgs84Texts& Texts) = 0;
  virtual void Ie1924Results(Extended Distance, const TIe1924Texts& Texts) = 0;
  virtual void SphericResults(Extended Distance, Extended AzimuthAB, Extended AzimuthBA,
                              const TSphericTexts& Texts) = 0;
};

// Removes every leading and trailing character of code 0 to 32.
std::string TrimLocatorText(std::string_view Text);

// The record, or nothing when a text is not a valid locator. DecimalSeparator
// is the one character of the full values in the hints.
std::optional<TCalculation> RunCalculation(std::string_view TextA, std::string_view TextB, char DecimalSeparator,
                                           TCalculationReceiver& Receiver);

}  // namespace qadrix
