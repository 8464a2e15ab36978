// The argument of --decimal-separator. The separator goes into the full
// distances and into the fixed-width log line, which a program reads back, so
// only a character that cannot be taken for part of a number, a field border
// or a line end is accepted.
#pragma once

#include <string>
#include <string_view>

namespace qadrix::cli {

// Why Argument (UTF-8, as given) cannot be the decimal separator, in words,
// e.g. "'5' is a digit"; empty when it can.
std::string DecimalSeparatorProblem(std::string_view Argument);

// The separator as an ISO 8859-1 byte; throws TValueError with the problem
// and what is allowed.
char DecimalSeparatorOption(std::string_view Argument);

}  // namespace qadrix::cli
