// qadrix-cli entry: turns ADIF exports into the EDI entries of a contest,
// one file per band.
#pragma once

#include <iosfwd>
#include <string>

#include "jobs/EntryJob.h"

namespace qadrix::cli {

struct TEntryCommandOptions {
  jobs::TEntryOptions Entry;
  std::string OutputFolder;  // -o; empty: the current folder
};

// Makes the entries and writes each into OutputFolder as CALL_BAND.edi; the
// warnings, the notes and a line for each file written to Err. Exit status:
// 0 when every record scores, 1 when the entries are written but a record
// should be looked at, 2 when nothing is written (a file cannot be read or
// is wrong, a header text is not 7-bit ASCII, two own locators on a band,
// an entry cannot be written).
int RunEntryCommand(const TEntryCommandOptions& Options, std::ostream& Err);

}  // namespace qadrix::cli
