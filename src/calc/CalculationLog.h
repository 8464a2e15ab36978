// The calculation log "Qadrix.txt" in the working directory: a three-line
// header and one fixed-width line of 150 characters per saved calculation,
// each line ending with CR LF, bytes of ISO 8859-1.
#pragma once

#include <string>

#include "calc/Calculation.h"

namespace qadrix {

inline constexpr const char* CalculationLogName = "Qadrix.txt";

// The three header lines, 149 characters each, without line ends.
std::string CalculationLogHeaderLine(int LineNumber);

// The data line of a record: 150 characters, without the line end.
std::string CalculationLogLine(const TCalculation& Calculation, char DecimalSeparator);

// Creates the log with its header when no file of that name exists; leaves
// an existing file untouched. Throws TInOutError.
void EnsureCalculationLog();

// Appends the record's line to the existing log (never creates it) in one
// write, flushed to disk before it returns; a short write is cut back so the
// log never holds half a line. Throws TInOutError.
void AppendCalculation(const TCalculation& Calculation, char DecimalSeparator);

}  // namespace qadrix
