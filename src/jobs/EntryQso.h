// One QSO of an EDI entry as it is made from an ADIF record: its fields as
// the entry's QSO record holds them, and what the entry's scoring needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/AdifLog.h"
#include "text/FixedText.h"

namespace qadrix::jobs {

// The fields of a QSO record, each at most as long as the format allows,
// so that a record is at most 75 characters. Points and the flags are the
// entry's scoring.
struct TEntryQso {
  TFixedText<6> Date;   // YYMMDD; empty without a date of the calendar
  TFixedText<4> Time;   // HHMM; empty without a time
  TFixedText<14> Call;  // capitals; ERROR for a record without a call
  char Mode = '0';      // the format's mode code, '0' to '9'
  TFixedText<3> SentReport;
  TFixedText<4> SentNumber;  // 3 digits, 4 from 1000
  TFixedText<3> ReceivedReport;
  TFixedText<4> ReceivedNumber;
  TFixedText<6> Exchange;  // received
  TFixedText<6> Locator;   // received, capitals, its first 6 characters
  std::int32_t Points = 0;  // band multiplier included
  bool NewExchange = false;
  bool NewLocator = false;
  bool NewDxcc = false;
  bool Duplicate = false;
};

// The format's mode code of ADIF's MODE and SUBMODE: SSB, USB, LSB 1; CW 2;
// AM 5; FM 6; RTTY and the digital modes (FT8, FT4, MSK144, JT65, Q65, PSK
// and their kin) 7; SSTV 8; ATV 9; any other '0'.
char EdiModeCode(std::string_view Mode, std::string_view Submode);

// A serial number as the format writes it: 3 digits with leading zeros, 4
// from 1000 (7 is "007"); empty beyond 9999.
std::string EdiSerial(std::int32_t Number);

// What the scoring of an entry needs of a record besides its fields.
struct TMadeQso {
  TEntryQso Qso;
  std::optional<std::int32_t> Minute;  // of its date and time, since 2000 (contest/QsoFields.h)
  std::int16_t Dxcc = -1;              // ADIF's DXCC entity; -1 without one
  // Scores unless it is a duplicate: a call and a locator of 6 or more
  // valid characters.
  bool CanScore = false;
};

// Why a record was made the way it was, for the operator to look at:
// "no GRIDSQUARE: 0 points". Kind is the text without what varies.
struct TRecordNote {
  std::string_view Kind;
  std::string Text;
};

// The QSO of an ADIF record; Notes gets what the operator should look at.
TMadeQso MadeQso(const TAdifRecord& Record, std::vector<TRecordNote>& Notes);

}  // namespace qadrix::jobs
