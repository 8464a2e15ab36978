// The distance between two locators of a log, from the calculation layer's
// one run, so that a log's numbers are the window's numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"

namespace qadrix {

struct TLogPair {
  std::optional<TCalculation> Record;  // present when the pair was calculated
  bool Faulted = false;                // an earth model faulted (no record)
  // Without a record: which locator is invalid and why, or which model
  // faulted and why.
  std::string Failure;
};

// Runs the calculation of the window for OwnLocator (A) and OtherLocator (B).
// Every distance of the log commands comes through here.
TLogPair CalculateLogPair(std::string_view OwnLocator, std::string_view OtherLocator);

// The run of Model alone (calc/CalculationRun.h's RunOneModel): the record
// holds that model's results only. Without a record, the failure in the
// words of CalculateLogPair.
TLogPair CalculateLogModel(std::string_view OwnLocator, std::string_view OtherLocator, TEarthModel Model);

// The sphere's distance alone (km), which the contest rule scores with; the
// other models are not calculated. Failure, without a distance, in the words
// of CalculateLogPair.
struct TLogSphericDistance {
  std::optional<Extended> Km;
  std::string Failure;
};
TLogSphericDistance CalculateLogSphericDistance(std::string_view OwnLocator, std::string_view OtherLocator);

}  // namespace qadrix
