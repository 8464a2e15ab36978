#include "geo/FaultWatch.h"

#include <cfenv>

#include "geo/ArithmeticFault.h"

namespace qadrix {
namespace {

constexpr int WatchedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

}  // namespace

// Clearing the flags (feclearexcept rewrites the x87 environment) costs
// several times more than reading them, so they are cleared only when set.
TFaultWatch::TFaultWatch(const char* Model) : Model_(Model) {
  if (std::fetestexcept(WatchedFaults) != 0) std::feclearexcept(WatchedFaults);
}

void TFaultWatch::RaiseIfFlagged(const char* Cause) const {
  const int Raised = std::fetestexcept(WatchedFaults);
  if (Raised == 0) return;
  std::feclearexcept(WatchedFaults);
  if (Raised & FE_INVALID) throw TArithmeticFault(Model_, "floating-point invalid operation", Cause);
  if (Raised & FE_DIVBYZERO) throw TArithmeticFault(Model_, "floating-point division by zero", Cause);
  throw TArithmeticFault(Model_, "floating-point overflow", Cause);
}

}  // namespace qadrix
