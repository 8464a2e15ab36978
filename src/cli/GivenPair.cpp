#include "cli/GivenPair.h"

#include "jobs/GivenPair.h"

namespace qadrix::cli {

TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB) {
  return jobs::CalculateGivenPair(TextA, TextB);
}

}  // namespace qadrix::cli
