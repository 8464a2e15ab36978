#include "contest/ContestRules.h"

#include <algorithm>

#include "calc/ContestSquare.h"
#include "contest/ContestBand.h"
#include "contest/ContestError.h"
#include "contest/GlobPattern.h"
#include "contest/TomlKeys.h"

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

// The rules file is read as every TOML file of the program is.
using TRulesReader = TTomlKeys;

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
  const toml::table Root = ParseTomlFile(Bytes, FileName);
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

// Every file the judging reads beside the logs is read, and refused, as a TOML file is.
std::string ReadContestFile(const std::string& FileName) { return ReadTomlFile(FileName); }

TContestRules ReadContestRules(const std::string& FileName) {
  return ContestRulesOf(ReadContestFile(FileName), FileName);
}

}  // namespace qadrix::contest
