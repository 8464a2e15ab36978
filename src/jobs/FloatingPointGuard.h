// The floating-point environment in which the engine computes, set up for
// the length of one call from outside (C, Python) and handed back after:
// every face that calls a job from a caller's thread sets it up.
#pragma once

#include <cfenv>
#include <cstdint>

namespace qadrix::jobs {

// Saves the caller's environment (flags, rounding, enabled traps, x87
// precision, flush-to-zero) and sets the default one: the earth models
// detect their faults through the flags and compute in 80 bits rounded to
// nearest, so a caller's traps or reduced precision would crash them or
// change their digits. The destructor restores the caller's environment,
// its flags included.
//
// Most callers already compute in the default environment, with no x87
// flag raised but inexact. For them the guard only reads the control words
// and flags, clears the SSE flags for the call and puts the caller's MXCSR
// back after, and clears the x87 flags that the call raised, raising
// inexact again where the caller had it: fegetenv and fesetenv store and
// load the whole x87 environment, which costs a sixth of a call of the
// sphere alone.
class TFloatingPointGuard {
 public:
  TFloatingPointGuard() {
    if (InDefaultEnvironment()) {
      SetMxcsr(DefaultMxcsr);
      return;
    }
    Fast_ = false;
    std::fegetenv(&Caller_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~TFloatingPointGuard() {
    if (!Fast_) {
      std::fesetenv(&Caller_);
      return;
    }
    asm volatile("fnclex" ::: "memory");
    if (CallerX87Flags_ != 0) RaiseX87Inexact();
    SetMxcsr(CallerMxcsr_);
  }
  TFloatingPointGuard(const TFloatingPointGuard&) = delete;
  TFloatingPointGuard& operator=(const TFloatingPointGuard&) = delete;

 private:
  // The x87 control word and MXCSR of FE_DFL_ENV: every trap masked, round
  // to nearest, 64-bit mantissa; no flush-to-zero, no denormals-are-zero.
  static constexpr std::uint16_t DefaultX87Control = 0x037F;
  static constexpr std::uint32_t DefaultMxcsr = 0x1F80;
  // The six flag bits of the x87 status word and of MXCSR, and inexact.
  static constexpr std::uint32_t FlagBits = 0x3F;
  static constexpr std::uint16_t InexactBit = 0x20;

  bool InDefaultEnvironment() {
    std::uint16_t Control, Status;
    asm volatile("fnstcw %0" : "=m"(Control));
    asm volatile("fnstsw %0" : "=m"(Status));
    asm volatile("stmxcsr %0" : "=m"(CallerMxcsr_));
    CallerX87Flags_ = Status & FlagBits;
    return Control == DefaultX87Control && (CallerX87Flags_ & ~InexactBit) == 0 &&
           (CallerMxcsr_ & ~FlagBits) == DefaultMxcsr;
  }
  static void SetMxcsr(std::uint32_t Mxcsr) { asm volatile("ldmxcsr %0" : : "m"(Mxcsr) : "memory"); }
  // One third is inexact in any precision: the division raises the flag.
  static void RaiseX87Inexact() {
    volatile long double One = 1, Three = 3;
    volatile long double Third = One / Three;
    (void)Third;
  }

  bool Fast_ = true;
  std::uint16_t CallerX87Flags_ = 0;
  std::uint32_t CallerMxcsr_ = 0;
  std::fenv_t Caller_;
};

}  // namespace qadrix::jobs
