#include "forms/ResultsPage.h"

#include "forms/EntryFacts.h"
#include "forms/HtmlPage.h"

namespace qadrix::forms {

namespace {

std::string Cell(const std::string& Html) { return "<td>" + Html + "</td>"; }
std::string NumberCell(std::int64_t Number) { return "<td class=\"number\">" + std::to_string(Number) + "</td>"; }

std::string EntryRow(const jobs::TContestEntry& Entry, const std::string& Stem) {
  return "<tr class=\"entry\">" + NumberCell(Entry.Rank) + Cell("<a href=\"entries/" + Stem + ".html\">" +
                                                               LogField(Entry.Call) + "</a>") +
         Cell(LogField(Entry.Locator)) + NumberCell(Entry.ClaimedQsos) + NumberCell(Entry.ValidQsos) +
         NumberCell(Entry.ClaimedPoints) + NumberCell(Entry.Points) + Cell(HtmlEscaped(BestDxText(Entry))) +
         "</tr>\n";
}

std::string TableHead() {
  return "<table class=\"results\">\n<thead><tr><th>Rank</th><th>Call</th><th>Locator</th><th>QSOs claimed</th>"
         "<th>QSOs valid</th><th>Points claimed</th><th>Points</th><th>Best DX</th></tr></thead>\n<tbody>\n";
}

std::string Notes(const std::vector<std::string>& Messages) {
  if (Messages.empty()) return "";
  std::string Html = "<h2>Notes on the logs</h2>\n<ul class=\"notes\">\n";
  for (const std::string& Message : Messages) Html += "<li>" + LogText(Message) + "</li>\n";
  return Html + "</ul>\n";
}

}  // namespace

std::string ResultsPage(const jobs::TContestResult& Result, const std::vector<std::string>& Stems) {
  std::string Body = "<p class=\"facts\">" + std::to_string(Result.Entries.size()) +
                     (Result.Entries.size() == 1 ? " entry" : " entries") +
                     ". The table as CSV: <a href=\"results.csv\">results.csv</a>; each station's lost QSOs in "
                     "its UBN report, linked from its page.</p>\n";
  const jobs::TContestEntry* Previous = nullptr;
  for (std::size_t Index = 0; Index < Result.Entries.size(); ++Index) {
    const jobs::TContestEntry& Entry = Result.Entries[Index];
    if (!Previous || Previous->BandMhz != Entry.BandMhz || Previous->Section != Entry.Section) {
      if (Previous) Body += "</tbody>\n</table>\n";
      Body += "<h2>" + std::to_string(Entry.BandMhz) + " MHz, section " + HtmlEscaped(jobs::ShownSection(Entry)) + "</h2>\n" +
              TableHead();
    }
    Body += EntryRow(Entry, Stems.at(Index));
    Previous = &Entry;
  }
  if (Previous) Body += "</tbody>\n</table>\n";
  const std::string Title = Result.ContestName.empty() ? "Contest results" : "Results: " + HtmlEscaped(jobs::ShownContestName(Result));
  return HtmlPage(Title, Body + Notes(Result.Messages));
}

}  // namespace qadrix::forms
