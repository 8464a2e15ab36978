#include "calc/FileErrors.h"

#include <cstring>

namespace qadrix {

namespace {

std::string InOutMessage(const std::string& Operation, const std::string& FileName, int ErrorCode) {
  return "Cannot " + Operation + " \"" + FileName + "\": " + std::strerror(ErrorCode) + " (error " +
         std::to_string(ErrorCode) + ")";
}

}  // namespace

TInOutError::TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode)
    : std::runtime_error(InOutMessage(Operation, FileName, ErrorCode)),
      Operation_(Operation),
      FileName_(FileName),
      ErrorCode_(ErrorCode) {}

TConversionError::TConversionError(const std::string& Text)
    : std::runtime_error("'" + Text + "' is not a valid integer value"), Text_(Text) {}

}  // namespace qadrix
