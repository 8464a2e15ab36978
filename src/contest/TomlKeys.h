// The keys of a TOML file read one table at a time, each by the reader of
// its name: an unknown key or a wrong value is refused naming the file, the
// line and the key ("rules.toml: line 4: key 'tolerence' is unknown").
#pragma once

#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix::contest {

// Reads a key's value: the node and the key's full name ("band.mhz").
using TKeyReader = std::function<void(const toml::node&, const std::string&)>;

class TTomlKeys {
 public:
  explicit TTomlKeys(const std::string& FileName) : FileName_(FileName) {}

  // Throws TContestError: "FILE: line N: What".
  [[noreturn]] void Refuse(const toml::source_region& Where, const std::string& What) const;

  // Hands each key of Table to the reader of its name (Path, "band.", goes
  // before the name in messages); an unknown key is refused.
  void ReadKeys(const toml::table& Table, const std::string& Path, const std::map<std::string, TKeyReader>& Readers) const;

  std::string Text(const toml::node& Node, const std::string& Key) const;
  std::int64_t Whole(const toml::node& Node, const std::string& Key, std::int64_t Lowest, std::int64_t Highest) const;
  bool Boolean(const toml::node& Node, const std::string& Key) const;
  // A text, or a non-empty array of texts.
  std::vector<std::string> Patterns(const toml::node& Node, const std::string& Key) const;
  // An array of texts, empty or not.
  std::vector<std::string> Texts(const toml::node& Node, const std::string& Key) const;
  // A date and time in UTC (2026-09-05T14:00:00Z; an offset is applied) as
  // seconds since 2000-01-01 00:00 UTC, within the years of a QSO's date
  // (QsoFields.h).
  std::int64_t Second(const toml::node& Node, const std::string& Key) const;

  // Refuses the value of Table's Key when an earlier table gave it: Seen
  // holds each value met with its line.
  template <typename TValue>
  void RefuseTwice(const toml::table& Table, const std::string& Key, const TValue& Value, const std::string& Shown,
                   std::map<TValue, std::size_t>& Seen) const {
    const toml::node* Node = Table.get(Key.substr(Key.find('.') + 1));
    const std::size_t Line = Node ? Node->source().begin.line : Table.source().begin.line;
    const auto [Earlier, New] = Seen.try_emplace(Value, Line);
    if (!New)
      Refuse(Node ? Node->source() : Table.source(),
             "'" + Key + "' " + Shown + " is named twice, first on line " + std::to_string(Earlier->second));
  }

  // Hands each table of an array of tables ([[Key]]) to Read.
  template <typename TEach>
  void EachTable(const toml::node& Node, const std::string& Key, TEach Read) const {
    const toml::array* Array = Node.as_array();
    if (Array == nullptr || !Array->is_array_of_tables())
      Refuse(Node.source(), "'" + Key + "' must be tables: [[" + Key + "]]");
    for (const toml::node& Each : *Array) Read(*Each.as_table());
  }

 private:
  const std::string& FileName_;
};

// The root table of a TOML file's Bytes; a syntax error is refused as
// TTomlKeys::Refuse does.
toml::table ParseTomlFile(std::string_view Bytes, const std::string& FileName);

// The bytes of a TOML file FileName; TContestError when it cannot be read.
std::string ReadTomlFile(const std::string& FileName);

}  // namespace qadrix::contest
