// Locators and dates given on the command line.
#pragma once

#include <string>

#include "sun/SunTimes.h"

namespace qadrix::cli {

// A locator of a pair, read as capitals as the locators of logs are
// ("jo65fr" is JO65FR). Throws TValueError: "What is not a valid locator: ...".
std::string LocatorArgument(const std::string& Given, const std::string& What);

// The locator of a square (2 to 10 characters), blanks around it removed, in
// capitals; throws TValueError.
std::string SquareLocatorArgument(const std::string& Given);

// YYYY-MM-DD, a date of the calendar in the years of the sun times; throws
// TValueError.
sun::TCalendarDate SunDateArgument(const std::string& Given);

}  // namespace qadrix::cli
