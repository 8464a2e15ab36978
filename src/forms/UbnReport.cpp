/*
 * Builds the text report of one contest entry as a single string. A summary of the entry comes
 * first, then one block for each QSO whose verdict does not keep its points, in the order of
 * Entry.Qsos. Calls, locators, reasons and records pass through ShownField or ShownBytes on their
 * way in.
 */
#include "forms/UbnReport.h"

#include "forms/EntryFacts.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"
#include "forms/ContestNames.h"

namespace qadrix::forms {

namespace {

// The other station's log by its call, never by its file's name, which the
// manager alone knows.
std::string OtherLogLine(const jobs::TContestQso& Qso) {
  // An empty call means there is no other log to quote, whatever OtherLine holds, so it is tested
  // first.
  if (Qso.OtherCall.empty()) return "  Other log: none\n";
  const std::string Log = ShownField(Qso.OtherCall) + "'s log";
  if (Qso.OtherLine == 0) return "  Other log: " + Log + ", no matching record\n";
  return "  Other log: " + Log + " line " + std::to_string(Qso.OtherLine) + ": " + ShownBytes(Qso.OtherRecord) +
         "\n";
}

std::string LostQso(const jobs::TContestQso& Qso) {
  std::string Text = "Line " + std::to_string(Qso.Line) + ": " + ShownField(Qso.Call) + " " +
                     ShownField(Qso.Locator) + ": " + jobs::VerdictWord(Qso.Verdict) + "\n";
  if (!Qso.Reason.empty()) Text += "  " + ShownBytes(Qso.Reason) + "\n";
  return Text + OtherLogLine(Qso);
}

}  // namespace

std::string UbnReport(const jobs::TContestEntry& Entry, const std::string& ShownContestName) {
  // ShownContestName goes in unchanged, being in shown form already; when it is empty, its comma
  // goes too.
  std::string Report = "UBN report: " + ShownField(Entry.Call) + " on " + std::to_string(Entry.BandMhz) + " MHz" +
                       (ShownContestName.empty() ? "" : ", " + ShownContestName) + "\n";
  Report += "Locator " + ShownField(Entry.Locator) + ", section " + ShownSection(Entry) + ", " +
            StandingText(Entry) + "\n";
  Report += "QSOs: " + std::to_string(Entry.ClaimedQsos) + " claimed, " + std::to_string(Entry.ValidQsos) +
            " valid, " + std::to_string(LostQsos(Entry)) + " lost (" + PercentText(LostQsos(Entry), Entry.ClaimedQsos) +
            "%)\n";
  Report += "Points: " + std::to_string(Entry.ClaimedPoints) + " claimed, " + std::to_string(Entry.Points) +
            " final\n";
  const std::string BestDx = BestDxText(Entry);
  if (!BestDx.empty()) Report += "Best DX: " + BestDx + "\n";
  Report += "Verdicts: " + VerdictCountText(Entry) + "\n\n";
  // Collected apart, since the heading above the blocks needs the count, known only after the
  // loop.
  std::string Lost;
  long LostCount = 0;
  for (const jobs::TContestQso& Qso : Entry.Qsos)
    if (!jobs::KeepsPoints(Qso.Verdict)) {
      Lost += LostQso(Qso);
      ++LostCount;
    }
  if (LostCount == 0) return Report + "No QSO lost.\n";
  return Report + "Lost QSOs: " + std::to_string(LostCount) + "\n\n" + Lost;
}

}  // namespace qadrix::forms
