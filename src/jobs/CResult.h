// A calculation's record as the C struct qadrix_result, which the C library
// hands out and the Python module wraps: the window's numbers rounded once
// to double.
#pragma once

#include "jobs/GivenPair.h"
#include "qadrix/qadrix.h"

namespace qadrix::jobs {

// Every number of the record in the form the window and the log hold it
// (-1 where a model gives no result), rounded once to double.
qadrix_result ResultOf(const TCalculation& Record);

}  // namespace qadrix::jobs
