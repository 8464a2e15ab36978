/*
 * Builds the contest's results page: totals, best DX per band, then each band's ranked tables and
 * check logs. Entries stay in the result's vector and travel as pointers into it, so that an
 * entry's distance from the first one is its index, which finds its stem. ResultsPage cuts the
 * list into bands and BandSection cuts a band into sections, both where an entry differs from
 * those collected before it, so entries must arrive grouped by band and section. HtmlPage puts the
 * finished body into its frame.
 */
#include "forms/ResultsPage.h"

#include <map>

#include "forms/HtmlPage.h"
#include "forms/ContestNames.h"

namespace qadrix::forms {

namespace {

using jobs::TContestEntry;

// Html goes in as it is, so callers escape their texts first.
std::string Cell(const std::string& Html) { return "<td>" + Html + "</td>"; }
std::string NumberCell(std::int64_t Number) { return "<td class=\"number\">" + std::to_string(Number) + "</td>"; }
std::string TextNumberCell(const std::string& Text) { return "<td class=\"number\">" + Text + "</td>"; }

std::string Counted(std::size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// The cells that a ranked entry and a check log share: call (linking its
// page), locator, the QSOs claimed, valid and lost, points, best DX.
std::string EntryCells(const TContestEntry& Entry, const std::string& Stem) {
  // LogField returns escaped HTML already, while the text of the best DX is escaped here. Escaping
  // a text twice would show the character references themselves to the reader.
  return Cell("<a href=\"entries/" + Stem + ".html\">" + LogField(Entry.Call) + "</a>") + Cell(LogField(Entry.Locator)) +
         NumberCell(Entry.ClaimedQsos) + NumberCell(Entry.ValidQsos) + NumberCell(LostQsos(Entry)) +
         TextNumberCell(PercentText(LostQsos(Entry), Entry.ClaimedQsos)) + NumberCell(Entry.ClaimedPoints) +
         NumberCell(Entry.Points) + Cell(HtmlEscaped(BestDxText(Entry)));
}

constexpr const char* EntryHeads =
    "<th>Call</th><th>Locator</th><th>QSOs claimed</th><th>QSOs valid</th><th>QSOs lost</th><th>Lost %</th>"
    "<th>Points claimed</th><th>Points</th><th>Best DX</th>";

// First must point to the first entry of the vector that Stems runs parallel to, not to the first
// of this table. The third entry of the whole contest has Entry - First = 2 and takes Stems[2],
// even when it opens its band's table.
std::string RankedTable(const std::vector<const TContestEntry*>& Entries, const std::vector<std::string>& Stems,
                        const TContestEntry* First) {
  std::string Html = "<table class=\"results\">\n<thead><tr><th>Rank</th>" + std::string(EntryHeads) +
                     "</tr></thead>\n<tbody>\n";
  for (const TContestEntry* Entry : Entries)
    Html += "<tr class=\"entry\">" + NumberCell(Entry->Rank) + EntryCells(*Entry, Stems[static_cast<std::size_t>(Entry - First)]) + "</tr>\n";
  return Html + "</tbody>\n</table>\n";
}

std::string CheckLogTable(const std::vector<const TContestEntry*>& Entries, const std::vector<std::string>& Stems,
                          const TContestEntry* First) {
  std::string Html = "<table class=\"check-logs\">\n<thead><tr>" + std::string(EntryHeads) +
                     "<th>Why a check log</th></tr></thead>\n<tbody>\n";
  // The reason goes through LogText, which does not shorten it; LogField would show a long one by
  // its start and length only.
  for (const TContestEntry* Entry : Entries)
    Html += "<tr class=\"check-log\">" + EntryCells(*Entry, Stems[static_cast<std::size_t>(Entry - First)]) +
            Cell(LogText(Entry->CheckLogReason)) + "</tr>\n";
  return Html + "</tbody>\n</table>\n";
}

// One band's results: each section's ranked entries in the order of the
// results, then the band's check logs.
std::string BandSection(int BandMhz, const std::vector<const TContestEntry*>& Entries,
                        const std::vector<std::string>& Stems, const TContestEntry* First) {
  std::string Html = "<section class=\"band\">\n";
  std::vector<const TContestEntry*> Section;
  std::vector<const TContestEntry*> CheckLogs;
  // Writes the collected section as a heading and a table, then empties it for the next one. With
  // nothing collected it does nothing, so a band of check logs alone gets no empty table.
  const auto EndSection = [&] {
    if (Section.empty()) return;
    Html += "<h2>" + std::to_string(BandMhz) + " MHz, section " + HtmlEscaped(ShownSection(*Section[0])) +
            "</h2>\n" + RankedTable(Section, Stems, First);
    Section.clear();
  };
  for (const TContestEntry* Entry : Entries) {
    // Check logs are set aside before the sections are compared, so one standing between two
    // ranked entries does not split their table.
    if (Entry->CheckLog) {
      CheckLogs.push_back(Entry);
      continue;
    }
    if (!Section.empty() && Section[0]->Section != Entry->Section) EndSection();
    Section.push_back(Entry);
  }
  // The last section has no entry after it to end it, so it is written here.
  EndSection();
  if (!CheckLogs.empty())
    Html += "<h2>" + std::to_string(BandMhz) + " MHz, check logs</h2>\n" + CheckLogTable(CheckLogs, Stems, First);
  return Html + "</section>\n";
}

// The contest in numbers: its entries and check logs, its QSOs, the share
// confirmed, and each verdict's count.
std::string Totals(const std::vector<TContestEntry>& Entries, const TVerdictCounts& Verdicts) {
  // Counts a subset of Entries, so the subtraction below cannot go under zero. The sums of QSOs
  // take in the check logs too.
  std::size_t CheckLogs = 0;
  long Qsos = 0;
  long Valid = 0;
  for (const TContestEntry& Entry : Entries) {
    CheckLogs += Entry.CheckLog ? 1 : 0;
    Qsos += Entry.ClaimedQsos;
    Valid += Entry.ValidQsos;
  }
  const long Confirmed = Verdicts[static_cast<std::size_t>(jobs::TContestVerdict::Confirmed)];
  std::string Html = "<table class=\"totals\">\n<tbody>\n<tr><th>Entries</th>" +
                     NumberCell(static_cast<std::int64_t>(Entries.size() - CheckLogs)) + "</tr>\n";
  if (CheckLogs > 0) Html += "<tr><th>Check logs</th>" + NumberCell(static_cast<std::int64_t>(CheckLogs)) + "</tr>\n";
  Html += "<tr><th>QSOs claimed</th>" + NumberCell(Qsos) + "</tr>\n<tr><th>QSOs valid</th>" + NumberCell(Valid) +
          "</tr>\n<tr><th>QSOs lost</th>" + NumberCell(Qsos - Valid) + "</tr>\n<tr><th>Confirmed</th>" +
          TextNumberCell(PercentText(Confirmed, Qsos) + "%") + "</tr>\n";
  // Each row bears the class of its verdict, so the shared style sheet gives it the colour that
  // the verdict's rows have elsewhere.
  for (const auto& [Verdict, Count] : PresentVerdicts(Verdicts))
    Html += "<tr class=\"" + VerdictClass(jobs::VerdictWord(Verdict)) + "\"><th>" + jobs::VerdictWord(Verdict) +
            "</th>" + NumberCell(Count) + "</tr>\n";
  return "<h2>The contest in numbers</h2>\n" + Html + "</tbody>\n</table>\n";
}

// The longest QSO that keeps points on each band, of the ranked entries
// (the first entry in the results' order when two are as long).
std::string BestDxPerBand(const std::vector<TContestEntry>& Entries) {
  // The map is sorted by its key, so the bands come out in rising MHz.
  std::map<int, const TContestEntry*> Best;
  // Dereferences BestDx, so it may be called only for entries that have one; the loop skips the
  // others before they reach the map. A QSO without a distance counts as 0 km.
  const auto Km = [](const TContestEntry& Entry) { return Entry.Qsos.at(*Entry.BestDx).DistanceKm.value_or(0); };
  for (const TContestEntry& Entry : Entries) {
    if (Entry.CheckLog || !Entry.BestDx) continue;
    // try_emplace leaves an entry already stored for the band in place and returns it. Only a
    // strictly longer QSO then replaces it: of 800, 812 and 812 km, the second entry stays.
    const auto [At, New] = Best.try_emplace(Entry.BandMhz, &Entry);
    if (!New && Km(Entry) > Km(*At->second)) At->second = &Entry;
  }
  if (Best.empty()) return "";
  std::string Html = "<h2>Best DX per band</h2>\n<table class=\"best-dx\">\n<thead><tr><th>Band</th><th>Call</th>"
                     "<th>Locator</th><th>Best DX</th></tr></thead>\n<tbody>\n";
  for (const auto& [BandMhz, Entry] : Best)
    Html += "<tr>" + Cell(std::to_string(BandMhz) + " MHz") + Cell(LogField(Entry->Call)) +
            Cell(LogField(Entry->Locator)) + Cell(HtmlEscaped(BestDxText(*Entry))) + "</tr>\n";
  return Html + "</tbody>\n</table>\n";
}

}  // namespace

std::string ResultsPage(const jobs::TContestResult& Result, const std::vector<std::string>& Stems,
                        const TVerdictCounts& Verdicts) {
  const std::vector<TContestEntry>& Entries = Result.Entries;
  // This count includes the check logs, which the totals list apart: with ten logs, two of them
  // check logs, the line says 10 and the row of entries 8.
  std::string Body = "<p class=\"facts\">" + Counted(Entries.size(), "log", "logs") +
                     " judged. The table as CSV: <a href=\"results.csv\">results.csv</a>; each station's lost QSOs "
                     "in its UBN report, linked from its page.</p>\n" +
                     Totals(Entries, Verdicts) + BestDxPerBand(Entries);
  std::vector<const TContestEntry*> Band;
  // Index runs one past the last entry, so that the last band is written too. With bands 144, 144,
  // 432, the step at 2 writes the two entries of 144 and the step at 3 writes 432. Without
  // entries, Band stays empty and no section is written.
  for (std::size_t Index = 0; Index <= Entries.size(); ++Index) {
    // The end is tested before Entries[Index] is read, which would lie outside the vector there.
    if (!Band.empty() && (Index == Entries.size() || Entries[Index].BandMhz != Band[0]->BandMhz)) {
      Body += BandSection(Band[0]->BandMhz, Band, Stems, Entries.data());
      Band.clear();
    }
    if (Index < Entries.size()) Band.push_back(&Entries[Index]);
  }
  // HtmlPage takes its title as finished HTML, so the contest's name is escaped here.
  const std::string Title =
      Result.ContestName.empty() ? "Contest results" : "Results: " + HtmlEscaped(ShownContestName(Result));
  return HtmlPage(Title, Body, StyleSheetName);
}

}  // namespace qadrix::forms
