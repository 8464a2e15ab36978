/*
 * Lays out a judged contest as a plain text table in one pass over the ranked entries. The same
 * pass starts a heading where band or section changes, writes the entry's line and tallies its QSO
 * verdicts, which are printed as a closing table. Ranks, points and verdicts are taken as the job
 * set them.
 */
#include "cli/commands/ContestText.h"

#include <array>
#include <cstdio>

#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::cli {

namespace {

using jobs::TContestEntry;
using jobs::TContestVerdict;

// Sizes the tally by its last verdict: Unique must stay the last enumerator and the values must
// run from 0 without gaps, or the index into Counts goes out of bounds.
constexpr std::size_t VerdictCount = static_cast<std::size_t>(TContestVerdict::Unique) + 1;

// The width counts bytes, and a longer text is kept whole, pushing the rest of its line to the
// right.
std::string Padded(std::string Text, std::size_t Width) {
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
  return Text;
}

std::string RightAligned(const std::string& Text, std::size_t Width) {
  return Text.size() < Width ? std::string(Width - Text.size(), ' ') + Text : Text;
}

std::string BestDxText(const TContestEntry& Entry) {
  if (!Entry.BestDx) return "-";
  // BestDx is an index into this entry's own Qsos, and the QSO it names must have a distance,
  // since DistanceKm is dereferenced untested.
  const jobs::TContestQso& Qso = Entry.Qsos[*Entry.BestDx];
  return ShownField(Qso.Call) + " " + ShownField(Qso.Locator) + " " + std::to_string(*Qso.DistanceKm) + " km";
}

std::string EntryLine(const TContestEntry& Entry) {
  // The widths match the column heading in ContestResultsText; change both together.
  return RightAligned(std::to_string(Entry.Rank), 4) + "  " + Padded(ShownField(Entry.Call), 12) + "  " +
         Padded(ShownField(Entry.Locator), 8) + RightAligned(std::to_string(Entry.ClaimedQsos), 6) +
         RightAligned(std::to_string(Entry.ValidQsos), 7) + RightAligned(std::to_string(Entry.ClaimedPoints), 10) +
         RightAligned(std::to_string(Entry.Points), 10) + "  " + BestDxText(Entry) + "\n";
}

}  // namespace

std::string ContestResultsText(const jobs::TContestResult& Result) {
  std::string Text;
  if (!Result.ContestName.empty()) Text += ShownBytes(Result.ContestName) + "\n";
  std::array<long, VerdictCount> Counts{};
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    const TContestEntry& Entry = Result.Entries[Index];
    // Compares with the entry before only, so the entries must come grouped by band and section; a
    // group that came back later would get a second heading.
    if (Index == 0 || Result.Entries[Index - 1].BandMhz != Entry.BandMhz ||
        Result.Entries[Index - 1].Section != Entry.Section) {
      Text += "\n" + std::to_string(Entry.BandMhz) + " MHz, " +
              (Entry.Section.empty() ? std::string("no section") : ShownField(Entry.Section)) + "\n";
      Text += "Rank  Call          Locator   QSOs  Valid   Claimed    Points  Best DX\n";
    }
    Text += EntryLine(Entry);
    for (const jobs::TContestQso& Qso : Entry.Qsos) ++Counts[static_cast<std::size_t>(Qso.Verdict)];
  }
  Text += "\nVerdicts\n";
  for (std::size_t Verdict = 0; Verdict < VerdictCount; ++Verdict)
    Text += "  " + Padded(jobs::VerdictWord(static_cast<TContestVerdict>(Verdict)), 16) +
            RightAligned(std::to_string(Counts[Verdict]), 9) + "\n";
  return Text;
}

}  // namespace qadrix::cli
