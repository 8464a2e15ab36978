// The fill of the distances into an ADI log (logs/AdifFill.h): read, filled,
// written to a file whole or handed back. The command line's adif, the
// Python module's fill_adif and any other face run it and only turn their
// inputs into TAdifJobOptions and the result into their own form.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "logs/AdifFill.h"
#include "logs/LogFiles.h"

namespace qadrix::jobs {

using qadrix::AdifSummaryText;
using qadrix::ReadLogFile;
using qadrix::TAdifFillOptions;
using qadrix::TAdifSummary;
using qadrix::TEarthModel;

// The most decimals of DISTANCE (TAdifFillOptions::Decimals).
inline constexpr int MostAdifDecimals = 9;

struct TAdifJobOptions {
  std::string InputFile;   // the log's path, for telling whether OutputFile is the log itself
  std::string LogName;     // names the log in the messages
  std::string OutputFile;  // written whole or not at all; empty: the filled log is handed back
  TAdifFillOptions Fill;
  unsigned Threads = 1;    // 0: one for each processor; the log is the same on any number
};

enum class TAdifOutcome {
  AllFilled,     // every record with both locators got its distance
  SomeFailed,    // a record has an invalid locator or got no distance (TAdifSummary::Failed)
  OutputIsLog,   // OutputFile is the log itself: nothing read or written
  LogUnusable,   // the log cannot be read as an ADI log (TLogError)
  FileTrouble,   // a file cannot be read or written (TInOutError)
  OutOfMemory,
};

struct TAdifJobResult {
  TAdifOutcome Outcome = TAdifOutcome::AllFilled;
  std::string Log;  // the filled log, when there is no OutputFile
  TAdifSummary Summary;
  // For the last four outcomes: the message, the log's bytes and the file
  // names shown (ShownBytes), naming the file or the log: "log.adi: the
  // file holds no <EOR>".
  std::string Failure;

  bool Stopped() const { return Outcome != TAdifOutcome::AllFilled && Outcome != TAdifOutcome::SomeFailed; }
};

// Reads the log with ReadLog (which throws TLogError or TInOutError when it
// cannot), fills it and writes it to OutputFile or hands it back. No
// exception of those or std::bad_alloc leaves.
TAdifJobResult RunAdifFill(const TAdifJobOptions& Options, const std::function<std::string()>& ReadLog);

}  // namespace qadrix::jobs
