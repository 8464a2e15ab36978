#include "logs/AdifLog.h"

#include <algorithm>
#include <string>

#include "logs/LogFiles.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"
#include "text/ShownField.h"
#include "text/Utf8.h"

namespace qadrix {

namespace {

constexpr std::size_t LongestLengthDigits = 9;  // a field of up to 999,999,999 bytes

bool IsNameCharacter(char Character) {
  return Character > ' ' && Character < 127 && Character != '<' && Character != '>' && Character != ':' &&
         Character != ',' && Character != '{' && Character != '}';
}

}  // namespace

TAdifReader::TAdifReader(std::string_view Bytes) : Bytes_(Bytes) {
  std::size_t First = Bytes_.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;
  First = std::min(Bytes_.find_first_not_of(" \t\r\n", First), Bytes_.size());
  if (First == Bytes_.size() || Bytes_[First] == '<') return;  // no header
  TAdifField Field;
  TByteSpan EndTag;
  while ((Position_ = Bytes_.find('<', Position_)) != std::string_view::npos) {
    if (ReadTag(Field, EndTag) == TTag::EndOfHeader) {
      HeaderEnd_ = Position_;
      return;
    }
  }
  Damaged(First, "the file has a header (it does not start with '<') that no <EOH> ends: not an ADI log");
}

bool TAdifReader::NextRecord(TAdifRecord& Record) {
  Record.Fields.clear();
  Record.Complete = false;
  Position_ = std::max(Position_, HeaderEnd_);
  TAdifField Field;
  while ((Position_ = Bytes_.find('<', Position_)) != std::string_view::npos) {
    switch (ReadTag(Field, Record.EndTag)) {
      case TTag::Field: Record.Fields.push_back(Field); break;
      case TTag::EndOfRecord: Record.Complete = true; return true;
      case TTag::EndOfHeader:
      case TTag::None: break;
    }
  }
  Position_ = Bytes_.size();
  Record.EndTag = TByteSpan{Bytes_.size(), 0};
  return !Record.Fields.empty();
}

TAdifReader::TTag TAdifReader::ReadTag(TAdifField& Field, TByteSpan& EndTag) {
  const std::size_t Open = Position_;
  std::size_t Cursor = Open + 1;
  while (Cursor < Bytes_.size() && IsNameCharacter(Bytes_[Cursor])) ++Cursor;
  const std::string_view Name = Bytes_.substr(Open + 1, Cursor - Open - 1);
  Position_ = Open + 1;  // unless a tag is found, the '<' is text
  if (Name.empty() || Cursor == Bytes_.size()) return TTag::None;
  if (Bytes_[Cursor] == '>') {
    const bool EndOfRecord = EqualIgnoringAsciiCase(Name, "EOR");
    if (!EndOfRecord && !EqualIgnoringAsciiCase(Name, "EOH")) return TTag::None;
    Position_ = Cursor + 1;
    EndTag = TByteSpan{Open, Position_ - Open};
    return EndOfRecord ? TTag::EndOfRecord : TTag::EndOfHeader;
  }
  if (Bytes_[Cursor] != ':') return TTag::None;
  const std::size_t DigitsBegin = ++Cursor;
  while (Cursor < Bytes_.size() && IsAsciiDigit(Bytes_[Cursor])) ++Cursor;
  const std::size_t DigitCount = Cursor - DigitsBegin;
  if (DigitCount == 0 || DigitCount > LongestLengthDigits || Cursor == Bytes_.size()) return TTag::None;
  if (Bytes_[Cursor] == ':') {  // a type: letters
    ++Cursor;
    while (Cursor < Bytes_.size() && IsNameCharacter(Bytes_[Cursor])) ++Cursor;
    if (Cursor == Bytes_.size()) return TTag::None;
  }
  if (Bytes_[Cursor] != '>') return TTag::None;
  const std::size_t Length = std::stoul(std::string(Bytes_.substr(DigitsBegin, DigitCount)));
  const std::size_t DataBegin = Cursor + 1;
  if (Length > Bytes_.size() - DataBegin)
    Damaged(Open, "the field <" + CutField(Name) + "> has " + std::to_string(Length) +
                      " bytes of data, but the file ends after " + std::to_string(Bytes_.size() - DataBegin));
  Field = TAdifField{Name, TByteSpan{DigitsBegin, DigitCount}, TByteSpan{DataBegin, Length},
                     Bytes_.substr(DataBegin, Length)};
  Position_ = DataBegin + Length;
  return TTag::Field;
}

void TAdifReader::Damaged(std::size_t Position, const std::string& Problem) const {
  const auto Line = 1 + std::count(Bytes_.begin(), Bytes_.begin() + static_cast<std::ptrdiff_t>(Position), '\n');
  throw TLogError("line " + std::to_string(Line) + ": " + Problem);
}

}  // namespace qadrix
