#include "forms/EntryPlot.h"

#include <algorithm>

#include "geo/Locator.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"
#include "text/Blanks.h"

namespace qadrix::forms {

namespace {

constexpr const char* Separator = " \u00B7 ";  // middle dot between parts of a title

// Text trimmed of blanks and in capitals when it is a locator of 6 or 8
// characters; empty otherwise.
std::string MappableLocator(std::string_view Text) {
  std::string Locator(WithoutBlanksAround(Text));
  std::transform(Locator.begin(), Locator.end(), Locator.begin(),
                 [](char Byte) { return Byte >= 'a' && Byte <= 'z' ? static_cast<char>(Byte - 'a' + 'A') : Byte; });
  const int Kind = LocatorKind(Locator);
  return Kind == 3 || Kind == 4 ? Locator : "";
}

}  // namespace

std::optional<map::TMapPlot> EntryPlot(const jobs::TContestEntry& Entry, const std::string& ShownContestName) {
  map::TMapPlot Plot;
  Plot.CentreLocator = MappableLocator(Entry.Locator);
  if (Plot.CentreLocator.empty()) return std::nullopt;
  std::vector<std::string> Locators;  // of each QSO, empty for one that is not mapped
  std::vector<bool> VerdictMapped(jobs::VerdictCount, false);
  for (const jobs::TContestQso& Qso : Entry.Qsos) {
    Locators.push_back(MappableLocator(Qso.Locator));
    if (!Locators.back().empty()) VerdictMapped[static_cast<std::size_t>(Qso.Verdict)] = true;
  }
  std::vector<std::size_t> GroupOfVerdict(VerdictMapped.size(), 0);
  for (std::size_t Kind = 0; Kind < VerdictMapped.size(); ++Kind) {
    if (!VerdictMapped[Kind]) continue;
    GroupOfVerdict[Kind] = Plot.Groups.size();
    Plot.Groups.push_back(jobs::VerdictWord(static_cast<jobs::TContestVerdict>(Kind)));
  }
  for (std::size_t Index = 0; Index < Entry.Qsos.size(); ++Index) {
    if (Locators[Index].empty()) continue;
    const jobs::TContestQso& Qso = Entry.Qsos[Index];
    if (Entry.BestDx == Index) {
      Plot.BestDx = Plot.Markers.size();
      Plot.BestDxLabel = "Best DX " + ShownField(Qso.Call) +
                         (Qso.DistanceKm ? " " + std::to_string(*Qso.DistanceKm) + " km" : "");
    }
    Plot.Markers.push_back({Locators[Index], ShownField(Qso.Call),
                            GroupOfVerdict[static_cast<std::size_t>(Qso.Verdict)], map::TClaim::None});
  }
  Plot.LineDecimals = 0;  // the page shows the map at most at its own size
  Plot.Title = ShownField(Entry.Call) + (ShownContestName.empty() ? "" : Separator + ShownContestName);
  Plot.Subtitle = Plot.CentreLocator + Separator + std::to_string(Entry.BandMhz) + " MHz" + Separator +
                  std::to_string(Plot.Markers.size()) + (Plot.Markers.size() == 1 ? " QSO" : " QSOs") + " mapped";
  return Plot;
}

}  // namespace qadrix::forms
