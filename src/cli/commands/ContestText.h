// The results of a judged contest as text: per band and section the ranked
// entries (rank, call, locator, QSOs claimed and valid, points claimed and
// final, best DX), then how many QSOs got each verdict.
#pragma once

#include <string>

#include "jobs/ContestJob.h"

namespace qadrix::cli {

std::string ContestResultsText(const jobs::TContestResult& Result);

}  // namespace qadrix::cli
