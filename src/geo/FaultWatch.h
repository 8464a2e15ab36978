// Detection of the floating-point faults of an earth model through the
// exception flags of <cfenv>, in place of hardware traps.
//
// A TFaultWatch clears the flags of the three faults (invalid operation,
// division by zero, overflow) when it is made; RaiseIfFaulted throws
// TArithmeticFault when any of them has been raised since. Denormal,
// underflow and inexact results are not faults.
//
// The flags cover both the x87 unit (the 80-bit arithmetic) and SSE (the
// double-precision working values); glibc's fetestexcept reads both.
#pragma once

#include <string>

#include "geo/Extended.h"

namespace qadrix {

class TFaultWatch {
 public:
  explicit TFaultWatch(const char* Model);

  // Throws TArithmeticFault naming the model and the first fault found in
  // the order invalid operation, division by zero, overflow. Cause, when not
  // empty, is added to the message. Each Value must have been computed before
  // the flags are read: the compiler may not move its computation past here.
  template <typename... Values>
  void RaiseIfFaulted(const char* Cause, Values&... Value) const {
    (ComputedBeforeHere(Value), ...);
    RaiseIfFlagged(Cause);
  }

 private:
  static void ComputedBeforeHere(Extended& Value) { asm volatile("" : "+m"(Value)); }
  static void ComputedBeforeHere(double& Value) { asm volatile("" : "+m"(Value)); }
  void RaiseIfFlagged(const char* Cause) const;

  const char* Model_;
};

}  // namespace qadrix
