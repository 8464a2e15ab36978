// index.html: the contest in numbers (entries, QSOs, the share confirmed,
// each verdict's count), the best DX of each band, then each band's results
// per section, each entry a row of class "entry" whose call links to its
// page (entries/STEM.html), and the band's check logs under their own
// heading, without rank. Each band's results are a <section class="band">,
// which starts a new page on paper. The page names no path or file of the
// logs and holds no message about them: those are the manager's notes.
#pragma once

#include <string>
#include <vector>

#include "forms/EntryFacts.h"
#include "jobs/ContestJob.h"

namespace qadrix::forms {

// Result: its entries as rows of the results (jobs::EntryRow). Stems: the
// entries' file stems (EntryFileStems), in the order of the entries.
// Verdicts: the QSOs of each verdict over every entry.
std::string ResultsPage(const jobs::TContestResult& Result, const std::vector<std::string>& Stems,
                        const TVerdictCounts& Verdicts);

}  // namespace qadrix::forms
