// The errors of the file routines, which the window reports in a message box.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qadrix {

// A failed file operation, with the operating system's error code.
// Message: Cannot append to "Qadrix.txt": Permission denied (error 13)
class TInOutError : public std::runtime_error {
 public:
  // Operation completes "Cannot ...": "append to", "create", "read", ...
  TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode);
  // The same with a cause in words where the system's text for ErrorCode
  // would mislead, such as a named pipe where a file must be.
  // Message: Cannot read "Qadrix.ini": Is a named pipe (FIFO), not a regular file
  TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode, const std::string& Cause);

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

 protected:
  TConversionError(const std::string& Text, const std::string& Message);

 private:
  std::string Text_;
};

// A line too long to hold any value of its file: a damaged line, which stops
// the reading as a text that is no integer does. Text() is the start of the
// line, its first Limit + 1 bytes.
// Message: Line 3 of "Qadrix.ini" is longer than 4096 bytes
class TOverlongLineError : public TConversionError {
 public:
  TOverlongLineError(const std::string& FileName, int LineNumber, std::size_t Limit, const std::string& Text);

  int LineNumber() const { return LineNumber_; }

 private:
  int LineNumber_;
};

}  // namespace qadrix
