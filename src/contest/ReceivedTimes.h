// When each log of a contest was received: a CSV file of two columns, a
// header row and a row a log (RFC 4180: a field with a comma in quotes),
//   File,Received
//   logs/s50aaa.edi,2026-09-09T12:00:00Z
// File the log's path as given, or its file name alone; Received a UTC
// date and time. A log received after the rules' deadline is a check log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix::contest {

struct TReceivedRow {
  std::string File;
  std::int64_t Second = 0;  // seconds since 2000-01-01 00:00:00 UTC
  long Line = 0;            // 1-based line of the row in its file
};

// A UTC date and time, 2026-09-09T12:00:00Z (a blank for the T, the
// seconds and the Z may be left out), as seconds since 2000; none for
// another text or a year outside 2000 to 5000.
std::optional<std::int64_t> UtcSecond(std::string_view Text);

// Reads the rows. Throws TContestError naming the file (as FileName gives
// it) and the line of a header that is not File,Received, a row without
// two fields, or a time that cannot be read, or why the file cannot be read.
std::vector<TReceivedRow> ReadReceivedTimes(const std::string& FileName);

// The same from the file's bytes.
std::vector<TReceivedRow> ReceivedTimesOf(std::string_view Bytes, const std::string& FileName);

}  // namespace qadrix::contest
