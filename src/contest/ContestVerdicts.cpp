// An entry as a row of the results.
#include "contest/ContestEntries.h"

#include "text/ShownBytes.h"
#include "text/Utf8.h"

namespace qadrix::contest {

TContestEntry EntryRow(const TContestEntry& Entry) {
  TContestEntry Row = Entry;
  Row.Qsos.clear();
  if (Entry.BestDx) {
    Row.Qsos.push_back(Entry.Qsos[*Entry.BestDx]);
    Row.BestDx = 0;
  }
  return Row;
}

std::string ShownSection(const TContestEntry& Entry) {
  return Entry.SectionOfRules ? EscapedText(Entry.Section) : ShownBytes(Entry.Section);
}

std::string ShownContestName(const TContestResult& Result) {
  return Result.ContestNameOfRules ? EscapedText(Result.ContestName) : ShownBytes(Result.ContestName);
}

}  // namespace qadrix::contest
