// The UBN report of one entry (ubn/CALL_BAND.txt): the entry's result, the
// number of each verdict, and each lost QSO (unique, busted, not in log and
// every other verdict that takes points away) with its line, call, received
// locator, verdict and reason, and the other station's record that decided
// it. Plain UTF-8 text, lines ended by LF; bytes of the logs outside
// printable ASCII as \xHH, the names of the rules file as written; logs
// named by their calls, never by a path or file name. A lost QSO reads:
//   Line 45: DL1ABC JO31AA: not-in-log
//     DL1ABC's log holds no QSO with S50AAA
//     Other log: DL1ABC's log, no matching record
#pragma once

#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// ShownContestName: the contest's name as ShownContestName (ContestNames.h) gives it.
std::string UbnReport(const jobs::TContestEntry& Entry, const std::string& ShownContestName);

}  // namespace qadrix::forms
