/*
 * Builds the message of a file or conversion error when the error is constructed and keeps the
 * parts beside it for handlers. Shorter constructors delegate to a longer one that takes the
 * finished cause or message, so the text and the stored values come from the same arguments.
 */
#include "files/FileErrors.h"

#include <cstring>

namespace qadrix {

namespace {

std::string InOutMessage(const std::string& Operation, const std::string& FileName, const std::string& Cause) {
  return "Cannot " + Operation + " \"" + FileName + "\": " + Cause;
}

// The text is copied into a string at once, since a later strerror call may reuse the buffer.
std::string SystemCause(int ErrorCode) {
  return std::string(std::strerror(ErrorCode)) + " (error " + std::to_string(ErrorCode) + ")";
}

}  // namespace

TInOutError::TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode)
    : TInOutError(Operation, FileName, ErrorCode, SystemCause(ErrorCode)) {}

TInOutError::TInOutError(const std::string& Operation, const std::string& FileName, int ErrorCode,
                         const std::string& Cause)
    : std::runtime_error(InOutMessage(Operation, FileName, Cause)),
      Operation_(Operation),
      FileName_(FileName),
      ErrorCode_(ErrorCode) {}

TConversionError::TConversionError(const std::string& Text)
    : TConversionError(Text, "'" + Text + "' is not a valid integer value") {}

TConversionError::TConversionError(const std::string& Text, const std::string& Message)
    : std::runtime_error(Message), Text_(Text) {}

// Goes through the protected constructor to replace the usual "is not a valid integer value",
// while handlers of TConversionError still catch it.
TOverlongLineError::TOverlongLineError(const std::string& FileName, int LineNumber, std::size_t Limit,
                                       const std::string& Text)
    : TConversionError(Text, "Line " + std::to_string(LineNumber) + " of \"" + FileName + "\" is longer than " +
                                 std::to_string(Limit) + " bytes"),
      LineNumber_(LineNumber) {}

}  // namespace qadrix
