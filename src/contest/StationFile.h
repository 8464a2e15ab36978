// The station file of an EDI entry (TOML): who sent the log, from where,
// with what. Every key may be left out.
//
//   call = "S50AAA/P"
//   locator = "JN76TO"            # 6 characters: the square the points are measured from
//   section = "SINGLE"
//   exchange = ""
//   name = "Ana Novak"
//   club = "S59ABC"
//   address = ["Cesta 1", ""]     # up to 2 lines
//   postcode = "1000"
//   city = "Ljubljana"
//   country = "Slovenia"
//   email = "ana@example.org"
//   phone = "+386 1 000 000"
//   operators = ["S50AAA", "S51BBB"]
//   transmitter = "IC-9700"
//   receiver = "IC-9700"
//   power = "100"
//   antenna = "2 x 9 el. Yagi"
//   antenna_height = "12"
//   remarks = "Portable, generator."   # may hold several lines
//
// The format allows 7-bit ASCII alone and lines of at most 75 characters:
// a text with other bytes, control characters or more than
// LongestStationText characters (a remark line, an operator list of more
// than two header lines) is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix::contest {

// The most characters of one header value: a line of 75 less the longest
// keyword and its '=' ("RHBBS=").
inline constexpr std::size_t LongestStationText = 69;

struct TStation {
  std::optional<std::string> Call, Locator, Section, Exchange, Name, Club;
  std::optional<std::vector<std::string>> Address;  // up to 2 lines
  std::optional<std::string> Postcode, City, Country, Email, Phone;
  std::optional<std::vector<std::string>> Operators;
  std::optional<std::string> Transmitter, Receiver, Power, Antenna, AntennaHeight;
  std::vector<std::string> Remarks;  // its lines
};

// Why Text cannot stand in an EDI header: "it holds a byte outside 7-bit
// ASCII", "it holds a control character", "it has 70 characters, more than
// 69"; empty when it can.
std::string HeaderTextProblem(std::string_view Text);

// The operators as the lines of MOpe1 and MOpe2 ("S50AAA;S51BBB"), empty
// lines left out; none when they take more than two lines.
std::optional<std::vector<std::string>> OperatorLines(const std::vector<std::string>& Operators);

// Reads a station file. Throws TContestError naming the file (as FileName
// gives it), the line and the key of an unknown key or a wrong value, or
// why the file cannot be read.
TStation ReadStationFile(const std::string& FileName);

// The same from the file's bytes.
TStation StationOf(std::string_view Bytes, const std::string& FileName);

}  // namespace qadrix::contest
