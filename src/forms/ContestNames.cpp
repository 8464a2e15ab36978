/*
 * In both functions a flag stored with the name decides the escaping, since the bytes alone cannot
 * tell where a name came from.
 */
#include "forms/ContestNames.h"

#include "text/ShownBytes.h"
#include "text/Utf8.h"

namespace qadrix::forms {

std::string ShownSection(const jobs::TContestEntry& Entry) {
  return Entry.SectionOfRules ? EscapedText(Entry.Section) : ShownBytes(Entry.Section);
}

std::string ShownContestName(const jobs::TContestResult& Result) {
  return Result.ContestNameOfRules ? EscapedText(Result.ContestName) : ShownBytes(Result.ContestName);
}

}  // namespace qadrix::forms
