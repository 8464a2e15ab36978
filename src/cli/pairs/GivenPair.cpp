#include "cli/pairs/GivenPair.h"

#include "text/AsciiCase.h"

namespace qadrix::cli {

TPairOutcome CalculateGivenPair(std::string_view TextA, std::string_view TextB) {
  return CalculatePair(AsciiCapitals(TextA), AsciiCapitals(TextB));
}

}  // namespace qadrix::cli
