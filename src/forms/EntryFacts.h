// What the reports of an entry say alike: which QSOs it lost, how many of
// each verdict it has, its best DX; and the same counts over a contest.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

// The QSOs of each verdict, indexed by the verdict.
using TVerdictCounts = std::array<long, jobs::VerdictCount>;

// Adds the verdicts of Entry's QSOs to Counts.
void CountVerdicts(const jobs::TContestEntry& Entry, TVerdictCounts& Counts);

// Each verdict of Counts with a count above 0, in the order the rules try
// them (jobs::VerdictTable).
std::vector<std::pair<jobs::TContestVerdict, long>> PresentVerdicts(const TVerdictCounts& Counts);

// Each verdict that the entry's QSOs have, with its number of QSOs.
std::vector<std::pair<jobs::TContestVerdict, long>> VerdictCounts(const jobs::TContestEntry& Entry);

// "confirmed 97, not-in-log 2, duplicate 1"; "no QSO" for none.
std::string VerdictCountText(const jobs::TContestEntry& Entry);

// The QSOs that lost their points: claimed less valid.
long LostQsos(const jobs::TContestEntry& Entry);

// Part as a share of Whole in percent with one decimal, rounded half up:
// "2.9" for 2 of 69, "0.0" when Whole is 0.
std::string PercentText(long Part, long Whole);

// "OK1ABC (JN79AA) 532 km", the entry's best DX as shown in reports (its
// fields as ShownField shows them); empty without one.
std::string BestDxText(const jobs::TContestEntry& Entry);

// "rank 3", or "check log" with its reason: the entry's standing in words.
std::string StandingText(const jobs::TContestEntry& Entry);

}  // namespace qadrix::forms
