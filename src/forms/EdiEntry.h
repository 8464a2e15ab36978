// An entry written as an EDI log (REG1TEST), as the contest robots of IARU
// Region 1 take it: 7-bit ASCII, lines ending in CR LF and of at most 75
// characters, the header with the station and the claims, [Remarks], and
// [QSORecords;N] with one record of exactly 15 fields per QSO:
//   260905;1412;OK1ABC;1;59;001;59;017;;JN79XX;456;;N;;
#pragma once

#include <string>
#include <vector>

#include "jobs/EntryJob.h"

namespace qadrix::forms {

// The QSO record of Qso, without its line end.
std::string EdiQsoRecord(const jobs::TEntryQso& Qso);

// The whole EDI log of Entry.
std::string EdiEntryText(const jobs::TEntry& Entry);

// Writes each entry into Folder (made when missing; '' is the current
// folder) as CALL_BAND.edi (forms/EntryFileNames.h), whole or not at all, a
// file of that name replaced. Returns the paths written, in the order of
// Entries. Throws TInOutError naming the folder or file.
std::vector<std::string> WriteEdiEntries(const std::vector<jobs::TEntry>& Entries, const std::string& Folder);

}  // namespace qadrix::forms
