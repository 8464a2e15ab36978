// The file names of an entry's own files (its EDI log, its UBN report, its
// page), made from its call and band so that no call a log writes can name
// a path outside the output folder or another entry's file.
#pragma once

#include <string>
#include <vector>

#include "jobs/ContestJob.h"

namespace qadrix::forms {

struct TCallOnBand {
  std::string Call;
  int BandMhz = 0;
};

// One stem per entry, in the order of Entries, all different: CALL_BAND,
// where CALL keeps the letters of the call in capitals and its digits,
// writes each '/' as '-' and leaves out every other byte and a '-' at
// either end, cut to 32 characters ("NOCALL" when nothing is left); BAND
// is the band in MHz. A stem that an earlier entry holds gets "_2", "_3",
// ... (S50AAA/P on 144 MHz is "S50AAA-P_144"; "s50aaa-p" on the same band
// after it "S50AAA-P_144_2"). Stems hold only A-Z, 0-9, '-' and '_'.
std::vector<std::string> EntryFileStems(const std::vector<TCallOnBand>& Entries);

// The same for the entries of a judged contest.
std::vector<std::string> EntryFileStems(const std::vector<jobs::TContestEntry>& Entries);

}  // namespace qadrix::forms
