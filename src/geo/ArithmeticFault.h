// The error that ends a calculation when an earth model's arithmetic faults:
// an invalid operation (such as the square root of a negative number), a
// division by zero or an overflow. The models never hand NaN or infinity to
// their callers; they raise this instead.
#pragma once

#include <stdexcept>
#include <string>

namespace qadrix {

class TArithmeticFault : public std::runtime_error {
 public:
  // Model: the earth model, e.g. "International 1924 distance".
  // Fault: e.g. "floating-point division by zero".
  // Cause: an explanation for the user, or empty.
  // The message reads "Model: Fault" or "Model: Fault (Cause)".
  TArithmeticFault(const std::string& Model, const std::string& Fault, const std::string& Cause = {});

  const std::string& Model() const { return Model_; }
  const std::string& Fault() const { return Fault_; }
  const std::string& Cause() const { return Cause_; }

 private:
  std::string Model_;
  std::string Fault_;
  std::string Cause_;
};

}  // namespace qadrix
