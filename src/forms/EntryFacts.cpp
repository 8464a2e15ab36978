#include "forms/EntryFacts.h"

#include <array>

#include "text/ShownField.h"

namespace qadrix::forms {

std::vector<std::pair<jobs::TContestVerdict, long>> VerdictCounts(const jobs::TContestEntry& Entry) {
  std::array<long, jobs::VerdictCount> Counts{};
  for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts[static_cast<std::size_t>(Qso.Verdict)];
  std::vector<std::pair<jobs::TContestVerdict, long>> Present;
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
    if (const long Count = Counts[static_cast<std::size_t>(Facts.Verdict)]; Count > 0)
      Present.emplace_back(Facts.Verdict, Count);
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
