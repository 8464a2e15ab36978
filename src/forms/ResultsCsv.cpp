/*
 * Turns a contest's judged entries into CSV text, a header record and then one record per entry in
 * the order the result holds them. An entry first becomes a list of fields, which CsvRecord makes
 * into a record. Texts from logs pass through ShownBytes and NotAFormula on the way.
 */
#include "forms/ResultsCsv.h"

#include "forms/CsvText.h"
#include "forms/EntryFacts.h"
#include "text/ShownBytes.h"
#include "forms/ContestNames.h"

namespace qadrix::forms {

namespace {

// A field of a log (call, locator, PSect) whole, never cut as the reports
// quote a long field: a table's cell must tell its entries apart.
std::string LogField(const std::string& Bytes) { return NotAFormula(ShownBytes(Bytes)); }

// The rules' section name as written, else PSect whole.
std::string SectionField(const jobs::TContestEntry& Entry) {
  return Entry.SectionOfRules ? NotAFormula(ShownSection(Entry)) : LogField(Entry.Section);
}

std::vector<std::string> EntryFields(const jobs::TContestEntry& Entry) {
  // The fields carry no names, so their order must match the header's in ResultsCsv: these eleven,
  // then three for the best DX, fourteen in all.
  std::vector<std::string> Fields = {std::to_string(Entry.BandMhz),
                                     SectionField(Entry),
                                     Entry.CheckLog ? "" : std::to_string(Entry.Rank),
                                     LogField(Entry.Call),
                                     LogField(Entry.Locator),
                                     std::to_string(Entry.ClaimedQsos),
                                     std::to_string(Entry.ValidQsos),
                                     std::to_string(LostQsos(Entry)),
                                     PercentText(LostQsos(Entry), Entry.ClaimedQsos),
                                     std::to_string(Entry.ClaimedPoints),
                                     std::to_string(Entry.Points)};
  if (Entry.BestDx) {
    // BestDx is an index into this entry's own Qsos; at() throws if it lies outside them.
    const jobs::TContestQso& Best = Entry.Qsos.at(*Entry.BestDx);
    Fields.push_back(LogField(Best.Call));
    Fields.push_back(LogField(Best.Locator));
    Fields.push_back(Best.DistanceKm ? std::to_string(*Best.DistanceKm) : "");
  } else {
    // Three empty cells keep the record as long as the header.
    Fields.insert(Fields.end(), 3, "");
  }
  return Fields;
}

}  // namespace

std::string ResultsCsv(const jobs::TContestResult& Result) {
  std::string Csv = CsvRecord({"Band", "Section", "Rank", "Call", "Locator", "ClaimedQsos", "ValidQsos", "LostQsos",
                               "LostPercent", "ClaimedPoints", "Points", "BestDxCall", "BestDxLocator", "BestDxKm"});
  // A result without entries gives the header record alone.
  for (const jobs::TContestEntry& Entry : Result.Entries) Csv += CsvRecord(EntryFields(Entry));
  return Csv;
}

}  // namespace qadrix::forms
