/*
 * Reads a TOML station file into a TStation and checks its values against what an EDI header can
 * hold, so that a bad text is refused with its line. StationOf parses the bytes and gives the root
 * table to TStationReader, whose Read maps each key to a small reader. Most keys go through
 * HeaderText; locator, operators and remarks have rules of their own. HeaderTextProblem and
 * OperatorLines hold the limits and can also be called without a file. A key left out leaves its
 * field as TStation made it.
 */
#include "contest/StationFile.h"

#include <algorithm>

#include "calc/ContestSquare.h"
#include "calc/LocatorProblem.h"
#include "contest/TomlKeys.h"
#include "text/AsciiCase.h"

namespace qadrix::contest {

namespace {

constexpr std::size_t LongestAddress = 2;  // lines: RAdr1 and RAdr2
constexpr std::size_t OperatorHeaderLines = 2;  // MOpe1 and MOpe2

// Lines of Text split at LF (a CR before it dropped); a last line end makes
// no empty line.
std::vector<std::string> LinesOf(const std::string& Text) {
  // "a\n\nb\n" gives "a", "" and "b": an empty line between others stays, and an empty Text gives
  // no lines.
  std::vector<std::string> Lines;
  std::size_t Begin = 0;
  while (Begin < Text.size()) {
    const std::size_t End = std::min(Text.find('\n', Begin), Text.size());
    std::string Line = Text.substr(Begin, End - Begin);
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    Lines.push_back(std::move(Line));
    Begin = End + 1;
  }
  return Lines;
}

class TStationReader {
 public:
  explicit TStationReader(const std::string& FileName) : Keys_(FileName) {}

  TStation Read(const toml::table& Root) {
    // The readers below hold references to this local, so they must have run before Read returns,
    // as ReadKeys sees to.
    TStation Station;
    Keys_.ReadKeys(Root, "",
                   {{"call", Text(Station.Call)},
                    {"locator", [&](const toml::node& Node, const std::string& Key) { ReadLocator(Node, Key, Station); }},
                    {"section", Text(Station.Section)},
                    {"exchange", Text(Station.Exchange)},
                    {"name", Text(Station.Name)},
                    {"club", Text(Station.Club)},
                    {"address", TextList(Station.Address, LongestAddress)},
                    {"postcode", Text(Station.Postcode)},
                    {"city", Text(Station.City)},
                    {"country", Text(Station.Country)},
                    {"email", Text(Station.Email)},
                    {"phone", Text(Station.Phone)},
                    {"operators", [&](const toml::node& Node, const std::string& Key) { ReadOperators(Node, Key, Station); }},
                    {"transmitter", Text(Station.Transmitter)},
                    {"receiver", Text(Station.Receiver)},
                    {"power", Text(Station.Power)},
                    {"antenna", Text(Station.Antenna)},
                    {"antenna_height", Text(Station.AntennaHeight)},
                    {"remarks", [&](const toml::node& Node, const std::string& Key) { ReadRemarks(Node, Key, Station); }}});
    return Station;
  }

 private:
  // A header text: 7-bit ASCII on one line.
  std::string HeaderText(const toml::node& Node, const std::string& Key) const {
    std::string Value = Keys_.Text(Node, Key);
    const std::string Problem = HeaderTextProblem(Value);
    if (!Problem.empty()) Keys_.Refuse(Node.source(), "'" + Key + "' cannot stand in an EDI header: " + Problem);
    return Value;
  }

  TKeyReader Text(std::optional<std::string>& Value) const {
    return [this, &Value](const toml::node& Node, const std::string& Key) { Value = HeaderText(Node, Key); };
  }

  TKeyReader TextList(std::optional<std::vector<std::string>>& Values, std::size_t Most) const {
    return [this, &Values, Most](const toml::node& Node, const std::string& Key) {
      const toml::array* Array = Node.as_array();
      if (Array == nullptr || Array->size() > Most)
        Keys_.Refuse(Node.source(), "'" + Key + "' must be a list of up to " + std::to_string(Most) + " texts");
      // Sets the list even for [], so that an empty address differs from a key left out.
      Values.emplace();
      for (const toml::node& Each : *Array) Values->push_back(HeaderText(Each, Key));
    };
  }

  void ReadLocator(const toml::node& Node, const std::string& Key, TStation& Station) const {
    // Capitals first, so "jn76to" is taken and stored as JN76TO.
    const std::string Locator = AsciiCapitals(Keys_.Text(Node, Key));
    if (Locator.size() != ScoredLocatorLength || !LocatorProblem(Locator).empty())
      Keys_.Refuse(Node.source(), "'" + Key + "' must be a locator of 6 characters such as JN76TO, not \"" +
                                      HeaderTextShown(Locator) + "\"");
    Station.Locator = Locator;
  }

  void ReadOperators(const toml::node& Node, const std::string& Key, TStation& Station) const {
    std::vector<std::string> Operators;
    for (const std::string& Operator : Keys_.Texts(Node, Key)) {
      // A ';' inside a call would read as two operators once OperatorLines joins the calls with
      // it.
      if (!HeaderTextProblem(Operator).empty() || Operator.find(';') != std::string::npos)
        Keys_.Refuse(Node.source(), "'" + Key + "' must hold calls of 7-bit ASCII without ';'");
      Operators.push_back(Operator);
    }
    // The joined lines serve here as a test of length alone; the station keeps the calls one by
    // one.
    if (!OperatorLines(Operators))
      Keys_.Refuse(Node.source(), "'" + Key + "' does not fit the two header lines MOpe1 and MOpe2 (" +
                                      std::to_string(LongestStationText) + " characters each)");
    Station.Operators = std::move(Operators);
  }

  void ReadRemarks(const toml::node& Node, const std::string& Key, TStation& Station) const {
    // Split before the check, since HeaderTextProblem refuses a line break as a control character;
    // the limit of LongestStationText then counts for each line.
    for (std::string& Line : LinesOf(Keys_.Text(Node, Key))) {
      const std::string Problem = HeaderTextProblem(Line);
      if (!Problem.empty()) Keys_.Refuse(Node.source(), "a line of '" + Key + "' cannot stand in an EDI log: " + Problem);
      if (Line.starts_with("["))
        Keys_.Refuse(Node.source(), "a line of '" + Key + "' starts with '[', which would open a section of the log");
      Station.Remarks.push_back(std::move(Line));
    }
  }

  // A text shown in a refusal: its bytes outside printable ASCII as '?'.
  static std::string HeaderTextShown(std::string Text) {
    // Where char is signed, bytes above 127 are negative and fall under ' '; where it is unsigned
    // they lie above '~'. Both ways they become '?'.
    for (char& Byte : Text)
      if (Byte < ' ' || Byte > '~') Byte = '?';
    return Text.substr(0, LongestStationText);
  }

  // Refers to the FileName given to the constructor without copying it, so that string must
  // outlive the reader.
  TTomlKeys Keys_;
};

}  // namespace

std::string HeaderTextProblem(std::string_view Text) {
  for (const char Byte : Text) {
    // Tested first on the unsigned value: as a signed char such a byte is negative and would be
    // reported as a control character.
    if (static_cast<unsigned char>(Byte) > 127) return "it holds a byte outside 7-bit ASCII, which the format allows alone";
    if (Byte < ' ' || Byte == 127) return "it holds a control character";
  }
  if (Text.size() > LongestStationText)
    return "it has " + std::to_string(Text.size()) + " characters, more than " + std::to_string(LongestStationText);
  return {};
}

std::optional<std::vector<std::string>> OperatorLines(const std::vector<std::string>& Operators) {
  std::vector<std::string> Lines;
  for (const std::string& Operator : Operators) {
    if (Operator.empty()) continue;
    // The 1 is the ';' between calls. Ten calls of 6 characters make 10 * 6 + 9 = 69 and fill a
    // line, the eleventh would make 76 and opens the next, and a 21st finds no line left.
    if (Lines.empty() || Lines.back().size() + 1 + Operator.size() > LongestStationText) {
      if (Lines.size() == OperatorHeaderLines || Operator.size() > LongestStationText) return std::nullopt;
      Lines.push_back(Operator);
    } else {
      Lines.back() += ";" + Operator;
    }
  }
  return Lines;
}

TStation StationOf(std::string_view Bytes, const std::string& FileName) {
  return TStationReader(FileName).Read(ParseTomlFile(Bytes, FileName));
}

TStation ReadStationFile(const std::string& FileName) { return StationOf(ReadTomlFile(FileName), FileName); }

}  // namespace qadrix::contest
