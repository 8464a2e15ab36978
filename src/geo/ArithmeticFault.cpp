/*
 * Composes the what() text of an arithmetic fault and keeps its three parts for separate reading.
 */
#include "geo/ArithmeticFault.h"

namespace qadrix {
namespace {

std::string FaultMessage(const std::string& Model, const std::string& Fault, const std::string& Cause) {
  std::string Message = Model + ": " + Fault;
  if (!Cause.empty()) Message += " (" + Cause + ")";
  return Message;
}

}  // namespace

// The base is built before the members, so the message takes the parameters.
TArithmeticFault::TArithmeticFault(const std::string& Model, const std::string& Fault, const std::string& Cause)
    : std::runtime_error(FaultMessage(Model, Fault, Cause)), Model_(Model), Fault_(Fault), Cause_(Cause) {}

}  // namespace qadrix
