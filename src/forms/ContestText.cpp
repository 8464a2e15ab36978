/*
 * Builds the plain text table of results one entry at a time. Ranked lines go straight into Text_,
 * while a band's check logs wait in CheckLogs_ until the band changes or the text is asked for.
 * Headings appear when the band or section differs from the previous entry, so entries must arrive
 * grouped by band and then section.
 */
#include "forms/ContestText.h"

#include <cstdio>

#include "forms/ContestNames.h"
#include "forms/EntryFacts.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

using jobs::TContestEntry;
using jobs::TContestVerdict;

// Width counts bytes; a longer text is kept whole and pushes the later columns to the right.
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

// The columns after the rank: call, locator, QSOs claimed, valid and lost,
// the share lost, points claimed and final, best DX; a check log's reason
// after them.
std::string EntryColumns(const TContestEntry& Entry) {
  return Padded(ShownField(Entry.Call), 12) + "  " + Padded(ShownField(Entry.Locator), 8) +
         RightAligned(std::to_string(Entry.ClaimedQsos), 6) + RightAligned(std::to_string(Entry.ValidQsos), 7) +
         RightAligned(std::to_string(LostQsos(Entry)), 6) +
         RightAligned(PercentText(LostQsos(Entry), Entry.ClaimedQsos), 7) +
         RightAligned(std::to_string(Entry.ClaimedPoints), 10) + RightAligned(std::to_string(Entry.Points), 10) +
         "  " + BestDxText(Entry) + (Entry.CheckLog ? "  (check log: " + ShownBytes(Entry.CheckLogReason) + ")" : "") +
         "\n";
}

// The spacing matches the widths in EntryColumns: 12 + 2 + 8 + 6 puts the end of "QSOs" at column
// 28. Change both together.
constexpr const char* ColumnHeads = "Call          Locator   QSOs  Valid  Lost  Lost%   Claimed    Points  Best DX\n";

}  // namespace

TContestResultsText::TContestResultsText(const std::string& ShownContestName) {
  if (!ShownContestName.empty()) Text_ += ShownContestName + "\n";
}

void TContestResultsText::Add(const TContestEntry& Entry) {
  // The old band must be closed before BandMhz_ changes, as EndBand prints it in the check log
  // heading. For the first entry nothing is waiting, so nothing is written.
  if (BandMhz_ != Entry.BandMhz) EndBand();
  BandMhz_ = Entry.BandMhz;
  CountVerdicts(Entry, Counts_);
  if (Entry.CheckLog) {
    CheckLogs_ += EntryColumns(Entry);
    return;
  }
  // Section_ is optional so that a first section with an empty name still differs from "none yet"
  // and gets its heading.
  if (!Section_ || *Section_ != Entry.Section) {
    Text_ += "\n" + std::to_string(Entry.BandMhz) + " MHz, " +
             (Entry.Section.empty() ? std::string("no section") : ShownSection(Entry)) + "\n";
    Text_ += std::string("Rank  ") + ColumnHeads;
    Section_ = Entry.Section;
  }
  Text_ += RightAligned(std::to_string(Entry.Rank), 4) + "  " + EntryColumns(Entry);
}

// Resetting the section makes the next band print a heading even when its first section has the
// same name.
void TContestResultsText::EndBand() {
  if (!CheckLogs_.empty())
    Text_ += "\n" + std::to_string(BandMhz_) + " MHz, check logs\n" + ColumnHeads + CheckLogs_;
  CheckLogs_.clear();
  Section_.reset();
}

// Closes the last band, which no later entry would do. The verdict counts go into a copy, so a
// second call returns the same text.
std::string TContestResultsText::Text() {
  EndBand();
  std::string Text = Text_ + "\nVerdicts\n";
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
    Text += "  " + Padded(Facts.Word, 16) +
            RightAligned(std::to_string(Counts_[static_cast<std::size_t>(Facts.Verdict)]), 9) + "\n";
  return Text;
}

}  // namespace qadrix::forms
