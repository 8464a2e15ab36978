// An entry as a row of the results.
#include "contest/ContestEntries.h"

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

}  // namespace qadrix::contest
