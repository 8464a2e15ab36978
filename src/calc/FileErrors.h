// The errors of the file routines, which the window reports in a message box.
#pragma once

#include <stdexcept>
#include <string>

namespace qadrix {

// A failed file operation, with the operating system's error code.
// Message: Cannot append to "Qadrix.txt": Permission denied (error 13)
class TInOutError : public std::runtime_error {
 public:
  // Operation completes "Cannot ...": "append to", "create", "read", ...
  TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode);

  const std::string& Operation() const { return Operation_; }
  const std::string& FileName() const { return FileName_; }
  int ErrorCode() const { return ErrorCode_; }

 private:
  std::string Operation_;
  std::string FileName_;
  int ErrorCode_;
};

// A text that must be an integer and is not.
// Message: '1.5' is not a valid integer value
class TConversionError : public std::runtime_error {
 public:
  explicit TConversionError(const std::string& Text);

  const std::string& Text() const { return Text_; }

 private:
  std::string Text_;
};

}  // namespace qadrix
