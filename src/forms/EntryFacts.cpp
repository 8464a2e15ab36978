/*
 * Derives the counts and short texts that reports share from a judged entry. CountVerdicts adds to
 * an array that the caller keeps, so one array can run over many entries before PresentVerdicts
 * reads it; VerdictCounts does both steps for a single entry.
 */
#include "forms/EntryFacts.h"

#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

void CountVerdicts(const jobs::TContestEntry& Entry, TVerdictCounts& Counts) {
  // at() throws for a verdict outside the array instead of writing past its end.
  for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts.at(static_cast<std::size_t>(Qso.Verdict));
}

std::vector<std::pair<jobs::TContestVerdict, long>> PresentVerdicts(const TVerdictCounts& Counts) {
  std::vector<std::pair<jobs::TContestVerdict, long>> Present;
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
    if (const long Count = Counts[static_cast<std::size_t>(Facts.Verdict)]; Count > 0)
      Present.emplace_back(Facts.Verdict, Count);
  return Present;
}

std::vector<std::pair<jobs::TContestVerdict, long>> VerdictCounts(const jobs::TContestEntry& Entry) {
  // The braces set the counts to 0; CountVerdicts only adds to what is there.
  TVerdictCounts Counts{};
  CountVerdicts(Entry, Counts);
  return PresentVerdicts(Counts);
}

std::string VerdictCountText(const jobs::TContestEntry& Entry) {
  std::string Text;
  for (const auto& [Verdict, Count] : VerdictCounts(Entry))
    Text += (Text.empty() ? "" : ", ") + std::string(jobs::VerdictWord(Verdict)) + " " + std::to_string(Count);
  return Text.empty() ? "no QSO" : Text;
}

long LostQsos(const jobs::TContestEntry& Entry) { return Entry.ClaimedQsos - Entry.ValidQsos; }

// For 2 of 69, (4000 + 69) / 138 is 29 in whole numbers, written "2.9"; 1 of 16 is 6.25 percent
// and gives 63, "6.3". Part must not be negative.
std::string PercentText(long Part, long Whole) {
  if (Whole <= 0) return "0.0";
  // Tenths of a percent in whole numbers, so that no rounding of binary
  // fractions shows: 1000 * Part / Whole, rounded half up.
  const long long Tenths = (2000LL * Part + Whole) / (2LL * Whole);
  return std::to_string(Tenths / 10) + "." + std::to_string(Tenths % 10);
}

std::string BestDxText(const jobs::TContestEntry& Entry) {
  if (!Entry.BestDx) return "";
  // BestDx is an index into Qsos, so it holds only while that vector keeps its order.
  const jobs::TContestQso& Best = Entry.Qsos.at(*Entry.BestDx);
  return ShownField(Best.Call) + " (" + ShownField(Best.Locator) + ")" +
         (Best.DistanceKm ? " " + std::to_string(*Best.DistanceKm) + " km" : "");
}

std::string StandingText(const jobs::TContestEntry& Entry) {
  if (!Entry.CheckLog) return "rank " + std::to_string(Entry.Rank);
  return "check log" + (Entry.CheckLogReason.empty() ? "" : " (" + ShownBytes(Entry.CheckLogReason) + ")");
}

}  // namespace qadrix::forms
