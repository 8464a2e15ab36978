// results.csv: one record per entry after a header record, in the order of
// the results (band, section, rank), as RFC 4180 writes CSV. The columns:
//   Band           the band in MHz (144, 432, 1296, ...)
//   Section        the rules' section, or PSect as the log writes it
//   Rank           1-based place in the band and section; empty for a check log
//   Call           PCall as the log writes it
//   Locator        PWWLo as the log writes it
//   ClaimedQsos    QSOs in the log
//   ValidQsos      QSOs that keep points after the cross-check
//   LostQsos       ClaimedQsos less ValidQsos
//   LostPercent    LostQsos as a share of ClaimedQsos in percent, one decimal
//   ClaimedPoints  the sum of the log's own QSO points
//   Points         the final score
//   BestDxCall, BestDxLocator, BestDxKm
//                  the longest QSO that keeps points (empty without one)
// Texts from logs are written whole, bytes outside printable ASCII as \xHH
// (ShownBytes), so that no two entries share a cell; the rules' section
// names as their manager wrote them (ShownSection, ContestNames.h); a text that starts
// like a formula with an apostrophe before it. No path or file name of the
// logs: the table is published.
#pragma once

#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

std::string ResultsCsv(const jobs::TContestResult& Result);

}  // namespace qadrix::forms
