// What the reports of an entry say alike: which QSOs it lost, how many of
// each verdict it has, its best DX.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// A QSO is lost when its verdict takes its points away: every verdict but
// confirmed and unverified.
bool IsLost(jobs::TContestVerdict Verdict);

// Each verdict that the entry's QSOs have, in the order the rules try them,
// with its number of QSOs.
std::vector<std::pair<jobs::TContestVerdict, long>> VerdictCounts(const jobs::TContestEntry& Entry);

// "confirmed 97, not-in-log 2, duplicate 1"; "no QSO" for none.
std::string VerdictCountText(const jobs::TContestEntry& Entry);

// "OK1ABC (JN79AA) 532 km", the entry's best DX as shown in reports (its
// fields as ShownField shows them); empty without one.
std::string BestDxText(const jobs::TContestEntry& Entry);

}  // namespace qadrix::forms
