#include "logs/EdiQsoTrace.h"

#include <algorithm>
#include <cstdint>

#include "text/AsciiCase.h"
#include "text/Blanks.h"

namespace qadrix {

namespace {

// The fields up to the points (field 11) are kept, those after them not.
constexpr std::size_t KeptFields = edi_field::Points;

// The bits of a record's flags, kept in one number with its field count
// above them (one byte up to 15 fields).
constexpr std::uint64_t ErrorCallFlag = 1;
constexpr std::uint64_t DuplicateFlag = 2;
constexpr std::uint64_t ClaimFlag = 4;
constexpr unsigned FlagBits = 3;

// A field length kept in half a byte; 15 says that the length follows as a
// number of its own.
constexpr std::uint64_t LongField = 15;

// Seven bits a byte, the lowest first; the top bit says that more follow.
void AppendNumber(std::uint64_t Number, std::string& Trace) {
  while (Number >= 0x80) {
    Trace += static_cast<char>((Number & 0x7F) | 0x80);
    Number >>= 7;
  }
  Trace += static_cast<char>(Number);
}

std::uint64_t NextNumber(std::string_view Trace, std::size_t& Position) {
  std::uint64_t Number = 0;
  for (unsigned Shift = 0;; Shift += 7) {
    const auto Byte = static_cast<unsigned char>(Trace[Position++]);
    Number |= static_cast<std::uint64_t>(Byte & 0x7F) << Shift;
    if ((Byte & 0x80) == 0) return Number;
  }
}

// The lengths of two fields in one byte, and each that does not fit after it.
void AppendLengthPair(std::uint64_t First, std::uint64_t Second, std::string& Trace) {
  Trace += static_cast<char>(std::min(First, LongField) | std::min(Second, LongField) << 4);
  if (First >= LongField) AppendNumber(First, Trace);
  if (Second >= LongField) AppendNumber(Second, Trace);
}

void ReadLengthPair(std::string_view Trace, std::size_t& Position, std::uint64_t& First, std::uint64_t& Second) {
  const auto Byte = static_cast<unsigned char>(Trace[Position++]);
  First = Byte & 0xF;
  Second = Byte >> 4;
  if (First == LongField) First = NextNumber(Trace, Position);
  if (Second == LongField) Second = NextNumber(Trace, Position);
}

}  // namespace

TEdiTraceWriter::TEdiTraceWriter(const TEdiStretch& Stretch)
    : PreviousLine_(Stretch.LinesBefore), PreviousBegin_(Stretch.Begin) {}

void TEdiTraceWriter::Add(const TEdiQso& Qso, TByteSpan LineSpan, const std::vector<TByteSpan>& Fields,
                          std::string& Trace) {
  AppendNumber(static_cast<std::uint64_t>(Qso.Line - PreviousLine_), Trace);
  AppendNumber(LineSpan.Begin - PreviousBegin_, Trace);
  PreviousLine_ = Qso.Line;
  PreviousBegin_ = LineSpan.Begin;
  AppendNumber(Fields.size() << FlagBits | (Qso.ErrorCall ? ErrorCallFlag : 0) |
                   (Qso.Duplicate ? DuplicateFlag : 0) | (Qso.ClaimedPoints ? ClaimFlag : 0),
               Trace);
  const std::size_t Kept = std::min(Fields.size(), KeptFields);
  for (std::size_t Index = 0; Index < Kept; Index += 2)
    AppendLengthPair(Fields[Index].Length, Index + 1 < Kept ? Fields[Index + 1].Length : 0, Trace);
  if (Qso.ClaimedPoints) AppendNumber(static_cast<std::uint64_t>(*Qso.ClaimedPoints), Trace);
}

void ForEachTracedQso(std::string_view Bytes, const TEdiStretch& Stretch,
                      const std::function<void(const TEdiQso&)>& Visit) {
  const std::string_view Trace = Stretch.Trace;
  long Line = Stretch.LinesBefore;
  std::size_t LineBegin = Stretch.Begin;
  TByteSpan Fields[KeptFields];
  for (std::size_t Position = 0; Position < Trace.size();) {
    TEdiQso Qso;
    Line += static_cast<long>(NextNumber(Trace, Position));
    LineBegin += NextNumber(Trace, Position);
    const std::uint64_t Flags = NextNumber(Trace, Position);
    Qso.Line = Line;
    Qso.ErrorCall = (Flags & ErrorCallFlag) != 0;
    Qso.Duplicate = (Flags & DuplicateFlag) != 0;
    Qso.FieldCount = Flags >> FlagBits;
    const std::size_t Kept = std::min(Qso.FieldCount, KeptFields);
    std::uint64_t Lengths[KeptFields + 1];
    for (std::size_t Index = 0; Index < Kept; Index += 2)
      ReadLengthPair(Trace, Position, Lengths[Index], Lengths[Index + 1]);
    for (std::size_t Index = 0, Begin = LineBegin; Index < Kept; ++Index) {
      Fields[Index] = TByteSpan{Begin, Lengths[Index]};
      Begin += Lengths[Index] + 1;  // and the ';'
    }
    if ((Flags & ClaimFlag) != 0) Qso.ClaimedPoints = static_cast<std::int64_t>(NextNumber(Trace, Position));
    const auto Field = [&](std::size_t Number) {
      return Number <= Kept ? Bytes.substr(Fields[Number - 1].Begin, Fields[Number - 1].Length) : std::string_view();
    };
    SetWrittenFields(Qso, Field);
    Qso.Locator = AsciiCapitals(WithoutBlanksAround(Field(edi_field::Locator)));
    // A record that ends before its points field ends with its last field.
    const TByteSpan& Last = Fields[Kept - 1];
    Qso.PointsSpan = Kept == KeptFields ? Last : TByteSpan{Last.Begin + Last.Length, 0};
    Visit(Qso);
  }
}

}  // namespace qadrix
