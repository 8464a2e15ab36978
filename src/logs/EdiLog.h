// An EDI contest log (REG1TEST) as read for checking and correcting: the
// header values that the check uses, the QSO records, and warnings for the
// format's rules. Every position refers to the file's own bytes, so that a
// correction can change a value and keep every other byte.
//
// The reader takes what real logs hold: CR LF, LF or CR line ends, a UTF-8
// byte order mark, blank lines or a mail header before [REG1TEST;1], that
// line spelt with look-alike characters ([REGITEST;1], l for 1, O for 0) or
// in any case, blanks around section lines, keywords in any case, no
// [Remarks], no [END;...] or QSO records after it, control characters and
// bytes outside 7-bit ASCII in free text, records with their last fields
// left out, locators in lower case (read as capitals), reports and serial
// numbers out of form. Each of these gives a warning. A QSO record typed in
// [Remarks] stays a remark, and text after [END;...] that is not a QSO
// record (a mail footer) is no part of the log; a warning names either. A
// file without a [REG1TEST;1] line among its first lines, without a
// [QSORecords;N] line, with a record without date, time and call, or with
// a second [REG1TEST;1] after the header (two logs in one file) cannot be
// read: TLogError.
//
// Each record is split into its fields once, by the reading, and kept in a
// few bytes (logs/EdiQsoTrace.h), never as a whole record, so that a log
// takes little more memory than its bytes: ForEachEdiQsoOfStretch hands the
// records out again from what the reading kept. The reader marks stretches
// of a few hundred records that are handed out apart, each on its own (and
// on several threads at once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/ByteSpan.h"
#include "logs/LogWarnings.h"

namespace qadrix {

struct TEdiHeaderValue {
  long Line = 0;      // 1-based line number
  std::string Value;  // blanks around it removed
  TByteSpan Span;     // where Value stands in the file
};

struct TEdiQso {
  long Line = 0;
  // Fields as written, in the log's bytes (empty when the record ends before
  // them): 1 date, 2 time, 3 call, 4 mode, 5 and 6 the sent report and serial, 7 and 8
  // the received ones.
  std::string_view Date;
  std::string_view Time;
  std::string_view Call;
  std::string_view Mode;  // field 4: the EDI mode code, 0 to 9
  std::string_view SentReport;
  std::string_view SentSerial;
  std::string_view ReceivedReport;
  std::string_view ReceivedSerial;
  std::string Locator;    // field 10, letters made capitals
  bool ErrorCall = false;  // the call is ERROR
  bool Duplicate = false;  // field 15 is D
  std::optional<std::int64_t> ClaimedPoints;  // field 11, when it holds digits
  std::size_t FieldCount = 0;
  // Field 11 in the file; for a record that ends before it, the empty span
  // at the end of its line.
  TByteSpan PointsSpan;
};

// The 1-based numbers of the fields of a QSO record.
namespace edi_field {
inline constexpr std::size_t Date = 1;
inline constexpr std::size_t Time = 2;
inline constexpr std::size_t Call = 3;
inline constexpr std::size_t Mode = 4;
inline constexpr std::size_t SentReport = 5;
inline constexpr std::size_t SentSerial = 6;
inline constexpr std::size_t ReceivedReport = 7;
inline constexpr std::size_t ReceivedSerial = 8;
inline constexpr std::size_t Locator = 10;
inline constexpr std::size_t Points = 11;
inline constexpr std::size_t Duplicate = 15;
inline constexpr std::size_t Count = 15;  // in a whole record
}  // namespace edi_field

// The fields of Qso that are kept as written, from FieldOf(N): the bytes of
// field N, empty when the record ends before it.
template <typename TFieldOf>
void SetWrittenFields(TEdiQso& Qso, const TFieldOf& FieldOf) {
  Qso.Date = FieldOf(edi_field::Date);
  Qso.Time = FieldOf(edi_field::Time);
  Qso.Call = FieldOf(edi_field::Call);
  Qso.Mode = FieldOf(edi_field::Mode);
  Qso.SentReport = FieldOf(edi_field::SentReport);
  Qso.SentSerial = FieldOf(edi_field::SentSerial);
  Qso.ReceivedReport = FieldOf(edi_field::ReceivedReport);
  Qso.ReceivedSerial = FieldOf(edi_field::ReceivedSerial);
}

// Where a stretch of the QSO records starts: always at the start of a line.
struct TEdiStretch {
  std::size_t Begin = 0;    // offset in the file
  long LinesBefore = 0;     // lines of the file before it
  long RecordsBefore = 0;   // QSO records before it
  bool AfterEnd = false;    // it starts after the [END;...] line
  std::string Trace;        // its records as the reading found them (logs/EdiQsoTrace.h)
};

struct TEdiLog {
  std::string FileName;
  std::string Bytes;  // the whole file
  // Header values by keyword in capitals ("CQSOP"); the first of a repeated
  // keyword counts.
  std::map<std::string, TEdiHeaderValue> Header;
  std::optional<long> DeclaredRecords;  // N of [QSORecords;N]
  long Records = 0;                     // QSO records in the file
  TLogWarnings Warnings;
  std::vector<TEdiStretch> Stretches;  // in the order of the file
};

// Reads an EDI log from its bytes. FileName names it in errors only.
TEdiLog ReadEdiLog(std::string FileName, std::string Bytes);

// Hands each QSO record of the stretch to Visit, in the order of the file,
// as the reading found it. Stretches of one log may be handed out on
// several threads at once.
void ForEachEdiQsoOfStretch(const TEdiLog& Log, std::size_t Stretch, const std::function<void(const TEdiQso&)>& Visit);

}  // namespace qadrix
