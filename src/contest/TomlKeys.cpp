/*
 * Checks and converts the values of a parsed TOML file, turning what goes wrong into a
 * TContestError that names the file. ReadTomlFile fetches the bytes, ParseTomlFile makes the
 * table, and ReadKeys hands each key to its reader, which can call back into Text, Whole, Second
 * and the like. These refuse a value through Refuse, which never returns, so the code after a
 * check may rely on it.
 */
#include "contest/TomlKeys.h"

#include <cstdio>
#include <optional>

#include "contest/ContestError.h"
#include "contest/QsoFields.h"
#include "files/FileErrors.h"
#include "logs/LogFiles.h"

namespace qadrix::contest {

namespace {

// The years of a period: those of a QSO's date (QsoFields.h).
constexpr int FirstYear = 2000;
constexpr int LastYear = 5000;

}  // namespace

void TTomlKeys::Refuse(const toml::source_region& Where, const std::string& What) const {
  throw TContestError(FileName_ + ": line " + std::to_string(Where.begin.line) + ": " + What);
}

void TTomlKeys::ReadKeys(const toml::table& Table, const std::string& Path,
                         const std::map<std::string, TKeyReader>& Readers) const {
  // Goes by the keys present, so a key left out calls no reader and its target keeps the value it
  // had. The first refusal ends the reading.
  for (const auto& [Key, Node] : Table) {
    const std::string Name = Path + std::string(Key.str());
    const auto Reader = Readers.find(std::string(Key.str()));
    if (Reader == Readers.end()) Refuse(Key.source(), "key '" + Name + "' is unknown");
    Reader->second(Node, Name);
  }
}

std::string TTomlKeys::Text(const toml::node& Node, const std::string& Key) const {
  if (!Node.is_string()) Refuse(Node.source(), "'" + Key + "' must be a text in quotes");
  return *Node.value<std::string>();
}

std::int64_t TTomlKeys::Whole(const toml::node& Node, const std::string& Key, std::int64_t Lowest,
                              std::int64_t Highest) const {
  // value() would also convert a float such as 3.0, so the type is tested first; a value of
  // another type ends in the same refusal as a number out of range.
  const std::optional<std::int64_t> Value = Node.is_integer() ? Node.value<std::int64_t>() : std::nullopt;
  if (!Value || *Value < Lowest || *Value > Highest)
    Refuse(Node.source(), "'" + Key + "' must be a whole number from " + std::to_string(Lowest) + " to " +
                              std::to_string(Highest));
  return *Value;
}

bool TTomlKeys::Boolean(const toml::node& Node, const std::string& Key) const {
  if (!Node.is_boolean()) Refuse(Node.source(), "'" + Key + "' must be true or false");
  return *Node.value<bool>();
}

std::vector<std::string> TTomlKeys::Patterns(const toml::node& Node, const std::string& Key) const {
  if (Node.is_string()) return {Text(Node, Key)};
  const toml::array* Array = Node.as_array();
  if (Array == nullptr || Array->empty()) Refuse(Node.source(), "'" + Key + "' must be a pattern or a list of patterns");
  return Texts(Node, Key);
}

std::vector<std::string> TTomlKeys::Texts(const toml::node& Node, const std::string& Key) const {
  const toml::array* Array = Node.as_array();
  if (Array == nullptr) Refuse(Node.source(), "'" + Key + "' must be a list of texts: [\"...\", ...]");
  std::vector<std::string> Result;
  // Text refuses an element at its own line, under the key of the list.
  for (const toml::node& Each : *Array) Result.push_back(Text(Each, Key));
  return Result;
}

std::int64_t TTomlKeys::Second(const toml::node& Node, const std::string& Key) const {
  const toml::date_time* Value = Node.is_date_time() ? &Node.as_date_time()->get() : nullptr;
  if (Value == nullptr)
    Refuse(Node.source(), "'" + Key + "' must be a date and time in UTC such as 2026-09-05T14:00:00Z" +
                              (Node.is_string() ? ", without quotes" : ""));
  // The year must be tested before the call of QsoMinute, whose result is used below without a
  // test.
  if (Value->date.year < FirstYear) Refuse(Node.source(), "'" + Key + "' lies before " + std::to_string(FirstYear));
  if (Value->date.year > LastYear) Refuse(Node.source(), "'" + Key + "' lies after " + std::to_string(LastYear));
  char Date[16];
  std::snprintf(Date, sizeof Date, "%04d%02d%02d", Value->date.year, Value->date.month, Value->date.day);
  const std::int64_t DayMinute = *QsoMinute(Date, "0000");  // a date of the calendar, within the years read
  // An offset is what local time is ahead of UTC, so it is taken off: 16:00+02:00 is 960 - 120 =
  // 840 minutes, 14:00 UTC. Without an offset the time counts as UTC. A fraction of a second is
  // dropped.
  const std::int64_t Second = (DayMinute + Value->time.hour * 60 + Value->time.minute -
                               (Value->offset ? Value->offset->minutes : 0)) * 60 + Value->time.second;
  // The offset can carry an early time back over the start: 2000-01-01T00:30:00+01:00 gives -1800.
  if (Second < 0) Refuse(Node.source(), "'" + Key + "' lies before " + std::to_string(FirstYear));
  return Second;
}

toml::table ParseTomlFile(std::string_view Bytes, const std::string& FileName) {
  try {
    return toml::parse(Bytes, FileName);
  } catch (const toml::parse_error& Error) {
    throw TContestError(FileName + ": line " + std::to_string(Error.source().begin.line) + ": " +
                        std::string(Error.description()));
  }
}

std::string ReadTomlFile(const std::string& FileName) {
  try {
    return ReadLogFile(FileName);
  } catch (const TInOutError& Error) {
    // This message goes on unchanged, while that of a TLogError gets the file name in front.
    throw TContestError(Error.what());
  } catch (const TLogError& Error) {
    throw TContestError(FileName + ": " + Error.what());
  }
}

}  // namespace qadrix::contest
