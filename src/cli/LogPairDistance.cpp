#include "cli/LogPairDistance.h"

#include "cli/PairCalculation.h"

namespace qadrix::cli {

TLogPair CalculateLogPair(std::string_view OwnLocator, std::string_view OtherLocator) {
  TPairResult Result = CalculatePair(OwnLocator, OtherLocator, '.', TTextNeed::RecordOnly);
  TLogPair Pair;
  Pair.Faulted = !Result.Record && Result.Failure.find(" faulted: ") != std::string::npos;
  Pair.Record = std::move(Result.Record);
  Pair.Failure = std::move(Result.Failure);
  return Pair;
}

}  // namespace qadrix::cli
