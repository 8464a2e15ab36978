// One calculation from two locator texts to the TCalculation record, with
// the texts in which the window shows each result. The window, qadrix-cli and
// the log checks all calculate through this one run.
//
// The run trims both texts, validates them, converts them to centres and
// runs WGS 84, International 1924 and the sphere in that order.
//
// Two forms of the same steps:
// - RunCalculation tells a receiver about each step as soon as the step is
//   done, before the next one begins, so that the window shows each model's
//   results while the run goes on. An arithmetic fault of a model
//   (TArithmeticFault) leaves the run at once: what was reported stands,
//   nothing later is reported or returned.
// - CalculatePair hands back everything at the end in one TPairOutcome:
//   the trimmed texts, which of them is invalid, the record, the display
//   texts when asked for, or the fault of a model, which it catches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "geo/ArithmeticFault.h"

namespace qadrix {

// Display texts, ISO 8859-1 bytes ('\xB0' is the degree sign).
struct TWgs84Texts {
  std::string Distance;      // "53 km"
  std::string AzimuthAB;     // "280°"
  std::string AzimuthBA;     // "100°"
  std::string DistanceHint;  // "53.1174640865052", the full value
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

// The eleven texts that the window shows for one calculation.
struct TDisplayTexts {
  TWgs84Texts Wgs84;
  TIe1924Texts Ie1924;
  TSphericTexts Spheric;
};

// What the run tells, in this order, each at most once. Every notification
// does nothing unless overridden.
class TCalculationReceiver {
 public:
  virtual ~TCalculationReceiver() = default;
  // Always, before any validation.
  virtual void TrimmedTexts(const std::string& /*TextA*/, const std::string& /*TextB*/) {}
  // Both texts are locators, or not; when not, the run ends here.
  virtual void Verdict(bool /*BothValid*/) {}
  virtual void Wgs84Results(const TWgs84Texts& /*Texts*/) {}
  virtual void Ie1924Results(const TIe1924Texts& /*Texts*/) {}
  virtual void SphericResults(const TSphericTexts& /*Texts*/) {}
};

// Removes every leading and trailing character of code 0 to 32.
std::string TrimLocatorText(std::string_view Text);

// The record, or nothing when a text is not a valid locator. Text B is not
// examined when text A is invalid. DecimalSeparator is the one character of
// the full values in the hints.
std::optional<TCalculation> RunCalculation(std::string_view TextA, std::string_view TextB, char DecimalSeparator,
                                           TCalculationReceiver& Receiver);

// RecordOnly leaves out the display texts (their three full values through
// printf take longer than an earth model); the record is the same either way.
enum class TTextNeed { RecordOnly, WithDisplayTexts };

struct TPairOutcome {
  std::string LocatorA;  // the trimmed texts, ISO 8859-1 bytes
  std::string LocatorB;
  bool LocatorAValid = false;  // each text examined on its own
  bool LocatorBValid = false;
  std::optional<TCalculation> Record;     // both valid and no model faulted
  std::optional<TDisplayTexts> Texts;     // with the record, when asked for
  std::optional<TArithmeticFault> Fault;  // the model whose arithmetic faulted
};

// The run of RunCalculation without a receiver; a model's fault is caught
// and handed back instead of raised.
TPairOutcome CalculatePair(std::string_view TextA, std::string_view TextB, TTextNeed Need, char DecimalSeparator);

}  // namespace qadrix
