// An EDI contest log (REG1TEST) as read for checking and correcting: the
// header values that the check uses, the QSO records, and warnings for the
// format's rules. Every position refers to the file's own bytes, so that a
// correction can change a value and keep every other byte.
//
// The reader takes what real logs hold: CR LF, LF or CR line ends, a UTF-8
// byte order mark, blank lines or a mail header before [REG1TEST;1], that
// line spelt with look-alike characters ([REGITEST;1], l for 1, O for 0) or
// in any case, blanks around section lines, keywords in any case, no
// [Remarks], no [END;...] or QSO records after it, bytes outside 7-bit
// ASCII in free text, records with their last fields left out and locators
// in lower case (read as capitals). Each of these gives a warning. A file
// without a [REG1TEST;1] line among its first lines, without a
// [QSORecords;N] line, or with a record without date, time and call cannot
// be read: TLogError.
//
// The records are not held in memory: ForEachEdiQso reads them again from
// the file's bytes, so that a log takes little more memory than its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
  std::string_view Call;  // field 3 as written, in the log's bytes
  std::string Locator;    // field 10, letters made capitals
  bool ErrorCall = false;  // the call is ERROR
  bool Duplicate = false;  // field 15 is D
  std::optional<std::int64_t> ClaimedPoints;  // field 11, when it holds digits
  std::size_t FieldCount = 0;
  // Field 11 in the file; for a record that ends before it, the empty span
  // at the end of its line.
  TByteSpan PointsSpan;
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
};

// Reads an EDI log from its bytes. FileName names it in errors only.
TEdiLog ReadEdiLog(std::string FileName, std::string Bytes);

// Hands each QSO record of Log to Visit, in the order of the file.
void ForEachEdiQso(const TEdiLog& Log, const std::function<void(const TEdiQso&)>& Visit);

}  // namespace qadrix
