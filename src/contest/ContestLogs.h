// The logs of a contest as the cross-check reads them: each log's header
// values that place it, and for each QSO record the few numbers that are
// compared with the other logs (about 40 bytes a QSO beside the file's
// bytes). Base calls are numbered, so that a comparison of calls is one of
// numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logs/EdiLog.h"

namespace qadrix::contest {

inline constexpr std::int32_t NoNumber = -1;  // no minute, serial or report
inline constexpr std::uint32_t NoCall = 0xFFFFFFFF;

struct TIndexedQso {
  std::int32_t Line = 0;
  std::int32_t Minute = NoNumber;  // QsoFields.h
  std::int32_t SentSerial = NoNumber;
  std::int32_t ReceivedSerial = NoNumber;
  std::int32_t SentReport = NoNumber;  // the digits of the RST as a number
  std::int32_t ReceivedReport = NoNumber;
  // The worked base call's number; NoCall when it is not made of letters
  // and digits.
  std::uint32_t Call = NoCall;
  std::uint32_t RecordBegin = 0;  // where the record's line begins in the file
  char Locator[6] = {};  // the received locator's first 6 characters, capitals
  bool LocatorScores : 1 = false;  // the received locator is valid and has 6 or 8 characters
  bool CallShaped : 1 = false;  // Call is a call's shape (ReadableBaseCall)
  bool ClaimsPoints : 1 = false;  // the log claims points for it: above 0 and no D
};

struct TContestLog {
  std::string File;  // as given, or found in a folder given
  TEdiLog Edi;
  bool Checklog = false;
  std::string CheckLogReason;  // why it is a check log: "PSect CHECK", ...
  std::string Call;     // PCall as written
  std::uint32_t Station = NoCall;  // its base call's number
  int BandMhz = 0;
  std::string PSect;    // as written, blanks around it removed
  std::string Locator;  // PWWLo as written
  std::string ScoredLocator;  // PWWLo's first 6 characters, capitals
  std::int64_t ClaimedPoints = 0;  // the sum of its QSOs' own points
  std::vector<TIndexedQso> Qsos;  // in the order of the file
  // Indexes into Qsos with a minute and a received serial, by that serial,
  // minute, then file order: where a miscopied call is looked up.
  std::vector<std::uint32_t> ByReceivedSerial;

  // The record's line as written.
  std::string_view Record(const TIndexedQso& Qso) const;
};

// The numbers of the base calls met, in the order met.
class TCallNumbers {
 public:
  std::uint32_t Number(std::string_view BaseCall);
  const std::string& Call(std::uint32_t Number) const { return *Calls_[Number]; }
  std::size_t Size() const { return Calls_.size(); }

 private:
  std::vector<std::unique_ptr<std::string>> Calls_;
  std::unordered_map<std::string_view, std::uint32_t> Numbers_;  // views into Calls_' strings
};

// True when a base call can be read: 3 or more letters and digits, a digit among them.
bool ReadableBaseCall(std::string_view BaseCall);
// True when a base call is made of letters and digits: it may be a call
// miscopied (YOKDX for YO5KDX).
bool LettersAndDigits(std::string_view BaseCall);

// A log read for the contest, before its calls are numbered: each QSO's
// worked base call in WorkedCalls, in the order of Qsos.
struct TReadContestLog {
  TContestLog Log;
  std::vector<std::string> WorkedCalls;
};

// Reads one log's header and records. Throws TLogError when the log cannot
// take part (no PCall, no band, no PWWLo of 6 or 8 characters, a record that
// cannot be read).
TReadContestLog ReadContestLog(std::string File, std::string Bytes);

// Numbers the calls of a log read, and orders its QSOs by received serial.
TContestLog NumberedLog(TReadContestLog Read, TCallNumbers& Numbers);

}  // namespace qadrix::contest
