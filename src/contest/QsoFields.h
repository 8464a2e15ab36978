// The fields of a QSO record that the cross-check compares: its time and
// its serial numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qadrix::contest {

// Minutes since 2000-01-01 00:00 UTC of a record's date (YYMMDD, or
// YYYYMMDD as some loggers write it) and time (HHMM), blanks around each
// field ignored. YY is 20YY. None when either is not a date or time of
// the calendar (month 1 to 12, the month's days, 0000 to 2359).
std::optional<std::int32_t> QsoMinute(std::string_view Date, std::string_view Time);

// A minute since 2000 (QsoMinute) as "2026-09-05 14:00".
std::string MinuteText(std::int32_t Minute);

// Seconds since 2000 (TContestPeriod) as "2026-09-10 08:00", or with its
// seconds "2026-09-10 08:00:30" when they are not 0.
std::string SecondText(std::int64_t Second);

// The number that a serial's leading digits make ("007" 7, "012/" 12),
// blanks around it ignored; none without a leading digit, or beyond 9
// significant digits, which no contest reaches.
std::optional<std::int32_t> SerialNumber(std::string_view Serial);

}  // namespace qadrix::contest
