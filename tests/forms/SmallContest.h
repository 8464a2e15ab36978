// A small judged contest built by hand, as the contest job gives it: three
// entries on two bands, QSOs of several verdicts, a call with slashes and a
// call and section that carry HTML and bytes that are not UTF-8.
#pragma once

#include "jobs/ContestJob.h"

namespace qadrix::forms::testing {

inline jobs::TContestQso Qso(long Line, const char* Call, const char* Locator, jobs::TContestVerdict Verdict,
                             std::int64_t Points, std::optional<std::int64_t> Km) {
  jobs::TContestQso Made;
  Made.Line = Line;
  Made.Call = Call;
  Made.Locator = Locator;
  Made.Verdict = Verdict;
  Made.Points = Points;
  Made.DistanceKm = Km;
  return Made;
}

// An entry with its result; its QSOs are added by the caller.
inline jobs::TContestEntry Entry(const char* File, const char* Call, int BandMhz, const char* Section,
                                 const char* Locator, int Rank, std::int64_t ClaimedPoints, std::int64_t Points) {
  jobs::TContestEntry Made;
  Made.File = File;
  Made.Call = Call;
  Made.BandMhz = BandMhz;
  Made.Section = Section;
  Made.Locator = Locator;
  Made.Rank = Rank;
  Made.ClaimedPoints = ClaimedPoints;
  Made.Points = Points;
  return Made;
}

inline jobs::TContestResult SmallContest() {
  using enum jobs::TContestVerdict;
  jobs::TContestEntry First = Entry("logs/s50aaa.edi", "S50AAA/P", 144, "SINGLE", "JN76TO", 1, 2141, 935);
  First.Qsos = {Qso(20, "DL1ABC", "JO62QM", Confirmed, 734, 734),
                Qso(21, "OK1XYZ", "JO70AA", NotInLog, 0, 412),
                Qso(22, "9A1A", "JN75AA", BustedLocator, 0, 60),
                Qso(23, "DL1ABC", "JO62QM", Duplicate, 0, 734),
                Qso(24, "HA1ZZ", "XX", Invalid, 0, std::nullopt),
                Qso(25, "OE3ABC", "jn88ee ", Unverified, 201, 201)};
  First.Qsos[1].Reason = "OK1XYZ's log holds no QSO with S50AAA";
  First.Qsos[1].OtherCall = "OK1XYZ";
  First.Qsos[2].Reason = "9A1A's log gives its locator as JN75AB";
  First.Qsos[2].OtherCall = "9A1A";
  First.Qsos[2].OtherLine = 31;
  First.Qsos[2].OtherRecord = "260502;1412;S50AAA;1;59;003;59;011;;JN76TO;60;;;;";
  First.ClaimedQsos = 6;
  First.ValidQsos = 2;
  First.BestDx = 0;

  jobs::TContestEntry Second = Entry("logs/dl1abc.edi", "DL/OK1ABC/P", 144, "SINGLE", "JO62QM", 2, 734, 734);
  Second.Qsos = {Qso(18, "S50AAA", "JN76TO", Confirmed, 734, 734)};
  Second.ClaimedQsos = 1;
  Second.ValidQsos = 1;
  Second.BestDx = 0;

  jobs::TContestEntry Third = Entry("logs/odd,name.edi", "<b>X\xff\"</b>", 432, "=MULTI", "none", 1, 500, 0);
  Third.Qsos = {Qso(15, "<i>Y</i>", "JO62QM", Time, 0, 500)};
  Third.Qsos[0].Reason = "Y's log has it at 1435, 25 minutes apart";
  Third.ClaimedQsos = 1;

  jobs::TContestResult Result;
  Result.ContestName = "May <Cup>";
  Result.Entries = {First, Second, Third};
  Result.Messages = {"logs/bad.edi: line 1: not an EDI log"};
  return Result;
}

}  // namespace qadrix::forms::testing
