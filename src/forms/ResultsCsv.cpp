#include "forms/ResultsCsv.h"

#include "forms/CsvText.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

// A field of a log (call, locator, section) as JSON shows it; a file name whole.
std::string LogField(const std::string& Bytes) { return NotAFormula(ShownField(Bytes)); }
std::string FileField(const std::string& Bytes) { return NotAFormula(ShownBytes(Bytes)); }

std::vector<std::string> EntryFields(const jobs::TContestEntry& Entry) {
  std::vector<std::string> Fields = {std::to_string(Entry.BandMhz),      LogField(Entry.Section),
                                     std::to_string(Entry.Rank),         LogField(Entry.Call),
                                     LogField(Entry.Locator),            std::to_string(Entry.ClaimedQsos),
                                     std::to_string(Entry.ValidQsos),    std::to_string(Entry.ClaimedPoints),
                                     std::to_string(Entry.Points)};
  if (Entry.BestDx) {
    const jobs::TContestQso& Best = Entry.Qsos.at(*Entry.BestDx);
    Fields.push_back(LogField(Best.Call));
    Fields.push_back(LogField(Best.Locator));
    Fields.push_back(Best.DistanceKm ? std::to_string(*Best.DistanceKm) : "");
  } else {
    Fields.insert(Fields.end(), 3, "");
  }
  Fields.push_back(FileField(Entry.File));
  return Fields;
}

}  // namespace

std::string ResultsCsv(const jobs::TContestResult& Result) {
  std::string Csv = CsvRecord({"Band", "Section", "Rank", "Call", "Locator", "ClaimedQsos", "ValidQsos",
                               "ClaimedPoints", "Points", "BestDxCall", "BestDxLocator", "BestDxKm", "File"});
  for (const jobs::TContestEntry& Entry : Result.Entries) Csv += CsvRecord(EntryFields(Entry));
  return Csv;
}

}  // namespace qadrix::forms
