// An entry's page (entries/STEM.html): its result and verdict counts, links
// to the results and to its UBN report, its map, and the table of its QSOs
// (id "qsos"), one row per QSO in the order of the log, coloured by verdict,
// carrying data-line and data-verdict for programs that read the page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The entry's map: the SVG document (placed inline without its XML
// declaration) and the verdict of each of its marker groups, whose markers
// the page colours as its rows.
struct TEntryMap {
  std::string Svg;
  std::vector<std::string> GroupVerdicts;
};

// ShownContestName: the contest's name as jobs::ShownContestName gives it.
// Map: nothing when the entry has no map.
std::string EntryPage(const jobs::TContestEntry& Entry, const std::string& ShownContestName, const std::string& Stem,
                      const std::optional<TEntryMap>& Map);

}  // namespace qadrix::forms
