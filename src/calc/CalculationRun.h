// One calculation from two locator texts to the TCalculation record. The
// window, qadrix-cli and the log checks all calculate through this one run;
// the texts in which a record is shown are made from it (DisplayTexts.h).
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
//   the trimmed texts, which of them is invalid, the record, or the fault of
//   a model, which it catches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "geo/ArithmeticFault.h"

namespace qadrix {

// What the run tells, in this order, each at most once. Every notification
// does nothing unless overridden.
class TCalculationReceiver {
 public:
  virtual ~TCalculationReceiver() = default;
  // Always, before any validation.
  virtual void TrimmedTexts(const std::string& /*TextA*/, const std::string& /*TextB*/) {}
  // Both texts are locators, or not; when not, the run ends here.
  virtual void Verdict(bool /*BothValid*/) {}
  // After each model: the record as far as the run has filled it, the
  // centres and the results of this model and of those before it.
  virtual void Wgs84Results(const TCalculation& /*Record*/) {}
  virtual void Ie1924Results(const TCalculation& /*Record*/) {}
  virtual void SphericResults(const TCalculation& /*Record*/) {}
};

// Removes every leading and trailing character of code 0 to 32.
std::string TrimLocatorText(std::string_view Text);

// The record, or nothing when a text is not a valid locator. Text B is not
// examined when text A is invalid.
std::optional<TCalculation> RunCalculation(std::string_view TextA, std::string_view TextB,
                                           TCalculationReceiver& Receiver);

struct TPairOutcome {
  std::string LocatorA;  // the trimmed texts, ISO 8859-1 bytes
  std::string LocatorB;
  bool LocatorAValid = false;  // each text examined on its own
  bool LocatorBValid = false;
  std::optional<TCalculation> Record;     // both valid and no model faulted
  std::optional<TArithmeticFault> Fault;  // the model whose arithmetic faulted
};

// The run of RunCalculation without a receiver; a model's fault is caught
// and handed back instead of raised.
TPairOutcome CalculatePair(std::string_view TextA, std::string_view TextB);

// The run of one earth model alone, for work that uses that model and
// nothing else: the record's texts, centres and Model's results, bit for bit
// the full run's; the other models' results are left out (none for WGS 84,
// 0 for the others). None when a text is not a valid locator; an arithmetic
// fault is raised as TArithmeticFault.
std::optional<TCalculation> RunOneModel(std::string_view TextA, std::string_view TextB, TEarthModel Model);

// One model alone, for a face asked for that model only: the steps of
// CalculatePair up to the centres, then that model's step of the run and no
// other, so that its result is the full record's bit for bit.
struct TModelOutcome {
  std::string LocatorA;  // the trimmed texts, ISO 8859-1 bytes
  std::string LocatorB;
  bool LocatorAValid = false;  // each text examined on its own
  bool LocatorBValid = false;
  bool Calculated = false;  // both valid and the model did not fault
  // The record's field of the model, when calculated: none where WGS 84's
  // iteration did not settle.
  std::optional<TModelResult> Result;
  std::optional<TArithmeticFault> Fault;  // the model's arithmetic faulted
};

TModelOutcome CalculateModel(TEarthModel Model, std::string_view TextA, std::string_view TextB);

// The sphere's distance (km) alone, for work that scores with it and with
// nothing else, such as the contest rule: the same steps as the run for the
// sphere, so that it is bit for bit the record's Spheric.Distance (0 between
// identical centres). None when a text is not a valid locator; an arithmetic
// fault is raised as TArithmeticFault.
std::optional<Extended> SphericDistance(std::string_view TextA, std::string_view TextB);

}  // namespace qadrix
