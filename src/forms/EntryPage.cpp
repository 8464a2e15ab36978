/*
 * Puts together the HTML page of one judged entry: links, a paragraph of facts, the map or a line
 * saying why there is none, and the table of QSOs. The helpers return finished pieces of HTML,
 * which EntryPage joins and hands to HtmlPage with the title, the path of the style sheet and the
 * colours for the map.
 */
#include "forms/EntryPage.h"

#include "forms/EntryFacts.h"
#include "forms/HtmlPage.h"
#include "forms/ContestNames.h"

namespace qadrix::forms {

namespace {

std::string QsoRow(const jobs::TContestQso& Qso) {
  const std::string Word = jobs::VerdictWord(Qso.Verdict);
  // The verdict's word is the source of the row's class, of data-verdict and of the visible cell,
  // so a changed word changes all three. A QSO without a distance leaves its cell empty but keeps
  // it, or the columns after it would shift.
  return "<tr class=\"" + VerdictClass(Word) + "\" data-line=\"" + std::to_string(Qso.Line) +
         "\" data-verdict=\"" + Word + "\"><td class=\"number\">" + std::to_string(Qso.Line) + "</td><td>" +
         LogField(Qso.Call) + "</td><td>" + LogField(Qso.Locator) + "</td><td class=\"number\">" +
         (Qso.DistanceKm ? std::to_string(*Qso.DistanceKm) : "") + "</td><td class=\"number\">" +
         std::to_string(Qso.Points) + "</td><td>" + Word + "</td><td>" + LogText(Qso.Reason) + "</td></tr>\n";
}

std::string QsoTable(const jobs::TContestEntry& Entry) {
  std::string Html = "<h2>QSOs</h2>\n<table class=\"qsos\" id=\"qsos\">\n<thead><tr><th>Line</th><th>Call</th>"
                     "<th>Locator</th><th>km</th><th>Points</th><th>Verdict</th><th>Reason</th></tr></thead>\n"
                     "<tbody>\n";
  for (const jobs::TContestQso& Qso : Entry.Qsos) Html += QsoRow(Qso);
  return Html + "</tbody>\n</table>\n";
}

std::string MapFigure(const jobs::TContestEntry& Entry, const std::optional<TEntryMap>& Map) {
  if (!Map)
    return "<p class=\"facts\">No map: the log's PWWLo " + LogField(Entry.Locator) +
           " is not a locator of 6 or 8 characters.</p>\n";
  // An SVG text can begin with an XML declaration, which has no place inside an HTML page, so it
  // is taken from its root element on, or whole when no root is found.
  const std::size_t Root = Map->Svg.find("<svg");
  return "<figure class=\"entry-map\" id=\"map\">\n" + Map->Svg.substr(Root == std::string::npos ? 0 : Root) +
         "</figure>\n";
}

// Over the map's own colours of its groups (its markers and their keys in
// the legend), the colours of their verdicts.
std::string MapStyle(const std::optional<TEntryMap>& Map) {
  std::string Style;
  if (!Map) return Style;
  // A group's number is its position in GroupVerdicts and must match the band-N classes in the
  // map. The #map in front makes the rule outweigh one that names the class alone.
  for (std::size_t Group = 0; Group < Map->GroupVerdicts.size(); ++Group)
    Style += "#map .band-" + std::to_string(Group) + "{fill:" + VerdictMarkerColour(Map->GroupVerdicts[Group]) +
             "}\n";
  return Style;
}

}  // namespace

std::string EntryPage(const jobs::TContestEntry& Entry, const std::string& ShownContestName, const std::string& Stem,
                      const std::optional<TEntryMap>& Map) {
  const std::string Title = LogField(Entry.Call) + ", " + std::to_string(Entry.BandMhz) + " MHz" +
                            (ShownContestName.empty() ? "" : ": " + HtmlEscaped(ShownContestName));
  const std::string BestDx = BestDxText(Entry);
  // The links fit a page one folder below index.html, with the folder ubn beside its own. Stem
  // goes in unescaped and must be the one that the UBN report is named by.
  std::string Body = "<p><a href=\"../index.html\">All results</a> &middot; <a href=\"../ubn/" + Stem +
                     ".txt\">UBN report</a></p>\n";
  // StandingText and BestDxText return plain text, so they are escaped here. With 100 QSOs claimed
  // and 97 valid, the line says "3 lost (3.0%)".
  Body += "<p class=\"facts\">Locator " + LogField(Entry.Locator) + "; section " +
          HtmlEscaped(ShownSection(Entry)) + ", " + HtmlEscaped(StandingText(Entry)) + ".<br>\n" +
          std::to_string(Entry.ClaimedQsos) + " QSOs claimed, " + std::to_string(Entry.ValidQsos) + " valid, " +
          std::to_string(LostQsos(Entry)) + " lost (" + PercentText(LostQsos(Entry), Entry.ClaimedQsos) + "%); " +
          std::to_string(Entry.ClaimedPoints) + " points claimed, " + std::to_string(Entry.Points) + " final" +
          (BestDx.empty() ? "" : "; best DX " + HtmlEscaped(BestDx)) + ".<br>\nVerdicts: " +
          VerdictCountText(Entry) + ".</p>\n";
  return HtmlPage(Title, Body + MapFigure(Entry, Map) + QsoTable(Entry), std::string("../") + StyleSheetName,
                  MapStyle(Map));
}

}  // namespace qadrix::forms
