#include "FaultWatch.h"

#include <cfenv>

#include "ArithmeticFault.h"

namespace qadrix {
namespace {

constexpr int WatchedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

}  // namespace

TFaultWatch::TFaultWatch(const char* Model) : Model_(Model) { std::feclearexcept(WatchedFaults); }

bool TFaultWatch::Faulted() const { return std::fetestexcept(WatchedFaults) != 0; }

void TFaultWatch::RaiseIfFlagged(const std::string& Cause) const {
  const int Raised = std::fetestexcept(WatchedFaults);
  if (Raised == 0) return;
  std::feclearexcept(WatchedFaults);
  if (Raised & FE_INVALID) throw TArithmeticFault(Model_, "floating-point invalid operation", Cause);
  if (Raised & FE_DIVBYZERO) throw TArithmeticFault(Model_, "floating-point division by zero", Cause);
  throw TArithmeticFault(Model_, "floating-point overflow", Cause);
}

}  // namespace qadrix
