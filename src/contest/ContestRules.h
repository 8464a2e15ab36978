// The rules that a contest is judged by: the defaults, or a TOML rules file.
//
//   name = "IARU Region 1 145 MHz Contest"
//   tolerance = 10             # minutes between the two logs' times
//   uniques = "accept"         # or "remove": a QSO with a station without a log scores 0
//   rst = false                # true: the received RST must be the sent one
//   calls = ["S5*"]            # national contests: the worked calls that count
//   consensus = 3              # logs that must agree on a non-submitter's locator; 0: off
//   checklog = ["CHECK*"]      # PSect patterns of check logs
//   deadline = 2026-09-12T23:59:59Z  # a log received after it is a check log
//   [[period]]                 # any number; a QSO outside all of them is out of period
//   start = 2026-09-05T14:00:00Z  # a TOML date-time, no quotes; years 2000 to 5000
//   end = 2026-09-06T14:00:00Z # the end itself is outside
//   [[band]]                   # any number, each band once; without, every band counts with multiplier 1
//   mhz = 144
//   multiplier = 1
//   [[section]]                # any number, each name once; PSect decides, the first that matches
//   name = "Single operator"
//   psect = ["SINGLE*", "SO*"]
//   hours = 6                  # a segment of the contest: 1 to 48 hours,
//   periods = 2                # in at most this many periods (1 or 2),
//   pause = 120                # split by the first pause of this many minutes
//   [penalty]                  # a verdict's word and a factor, 0 to 100:
//   duplicate = 10             # a claimed QSO of it scores minus that many times its points
//
// Patterns (calls, psect) are globs (GlobPattern.h), matched without case
// against the worked base call and against PSect without its blanks around.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/ContestEntries.h"

namespace qadrix::contest {

// A QSO's minute is in a period when the minute's start is: a period may
// begin or end within a minute.
struct TContestPeriod {
  std::int64_t StartSecond = 0;  // seconds since 2000-01-01 00:00:00 UTC, included
  std::int64_t EndSecond = 0;    // excluded
};

struct TContestBand {
  int Mhz = 0;  // the band's name, as BandOfPBand gives it
  std::int64_t Multiplier = 1;
};

struct TContestSection {
  std::string Name;
  std::vector<std::string> PSectPatterns;
  // An entry of the section counts the QSOs of one segment of Hours (0: the
  // whole contest) in at most SegmentPeriods periods, the first pause of
  // PauseMinutes or more between two QSOs ending the first (ContestSegment.h).
  int Hours = 0;
  int SegmentPeriods = 2;
  int PauseMinutes = 120;
};


struct TContestRules {
  std::string Name;
  std::vector<TContestPeriod> Periods;  // none: every time counts
  std::vector<TContestBand> Bands;      // none: every band, multiplier 1
  std::vector<TContestSection> Sections;  // none: PSect as written is the section
  int ToleranceMinutes = 10;
  bool RemoveUniques = false;
  bool CompareReports = false;
  std::vector<std::string> CallPatterns;  // none: every call counts
  // The logs that must vote for a station's locator when it sent no log;
  // 0: no log speaks for another.
  int Consensus = 3;
  std::vector<std::string> CheckLogPatterns = {"CHECK*"};  // of PSect
  std::optional<std::int64_t> DeadlineSecond;  // seconds since 2000, as a period's
  // How many times its points a claimed QSO of each verdict costs; 0: none.
  std::array<int, VerdictCount> Penalty{};

  bool InPeriod(std::int32_t Minute) const;  // minutes since 2000 (QsoFields.h)
  bool EligibleCall(std::string_view BaseCall) const;
  // The band's multiplier; none when the rules list bands without it.
  std::optional<std::int64_t> BandMultiplier(int Mhz) const;
  // The first section whose pattern PSect matches; none without a match.
  const TContestSection* SectionOf(std::string_view PSect) const;
  bool CheckLogSection(std::string_view PSect) const;
  // What a QSO of Verdict scores: DistanceKm (commenced km, none when the
  // locators give no distance) times Multiplier when it keeps its points;
  // minus its penalty factor times that when its log claims points for it;
  // else 0.
  std::int64_t QsoScore(TContestVerdict Verdict, std::optional<std::int64_t> DistanceKm, bool Claimed,
                        std::int64_t Multiplier) const;
};

// The most minutes of tolerance a rules file or the command line may give:
// a day.
inline constexpr int LargestToleranceMinutes = 24 * 60;

// Reads a rules file. Throws TContestError naming the file (as FileName
// gives it), the line and the key of an unknown key, a wrong value, or a
// band or section named twice, or why the file cannot be read.
TContestRules ReadContestRules(const std::string& FileName);

// The bytes of a file the judging reads beside the logs (rules, times
// received). Throws TContestError saying why it cannot be read.
std::string ReadContestFile(const std::string& FileName);

// The same from the file's bytes.
TContestRules ContestRulesOf(std::string_view Bytes, const std::string& FileName);

}  // namespace qadrix::contest
