#include "forms/ContestText.h"

#include <cstdio>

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

std::string EntryLine(const TContestEntry& Entry) {
  return RightAligned(std::to_string(Entry.Rank), 4) + "  " + Padded(ShownField(Entry.Call), 12) + "  " +
         Padded(ShownField(Entry.Locator), 8) + RightAligned(std::to_string(Entry.ClaimedQsos), 6) +
         RightAligned(std::to_string(Entry.ValidQsos), 7) + RightAligned(std::to_string(Entry.ClaimedPoints), 10) +
         RightAligned(std::to_string(Entry.Points), 10) + "  " + BestDxText(Entry) + "\n";
}

}  // namespace

TContestResultsText::TContestResultsText(const std::string& ShownContestName) {
  if (!ShownContestName.empty()) Text_ += ShownContestName + "\n";
}

void TContestResultsText::Add(const TContestEntry& Entry) {
  if (First_ || BandMhz_ != Entry.BandMhz || Section_ != Entry.Section) {
    Text_ += "\n" + std::to_string(Entry.BandMhz) + " MHz, " +
             (Entry.Section.empty() ? std::string("no section") : jobs::ShownSection(Entry)) + "\n";
    Text_ += "Rank  Call          Locator   QSOs  Valid   Claimed    Points  Best DX\n";
    First_ = false;
    BandMhz_ = Entry.BandMhz;
    Section_ = Entry.Section;
  }
  Text_ += EntryLine(Entry);
  for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts_[static_cast<std::size_t>(Qso.Verdict)];
}

std::string TContestResultsText::Text() const {
  std::string Text = Text_ + "\nVerdicts\n";
  for (std::size_t Verdict = 0; Verdict < VerdictCount; ++Verdict)
    Text += "  " + Padded(jobs::VerdictWord(static_cast<TContestVerdict>(Verdict)), 16) +
            RightAligned(std::to_string(Counts_[Verdict]), 9) + "\n";
  return Text;
}

}  // namespace qadrix::forms
