#include "contest/QsoFields.h"

#include <algorithm>
#include <cstdio>

#include "text/Blanks.h"
#include "text/AsciiDigits.h"

namespace qadrix::contest {

namespace {

int Digits(std::string_view Text) {
  int Value = 0;
  for (const char C : Text) Value = Value * 10 + (C - '0');
  return Value;
}

bool IsLeapYear(int Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

int DaysInMonth(int Year, int Month) {
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

// Leap years from year 1 to Year.
int LeapYearsTo(int Year) { return Year / 4 - Year / 100 + Year / 400; }

// Days from 2000-01-01 to the date (civil calendar, years from 2000).
std::int32_t DaysSince2000(int Year, int Month, int Day) {
  std::int32_t Days = 365 * (Year - 2000) + LeapYearsTo(Year - 1) - LeapYearsTo(1999);
  for (int Each = 1; Each < Month; ++Each) Days += DaysInMonth(Year, Each);
  return Days + Day - 1;
}

}  // namespace

std::string SecondText(std::int64_t Second) {
  std::int64_t Days = Second / 86400;
  const std::int64_t OfDay = Second % 86400;
  int Year = 2000, Month = 1;
  for (int Length = IsLeapYear(Year) ? 366 : 365; Days >= Length; Length = IsLeapYear(Year) ? 366 : 365) {
    Days -= Length;
    ++Year;
  }
  for (; Days >= DaysInMonth(Year, Month); ++Month) Days -= DaysInMonth(Year, Month);
  char Text[64];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d %02d:%02d", Year, Month, static_cast<int>(Days) + 1,
                static_cast<int>(OfDay / 3600), static_cast<int>(OfDay / 60 % 60));
  std::string Shown = Text;
  if (OfDay % 60 != 0) {
    std::snprintf(Text, sizeof Text, ":%02d", static_cast<int>(OfDay % 60));
    Shown += Text;
  }
  return Shown;
}

std::string MinuteText(std::int32_t Minute) { return SecondText(std::int64_t{Minute} * 60); }

std::optional<std::int32_t> QsoMinute(std::string_view Date, std::string_view Time) {
  Date = WithoutBlanksAround(Date);
  Time = WithoutBlanksAround(Time);
  if ((Date.size() != 6 && Date.size() != 8) || Time.size() != 4 || !AllAsciiDigits(Date) || !AllAsciiDigits(Time))
    return std::nullopt;
  const int Year = Date.size() == 6 ? 2000 + Digits(Date.substr(0, 2)) : Digits(Date.substr(0, 4));
  const std::string_view MonthDay = Date.substr(Date.size() - 4);
  const int Month = Digits(MonthDay.substr(0, 2));
  const int Day = Digits(MonthDay.substr(2));
  const int Hour = Digits(Time.substr(0, 2));
  const int Minute = Digits(Time.substr(2));
  // Years before 2000 and after 5000 are no contest's.
  if (Year < 2000 || Year > 5000 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month) ||
      Hour > 23 || Minute > 59)
    return std::nullopt;
  return (DaysSince2000(Year, Month, Day) * 24 + Hour) * 60 + Minute;
}

std::optional<std::int32_t> SerialNumber(std::string_view Serial) {
  Serial = WithoutBlanksAround(Serial);
  std::size_t Count = 0;
  while (Count < Serial.size() && IsAsciiDigit(Serial[Count])) ++Count;
  if (Count == 0) return std::nullopt;
  std::string_view Number = Serial.substr(0, Count);
  Number.remove_prefix(std::min(Number.find_first_not_of('0'), Number.size()));
  if (Number.size() > 9) return std::nullopt;
  return Digits(Number);
}

}  // namespace qadrix::contest
