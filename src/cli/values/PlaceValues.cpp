/*
 * Turns locators and dates from the command line into checked values, or throws TValueError with
 * the reason. Locators are put in capitals before they are checked, so the check and the caller
 * see the same text.
 */
#include "cli/values/PlaceValues.h"

#include "calc/CalculationRun.h"
#include "calc/LocatorProblem.h"
#include "cli/values/ValueError.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"

namespace qadrix::cli {

std::string LocatorArgument(const std::string& Given, const std::string& What) {
  const std::string Text = AsciiCapitals(Given);
  const std::string Problem = LocatorProblem(Text);
  if (!Problem.empty()) throw TValueError(What + " is not a valid locator: " + Problem);
  return Text;
}

std::string SquareLocatorArgument(const std::string& Given) {
  // Trimmed first, so the message below quotes the locator without the blanks around it.
  const std::string Locator = AsciiCapitals(TrimLocatorText(Given));
  const std::string Problem = SquareLocatorProblem(Locator);
  if (!Problem.empty()) throw TValueError("locator '" + Locator + "' is invalid: " + Problem);
  return Locator;
}

sun::TCalendarDate SunDateArgument(const std::string& Given) {
  sun::TCalendarDate Date;
  bool Shaped = Given.size() == 10 && Given[4] == '-' && Given[7] == '-';
  // Once Shaped is false the && no longer reads Given[Digit], so a text shorter than 10 characters
  // is not indexed out of range.
  for (const std::size_t Digit : {0, 1, 2, 3, 5, 6, 8, 9})
    Shaped = Shaped && IsAsciiDigit(Given[Digit]);
  // std::stoi gets digits only and reads them as decimal: 2026-06-21 gives 2026, 6 and 21.
  if (Shaped) {
    Date.Year = std::stoi(Given.substr(0, 4));
    Date.Month = std::stoi(Given.substr(5, 2));
    Date.Day = std::stoi(Given.substr(8, 2));
  }
  if (!Shaped || !sun::IsCalendarDate(Date))
    throw TValueError("option '--date' takes a date of the calendar as YYYY-MM-DD, such as 2026-06-21");
  if (!sun::IsSunTimesDate(Date))
    throw TValueError("option '--date': " + Given + " lies outside the years " + std::to_string(sun::FirstYear) +
                      " to " + std::to_string(sun::LastYear) + ", where the sun times hold to the minute");
  return Date;
}

}  // namespace qadrix::cli
