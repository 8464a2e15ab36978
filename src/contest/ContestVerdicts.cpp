// The words of the verdicts, the same in every output, and an entry as a
// row of the results.
#include "contest/ContestEntries.h"

#include "text/ShownBytes.h"
#include "text/Utf8.h"

namespace qadrix::contest {

const char* VerdictWord(TContestVerdict Verdict) {
  switch (Verdict) {
    case TContestVerdict::Invalid: return "invalid";
    case TContestVerdict::OutOfPeriod: return "out-of-period";
    case TContestVerdict::NotEligible: return "not-eligible";
    case TContestVerdict::Duplicate: return "duplicate";
    case TContestVerdict::Confirmed: return "confirmed";
    case TContestVerdict::NotInLog: return "not-in-log";
    case TContestVerdict::Time: return "time";
    case TContestVerdict::BustedLocator: return "busted-locator";
    case TContestVerdict::BustedExchange: return "busted-exchange";
    case TContestVerdict::BustedCall: return "busted-call";
    case TContestVerdict::Unverified: return "unverified";
    case TContestVerdict::Unique: return "unique";
  }
  return "";
}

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
