// The floating-point environment in which the engine computes, set up for
// the length of one call from outside (C, Python) and handed back after.
// The faces that are called from other programs' code set it around each
// job.
#pragma once

#include <cfenv>

namespace qadrix::jobs {

// Saves the caller's environment (flags, rounding, enabled traps, x87
// precision, flush-to-zero) and sets the default one: the earth models
// detect their faults through the flags and compute in 80 bits rounded to
// nearest, so a caller's traps or reduced precision would crash them or
// change their digits. The destructor restores the caller's environment,
// its flags included.
class TFloatingPointGuard {
 public:
  TFloatingPointGuard() {
    std::fegetenv(&Caller_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~TFloatingPointGuard() { std::fesetenv(&Caller_); }
  TFloatingPointGuard(const TFloatingPointGuard&) = delete;
  TFloatingPointGuard& operator=(const TFloatingPointGuard&) = delete;

 private:
  std::fenv_t Caller_;
};

}  // namespace qadrix::jobs
