#include "logs/LogPairDistance.h"

#include "calc/CalculationRun.h"
#include "calc/PairFailure.h"
#include "geo/ArithmeticFault.h"

namespace qadrix {

TLogPair CalculateLogPair(std::string_view OwnLocator, std::string_view OtherLocator) {
  TPairOutcome Outcome = CalculatePair(OwnLocator, OtherLocator);
  TLogPair Pair;
  Pair.Faulted = Outcome.Fault.has_value();
  if (!Outcome.Record) Pair.Failure = FailureText(Outcome);
  Pair.Record = std::move(Outcome.Record);
  return Pair;
}

TLogPair CalculateLogModel(std::string_view OwnLocator, std::string_view OtherLocator, TEarthModel Model) {
  try {
    if (std::optional<TCalculation> Record = RunOneModel(OwnLocator, OtherLocator, Model)) {
      TLogPair Pair;
      Pair.Record = std::move(Record);
      return Pair;
    }
  } catch (const TArithmeticFault&) {
  }
  // Rare: the full run tells why, in its words.
  return CalculateLogPair(OwnLocator, OtherLocator);
}

TLogSphericDistance CalculateLogSphericDistance(std::string_view OwnLocator, std::string_view OtherLocator) {
  try {
    if (std::optional<Extended> Km = SphericDistance(OwnLocator, OtherLocator)) return {Km, {}};
  } catch (const TArithmeticFault&) {
  }
  // Rare: the full run tells why, in its words.
  return {std::nullopt, CalculateLogPair(OwnLocator, OtherLocator).Failure};
}

}  // namespace qadrix
