// Sections as entrants meant them: without sections in the rules, each
// entry's section is its PSect, which entrants spell as they please
// ("SINGLE", "single", "Single op", "SINGLE-OP"). Spellings that differ only
// in the case of ASCII letters, blanks and ASCII punctuation are one
// section, titled by its most common spelling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contest/ContestEntries.h"

namespace qadrix::contest {

// What makes two spellings one section: ASCII letters in capitals and ASCII
// digits kept, blanks and ASCII punctuation left out, every byte above 127
// kept as it is ("Single-op " and "SINGLE OP" give "SINGLEOP").
std::string SectionKey(std::string_view PSect);

// Titles each entry's Section by the spelling of its key that most entries
// of the contest write (of equally common ones, the first in byte order),
// so that one section has one title on every band. Leaves the sections of
// the rules (SectionOfRules) as they are.
void UnifySectionSpellings(std::vector<TContestEntry>& Entries);

}  // namespace qadrix::contest
