#include "forms/EntryFacts.h"

#include "text/ShownField.h"

namespace qadrix::forms {

bool IsLost(jobs::TContestVerdict Verdict) {
  return Verdict != jobs::TContestVerdict::Confirmed && Verdict != jobs::TContestVerdict::Unverified;
}

std::vector<std::pair<jobs::TContestVerdict, long>> VerdictCounts(const jobs::TContestEntry& Entry) {
  constexpr int VerdictKinds = static_cast<int>(jobs::TContestVerdict::Unique) + 1;
  std::vector<long> Counts(VerdictKinds, 0);
  for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts.at(static_cast<std::size_t>(Qso.Verdict));
  std::vector<std::pair<jobs::TContestVerdict, long>> Present;
  for (int Kind = 0; Kind < VerdictKinds; ++Kind)
    if (Counts[static_cast<std::size_t>(Kind)] > 0)
      Present.emplace_back(static_cast<jobs::TContestVerdict>(Kind), Counts[static_cast<std::size_t>(Kind)]);
  return Present;
}

std::string VerdictCountText(const jobs::TContestEntry& Entry) {
  std::string Text;
  for (const auto& [Verdict, Count] : VerdictCounts(Entry))
    Text += (Text.empty() ? "" : ", ") + std::string(jobs::VerdictWord(Verdict)) + " " + std::to_string(Count);
  return Text.empty() ? "no QSO" : Text;
}

std::string BestDxText(const jobs::TContestEntry& Entry) {
  if (!Entry.BestDx) return "";
  const jobs::TContestQso& Best = Entry.Qsos.at(*Entry.BestDx);
  return ShownField(Best.Call) + " (" + ShownField(Best.Locator) + ")" +
         (Best.DistanceKm ? " " + std::to_string(*Best.DistanceKm) + " km" : "");
}

}  // namespace qadrix::forms
