// What the reading of an EDI log found in each QSO record of a stretch,
// kept in a few bytes a record, so that the check, the report, the JSON,
// the correction and the contest hand the records out again without
// splitting a line a second time. A record is kept as variable-length
// numbers: its line and where the line starts (each from the record
// before), its field count with whether the call is ERROR, the record a
// duplicate and a claim there, the lengths of its first 11 fields (each
// field starts after the one before and its ';'; two lengths under 15 to a
// byte), and its claimed points. An ordinary record of about 55 bytes takes
// 11; "1;2;3" takes 5.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/ByteSpan.h"
#include "logs/EdiLog.h"

namespace qadrix {

// Appends the records of one stretch to its trace, in the order of the file.
class TEdiTraceWriter {
 public:
  explicit TEdiTraceWriter(const TEdiStretch& Stretch);

  // Qso as read from the line at LineSpan, split into Fields.
  void Add(const TEdiQso& Qso, TByteSpan LineSpan, const std::vector<TByteSpan>& Fields, std::string& Trace);

 private:
  long PreviousLine_;
  std::size_t PreviousBegin_;
};

// Hands Visit each record kept in the stretch's trace, as the reading
// found it, in the order of the file. Bytes are the log's.
void ForEachTracedQso(std::string_view Bytes, const TEdiStretch& Stretch,
                      const std::function<void(const TEdiQso&)>& Visit);

}  // namespace qadrix
