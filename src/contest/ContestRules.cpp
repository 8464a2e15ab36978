#include "contest/ContestRules.h"

#include <toml++/toml.h>

#include <algorithm>
#include <functional>
#include <map>

#include "calc/ContestSquare.h"
#include "contest/ContestBand.h"
#include "contest/ContestError.h"
#include "contest/GlobPattern.h"
#include "contest/QsoFields.h"
#include "files/FileErrors.h"
#include "logs/LogFiles.h"

namespace qadrix::contest {

bool TContestRules::InPeriod(std::int32_t Minute) const {
  return Periods.empty() || std::any_of(Periods.begin(), Periods.end(), [Minute](const TContestPeriod& Period) {
           const std::int64_t Second = std::int64_t{Minute} * 60;
           return Second >= Period.StartSecond && Second < Period.EndSecond;
         });
}

bool TContestRules::EligibleCall(std::string_view BaseCall) const {
  return CallPatterns.empty() || std::any_of(CallPatterns.begin(), CallPatterns.end(), [BaseCall](const std::string& Pattern) {
           return GlobMatches(Pattern, BaseCall);
         });
}

std::optional<std::int64_t> TContestRules::BandMultiplier(int Mhz) const {
  if (Bands.empty()) return 1;
  for (const TContestBand& Band : Bands)
    if (Band.Mhz == Mhz) return Band.Multiplier;
  return std::nullopt;
}

const TContestSection* TContestRules::SectionOf(std::string_view PSect) const {
  for (const TContestSection& Section : Sections)
    for (const std::string& Pattern : Section.PSectPatterns)
      if (GlobMatches(Pattern, PSect)) return &Section;
  return nullptr;
}

bool TContestRules::CheckLogSection(std::string_view PSect) const {
  return std::any_of(CheckLogPatterns.begin(), CheckLogPatterns.end(),
                     [PSect](const std::string& Pattern) { return GlobMatches(Pattern, PSect); });
}

std::int64_t TContestRules::QsoScore(TContestVerdict Verdict, std::optional<std::int64_t> DistanceKm, bool Claimed,
                                     std::int64_t Multiplier) const {
  if (!DistanceKm) return 0;
  const std::int64_t Points = QsoPointsOfKm(*DistanceKm, Multiplier);
  if (KeepsPoints(Verdict)) return Points;
  return Claimed ? -Penalty[static_cast<std::size_t>(Verdict)] * Points : 0;
}

namespace {

// A segment of at most two days: the longest contests last one.
constexpr std::int64_t LargestSegmentHours = 48;
constexpr std::int64_t LargestPenalty = 100;
// Far above the logs of any contest on one band.
constexpr std::int64_t LargestConsensus = 100000;

// The years of a period: those of a QSO's date (QsoFields.h).
constexpr int FirstYear = 2000;
constexpr int LastYear = 5000;

// Reads the keys of one table of the file, refusing what it does not know.
class TRulesReader {
 public:
  explicit TRulesReader(const std::string& FileName) : FileName_(FileName) {}

  [[noreturn]] void Refuse(const toml::source_region& Where, const std::string& What) const {
    throw TContestError(FileName_ + ": line " + std::to_string(Where.begin.line) + ": " + What);
  }

  // Hands each key of Table to the reader of its name; an unknown key is refused.
  void ReadKeys(const toml::table& Table, const std::string& Path,
                const std::map<std::string, std::function<void(const toml::node&, const std::string&)>>& Readers) const {
    for (const auto& [Key, Node] : Table) {
      const std::string Name = Path + std::string(Key.str());
      const auto Reader = Readers.find(std::string(Key.str()));
      if (Reader == Readers.end()) Refuse(Key.source(), "key '" + Name + "' is unknown");
      Reader->second(Node, Name);
    }
  }

  std::string Text(const toml::node& Node, const std::string& Key) const {
    if (!Node.is_string()) Refuse(Node.source(), "'" + Key + "' must be a text in quotes");
    return *Node.value<std::string>();
  }

  std::int64_t Whole(const toml::node& Node, const std::string& Key, std::int64_t Lowest, std::int64_t Highest) const {
    const std::optional<std::int64_t> Value = Node.is_integer() ? Node.value<std::int64_t>() : std::nullopt;
    if (!Value || *Value < Lowest || *Value > Highest)
      Refuse(Node.source(), "'" + Key + "' must be a whole number from " + std::to_string(Lowest) + " to " +
                                std::to_string(Highest));
    return *Value;
  }

  bool Boolean(const toml::node& Node, const std::string& Key) const {
    if (!Node.is_boolean()) Refuse(Node.source(), "'" + Key + "' must be true or false");
    return *Node.value<bool>();
  }

  // A text, or an array of texts.
  std::vector<std::string> Patterns(const toml::node& Node, const std::string& Key) const {
    if (Node.is_string()) return {Text(Node, Key)};
    const toml::array* Array = Node.as_array();
    if (Array == nullptr || Array->empty()) Refuse(Node.source(), "'" + Key + "' must be a pattern or a list of patterns");
    std::vector<std::string> Result;
    for (const toml::node& Each : *Array) Result.push_back(Text(Each, Key));
    return Result;
  }

  // A date and time in UTC: 2026-09-05T14:00:00Z (an offset is applied) or
  // without offset, as seconds since 2000 (TContestPeriod).
  std::int64_t Second(const toml::node& Node, const std::string& Key) const {
    const toml::date_time* Value = Node.is_date_time() ? &Node.as_date_time()->get() : nullptr;
    if (Value == nullptr)
      Refuse(Node.source(), "'" + Key + "' must be a date and time in UTC such as 2026-09-05T14:00:00Z" +
                                (Node.is_string() ? ", without quotes" : ""));
    if (Value->date.year < FirstYear) Refuse(Node.source(), "'" + Key + "' lies before " + std::to_string(FirstYear));
    if (Value->date.year > LastYear) Refuse(Node.source(), "'" + Key + "' lies after " + std::to_string(LastYear));
    char Date[16];
    std::snprintf(Date, sizeof Date, "%04d%02d%02d", Value->date.year, Value->date.month, Value->date.day);
    const std::int64_t DayMinute = *QsoMinute(Date, "0000");  // a date of the calendar, within the years read
    const std::int64_t Second = (DayMinute + Value->time.hour * 60 + Value->time.minute -
                                 (Value->offset ? Value->offset->minutes : 0)) * 60 + Value->time.second;
    if (Second < 0) Refuse(Node.source(), "'" + Key + "' lies before " + std::to_string(FirstYear));
    return Second;
  }

  // Refuses the value of Table's Key when an earlier table gave it (Seen).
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

TContestPeriod PeriodOf(const TRulesReader& Reader, const toml::table& Table) {
  TContestPeriod Period;
  bool HasStart = false, HasEnd = false;
  Reader.ReadKeys(Table, "period.",
                  {{"start", [&](const toml::node& Node, const std::string& Key) {
                      Period.StartSecond = Reader.Second(Node, Key);
                      HasStart = true;
                    }},
                   {"end", [&](const toml::node& Node, const std::string& Key) {
                      Period.EndSecond = Reader.Second(Node, Key);
                      HasEnd = true;
                    }}});
  if (!HasStart || !HasEnd) Reader.Refuse(Table.source(), "a [[period]] needs both 'start' and 'end'");
  if (Period.EndSecond <= Period.StartSecond) Reader.Refuse(Table.source(), "a [[period]] must end after its start");
  return Period;
}

TContestBand BandOf(const TRulesReader& Reader, const toml::table& Table) {
  TContestBand Band;
  Reader.ReadKeys(Table, "band.",
                  {{"mhz", [&](const toml::node& Node, const std::string& Key) {
                      const std::optional<int> Mhz =
                          Node.is_integer() ? BandOfPBand(std::to_string(*Node.value<std::int64_t>())) : std::nullopt;
                      if (!Mhz || *Mhz != *Node.value<std::int64_t>())
                        Reader.Refuse(Node.source(), "'" + Key + "' must be a band's name in MHz: 50, 70, 144, 432, 1296, ...");
                      Band.Mhz = *Mhz;
                    }},
                   {"multiplier", [&](const toml::node& Node, const std::string& Key) {
                      Band.Multiplier = Reader.Whole(Node, Key, 1, LargestBandMultiplier);
                    }}});
  if (Band.Mhz == 0) Reader.Refuse(Table.source(), "a [[band]] needs 'mhz'");
  return Band;
}

TContestSection SectionOf(const TRulesReader& Reader, const toml::table& Table) {
  TContestSection Section;
  Reader.ReadKeys(Table, "section.",
                  {{"name", [&](const toml::node& Node, const std::string& Key) { Section.Name = Reader.Text(Node, Key); }},
                   {"psect", [&](const toml::node& Node, const std::string& Key) {
                      Section.PSectPatterns = Reader.Patterns(Node, Key);
                    }},
                   {"hours", [&](const toml::node& Node, const std::string& Key) {
                      Section.Hours = static_cast<int>(Reader.Whole(Node, Key, 1, LargestSegmentHours));
                    }},
                   {"periods", [&](const toml::node& Node, const std::string& Key) {
                      Section.SegmentPeriods = static_cast<int>(Reader.Whole(Node, Key, 1, 2));
                    }},
                   {"pause", [&](const toml::node& Node, const std::string& Key) {
                      Section.PauseMinutes = static_cast<int>(Reader.Whole(Node, Key, 1, LargestSegmentHours * 60));
                    }}});
  if (Section.Name.empty() || Section.PSectPatterns.empty())
    Reader.Refuse(Table.source(), "a [[section]] needs 'name' and 'psect'");
  if (Section.Hours == 0 && (Table.contains("periods") || Table.contains("pause")))
    Reader.Refuse(Table.source(), "a [[section]] with 'periods' or 'pause' needs 'hours'");
  return Section;
}

// [penalty]: each key a verdict's word, each value its factor.
void ReadPenalties(const TRulesReader& Reader, const toml::node& Node, TContestRules& Rules) {
  const toml::table* Table = Node.as_table();
  if (Table == nullptr) Reader.Refuse(Node.source(), "'penalty' must be a table: [penalty]");
  for (const auto& [Key, Value] : *Table) {
    const std::string Word(Key.str());
    std::size_t Verdict = 0;
    while (Verdict < VerdictCount && Word != VerdictWord(static_cast<TContestVerdict>(Verdict))) ++Verdict;
    if (Verdict == VerdictCount) Reader.Refuse(Key.source(), "key 'penalty." + Word + "' is no verdict");
    if (KeepsPoints(static_cast<TContestVerdict>(Verdict)))
      Reader.Refuse(Key.source(), "'penalty." + Word + "': a QSO that keeps its points takes no penalty");
    Rules.Penalty[Verdict] = static_cast<int>(Reader.Whole(Value, "penalty." + Word, 0, LargestPenalty));
  }
}

}  // namespace

TContestRules ContestRulesOf(std::string_view Bytes, const std::string& FileName) {
  toml::table Root;
  try {
    Root = toml::parse(Bytes, FileName);
  } catch (const toml::parse_error& Error) {
    throw TContestError(FileName + ": line " + std::to_string(Error.source().begin.line) + ": " +
                        std::string(Error.description()));
  }
  const TRulesReader Reader(FileName);
  TContestRules Rules;
  std::map<int, std::size_t> BandLines;             // the line of each band's mhz
  std::map<std::string, std::size_t> SectionLines;  // the line of each section's name
  Reader.ReadKeys(
      Root, "",
      {{"name", [&](const toml::node& Node, const std::string& Key) { Rules.Name = Reader.Text(Node, Key); }},
       {"tolerance", [&](const toml::node& Node, const std::string& Key) {
          Rules.ToleranceMinutes = static_cast<int>(Reader.Whole(Node, Key, 0, LargestToleranceMinutes));
        }},
       {"uniques", [&](const toml::node& Node, const std::string& Key) {
          const std::string Value = Node.is_string() ? *Node.value<std::string>() : std::string();
          if (Value != "accept" && Value != "remove") Reader.Refuse(Node.source(), "'" + Key + "' must be \"accept\" or \"remove\"");
          Rules.RemoveUniques = Value == "remove";
        }},
       {"rst", [&](const toml::node& Node, const std::string& Key) { Rules.CompareReports = Reader.Boolean(Node, Key); }},
       {"calls", [&](const toml::node& Node, const std::string& Key) { Rules.CallPatterns = Reader.Patterns(Node, Key); }},
       {"consensus", [&](const toml::node& Node, const std::string& Key) {
          Rules.Consensus = static_cast<int>(Reader.Whole(Node, Key, 0, LargestConsensus));
        }},
       {"checklog", [&](const toml::node& Node, const std::string& Key) {
          Rules.CheckLogPatterns = Reader.Patterns(Node, Key);
        }},
       {"deadline", [&](const toml::node& Node, const std::string& Key) { Rules.DeadlineSecond = Reader.Second(Node, Key); }},
       {"penalty", [&](const toml::node& Node, const std::string&) { ReadPenalties(Reader, Node, Rules); }},
       {"period", [&](const toml::node& Node, const std::string& Key) {
          Reader.EachTable(Node, Key, [&](const toml::table& Table) { Rules.Periods.push_back(PeriodOf(Reader, Table)); });
        }},
       {"band", [&](const toml::node& Node, const std::string& Key) {
          Reader.EachTable(Node, Key, [&](const toml::table& Table) {
            Rules.Bands.push_back(BandOf(Reader, Table));
            Reader.RefuseTwice(Table, "band.mhz", Rules.Bands.back().Mhz, std::to_string(Rules.Bands.back().Mhz), BandLines);
          });
        }},
       {"section", [&](const toml::node& Node, const std::string& Key) {
          Reader.EachTable(Node, Key, [&](const toml::table& Table) {
            Rules.Sections.push_back(SectionOf(Reader, Table));
            const std::string& Name = Rules.Sections.back().Name;
            Reader.RefuseTwice(Table, "section.name", Name, "\"" + Name + "\"", SectionLines);
          });
        }}});
  return Rules;
}

std::string ReadContestFile(const std::string& FileName) {
  try {
    return ReadLogFile(FileName);
  } catch (const TInOutError& Error) {
    throw TContestError(Error.what());
  } catch (const TLogError& Error) {
    throw TContestError(FileName + ": " + Error.what());
  }
}

TContestRules ReadContestRules(const std::string& FileName) {
  return ContestRulesOf(ReadContestFile(FileName), FileName);
}

}  // namespace qadrix::contest
