// The check of an EDI log as one JSON object for programs: File, Locator,
// BandMultiplier, PointsIncludeMultiplier (false for a log of plain
// kilometres per QSO), Qsos (Line, Call, Locator, Claimed, Computed (the
// rule's points with the band multiplier), Distance, Status, Agrees,
// Problem), the counts, ClaimedTotal, SumOfClaims, ClaimedTotalIs,
// ComputedTotal, ComputedClaimTotal, ClaimedScore, ClaimedOdx, ComputedOdx
// (Call, Locator, Km, or null), Warnings, AllAgree. Bytes of the log outside
// printable ASCII are written as \xHH, a long field by its start and length.
#pragma once

#include <string>

#include "text/ChunkedOutput.h"
#include "logs/EdiCheck.h"

namespace qadrix::forms {

// Writes the object on one line, ended by LF, one QSO after the other.
void WriteEdiJson(const TEdiChecker& Checker, TChunkedOutput& Out);

// {"File": ..., "Error": ...} for a file that could not be checked; Error
// as the log routines give it (TLogError, TInOutError), shown here.
void AppendEdiJsonError(const std::string& FileName, const std::string& Error, std::string& Out);

}  // namespace qadrix::forms
