#include "forms/ContestText.h"

#include <cstdio>

#include "forms/ContestNames.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

using jobs::TContestEntry;
using jobs::TContestVerdict;

std::string Padded(std::string Text, std::size_t Width) {
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
  return Text;
}

std::string RightAligned(const std::string& Text, std::size_t Width) {
  return Text.size() < Width ? std::string(Width - Text.size(), ' ') + Text : Text;
}

std::string BestDxText(const TContestEntry& Entry) {
  if (!Entry.BestDx) return "-";
  const jobs::TContestQso& Qso = Entry.Qsos[*Entry.BestDx];
  return ShownField(Qso.Call) + " " + ShownField(Qso.Locator) + " " + std::to_string(*Qso.DistanceKm) + " km";
}

// A check log's line: no rank, its reason after the best DX.
std::string EntryLine(const TContestEntry& Entry) {
  return RightAligned(Entry.CheckLog ? "-" : std::to_string(Entry.Rank), 4) + "  " + Padded(ShownField(Entry.Call), 12) + "  " +
         Padded(ShownField(Entry.Locator), 8) + RightAligned(std::to_string(Entry.ClaimedQsos), 6) +
         RightAligned(std::to_string(Entry.ValidQsos), 7) + RightAligned(std::to_string(Entry.ClaimedPoints), 10) +
         RightAligned(std::to_string(Entry.Points), 10) + "  " + BestDxText(Entry) +
         (Entry.CheckLog ? "  (check log: " + ShownBytes(Entry.CheckLogReason) + ")" : "") + "\n";
}

}  // namespace

TContestResultsText::TContestResultsText(const std::string& ShownContestName) {
  if (!ShownContestName.empty()) Text_ += ShownContestName + "\n";
}

void TContestResultsText::Add(const TContestEntry& Entry) {
  const bool NewCheckLogs = Entry.CheckLog && !CheckLog_;
  if (First_ || BandMhz_ != Entry.BandMhz || NewCheckLogs || (!Entry.CheckLog && Section_ != Entry.Section)) {
    const std::string Group = Entry.CheckLog        ? std::string("check logs")
                              : Entry.Section.empty() ? std::string("no section")
                                                      : ShownSection(Entry);
    Text_ += "\n" + std::to_string(Entry.BandMhz) + " MHz, " + Group + "\n";
    Text_ += "Rank  Call          Locator   QSOs  Valid   Claimed    Points  Best DX\n";
    First_ = false;
    BandMhz_ = Entry.BandMhz;
    Section_ = Entry.Section;
  }
  CheckLog_ = Entry.CheckLog;
  Text_ += EntryLine(Entry);
  for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts_[static_cast<std::size_t>(Qso.Verdict)];
}

std::string TContestResultsText::Text() const {
  std::string Text = Text_ + "\nVerdicts\n";
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
    Text += "  " + Padded(Facts.Word, 16) +
            RightAligned(std::to_string(Counts_[static_cast<std::size_t>(Facts.Verdict)]), 9) + "\n";
  return Text;
}

}  // namespace qadrix::forms
