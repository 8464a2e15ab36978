// What the map of one judged entry shows: its QSOs around its own locator,
// coloured by verdict, with its best DX marked.
#pragma once

#include <optional>
#include <string>

#include "jobs/ContestJob.h"
#include "map/MapPlot.h"

namespace qadrix::forms {

// The plot of Entry, or nothing when its PWWLo is no locator of 6 or 8
// characters (blanks around it and small letters allowed). Each QSO whose
// received locator is such a locator is a marker in the group of its
// verdict; the groups are the verdicts present, in the order the rules try
// them, named by their words. Calls are shown as ShownField shows them; the
// title holds ShownContestName (jobs::ShownContestName) as it is.
std::optional<map::TMapPlot> EntryPlot(const jobs::TContestEntry& Entry, const std::string& ShownContestName);

}  // namespace qadrix::forms
