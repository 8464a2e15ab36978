#include "cli/pairs/GivenPair.h"

#include "jobs/PairJob.h"

namespace qadrix::cli {

TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB) {
  // The pair forms show the run's record; the long path is made from it.
  return jobs::CalculatePairJob({TextA, TextB}).Outcome;
}

}  // namespace qadrix::cli
