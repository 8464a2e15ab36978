#include "calc/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/PosixFile.h"
#include "text/AsciiDigits.h"
#include "text/Utf8.h"

namespace qadrix {

namespace {

// --- The integer syntax of lines 3 and 4 ---------------------------------

int HexDigitValue(char C) {
  if (IsAsciiDigit(C)) return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Decimal digits to the end; the signed value must fit in 32 bits.
std::optional<std::int32_t> DecimalValue(std::string_view Digits, bool Negative) {
  if (Digits.empty()) return std::nullopt;
  constexpr std::int64_t Largest = 2147483648;  // the magnitude of -2^31
  std::int64_t Magnitude = 0;
  for (const char C : Digits) {
    if (!IsAsciiDigit(C)) return std::nullopt;
    Magnitude = Magnitude * 10 + (C - '0');
    if (Magnitude > Largest) return std::nullopt;  // stops before any overflow
  }
  const std::int64_t Value = Negative ? -Magnitude : Magnitude;
  if (Value > Largest - 1) return std::nullopt;
  return static_cast<std::int32_t>(Value);
}

// Hexadecimal digits to the end, at most 8 of them after any leading zeros,
// read as a 32-bit pattern: "$FFFFFFFF" is -1, "-$FFFFFFFF" is 1 and
// "-$80000000" is -2147483648 (the negation wraps around in 32 bits).
std::optional<std::int32_t> HexPattern(std::string_view Digits, bool Negative) {
  if (Digits.empty()) return std::nullopt;
  std::uint32_t Pattern = 0;
  int Significant = 0;
  for (const char C : Digits) {
    const int Digit = HexDigitValue(C);
    if (Digit < 0) return std::nullopt;
    if (Significant > 0 || Digit != 0) ++Significant;
    if (Significant > 8) return std::nullopt;
    Pattern = Pattern << 4 | static_cast<std::uint32_t>(Digit);
  }
  if (Negative) Pattern = 0u - Pattern;
  return static_cast<std::int32_t>(Pattern);
}

std::optional<std::int32_t> ParseSettingsInteger(std::string_view Text) {
  const std::size_t First = Text.find_first_not_of(' ');  // blanks only, not tabs
  if (First == std::string_view::npos) return std::nullopt;
  Text.remove_prefix(First);
  const bool Negative = Text.front() == '-';
  if (Negative || Text.front() == '+') Text.remove_prefix(1);
  if (Text.starts_with("0x") || Text.starts_with("0X")) return HexPattern(Text.substr(2), Negative);
  if (Text.starts_with('$') || Text.starts_with('x') || Text.starts_with('X')) {
    return HexPattern(Text.substr(1), Negative);
  }
  return DecimalValue(Text, Negative);
}

// --- Lines -----------------------------------------------------------------

constexpr const char* LineEnd = "\r\n";

// The bytes asked for at a time, from the file or from a text.
constexpr std::size_t PieceBytes = 4096;

// Hands out the lines of a text that arrives in pieces. A UTF-8 byte order
// mark at the very start, which some editors put there, is no part of the
// first line. A line ends at LF or CR LF (a lone CR stays part of the line);
// the text after the last line end is the last line, and every line beyond
// the end is empty. A line longer
// than SettingsLineLimit raises TOverlongLineError as soon as that shows, so
// no more than the limit and one piece is taken in for a line, and every
// byte taken in is searched once.
class TSettingsLines {
 public:
  // Fill appends the next piece of the text and returns false at its end.
  explicit TSettingsLines(std::function<bool(std::string&)> Fill) : Fill_(std::move(Fill)) {}

  std::string Next() {
    if (++LineNumber_ == 1) SkipByteOrderMark();
    for (;;) {
      const std::size_t LineFeed = Buffer_.find('\n', Searched_);
      if (LineFeed != std::string::npos) {
        std::string Line = Buffer_.substr(0, LineFeed);
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Buffer_.erase(0, LineFeed + 1);
        Searched_ = 0;
        return WithinLimit(std::move(Line));
      }
      Searched_ = Buffer_.size();
      // No LF yet: the line has at least the bytes of the buffer, less a CR
      // at its end that the next piece may show to be part of a CR LF.
      if (Buffer_.size() > SettingsLineLimit + 1) Overlong(Buffer_);
      if (AtEnd_) return WithinLimit(std::exchange(Buffer_, std::string()));
      AtEnd_ = !Fill_(Buffer_);
    }
  }

 private:
  std::string WithinLimit(std::string Line) const {
    if (Line.size() > SettingsLineLimit) Overlong(Line);
    return Line;
  }

  void SkipByteOrderMark() {
    while (Buffer_.size() < Utf8ByteOrderMark.size() && !AtEnd_) AtEnd_ = !Fill_(Buffer_);
    if (Buffer_.starts_with(Utf8ByteOrderMark)) Buffer_.erase(0, Utf8ByteOrderMark.size());
  }

  [[noreturn]] void Overlong(std::string_view Line) const {
    throw TOverlongLineError(SettingsFileName, LineNumber_, SettingsLineLimit,
                             std::string(Line.substr(0, SettingsLineLimit + 1)));
  }

  std::function<bool(std::string&)> Fill_;
  std::string Buffer_;
  std::size_t Searched_ = 0;  // the bytes at the start of Buffer_ known to hold no LF
  bool AtEnd_ = false;
  int LineNumber_ = 0;
};

// Each value is applied as soon as its line is read, so a failure part of
// the way leaves the earlier values in force. Lines after the fifth are not read.
void ApplySettingsLines(TSettingsLines& Lines, TSettingsTarget& Target) {
  Target.SetLocatorAText(Lines.Next());
  Target.SetLocatorBText(Lines.Next());
  Target.SetWindowTop(SettingsInteger(Lines.Next()));
  Target.SetWindowLeft(SettingsInteger(Lines.Next()));
  Target.SetSaveToFile(Lines.Next() == "1");
}

// Appends the next piece of the file; false at its end.
bool ReadPiece(const TFileDescriptor& File, std::string& Buffer) {
  char Piece[PieceBytes];
  for (;;) {
    const ssize_t Count = ::read(File.Get(), Piece, sizeof Piece);
    if (Count > 0) {
      Buffer.append(Piece, static_cast<std::size_t>(Count));
      return true;
    }
    if (Count == 0) return false;
    if (errno != EINTR) throw TInOutError("read", File.FileName(), errno);
  }
}

}  // namespace

std::int32_t SettingsInteger(std::string_view Text) {
  const std::optional<std::int32_t> Value = ParseSettingsInteger(Text);
  if (!Value) throw TConversionError(std::string(Text));
  return *Value;
}

std::string SettingsText(const TSettingsTarget& Target) {
  return Target.LocatorAText() + LineEnd + Target.LocatorBText() + LineEnd + std::to_string(Target.WindowTop()) +
         LineEnd + std::to_string(Target.WindowLeft()) + LineEnd + (Target.SaveToFile() ? "1" : "0") + LineEnd;
}

void ApplySettingsText(std::string_view Contents, TSettingsTarget& Target) {
  TSettingsLines Lines([&Contents](std::string& Buffer) {
    if (Contents.empty()) return false;
    const std::string_view Piece = Contents.substr(0, PieceBytes);
    Buffer.append(Piece);
    Contents.remove_prefix(Piece.size());
    return true;
  });
  ApplySettingsLines(Lines, Target);
}

void LoadSettings(TSettingsTarget& Target) {
  std::optional<TFileDescriptor> File = OpenRegularFile(SettingsFileName, O_RDONLY, "read");
  if (!File) return;  // no settings file: the window keeps its own values
  TSettingsLines Lines([&File](std::string& Buffer) { return ReadPiece(*File, Buffer); });
  ApplySettingsLines(Lines, Target);
  File->Close();
}

void SaveSettings(const TSettingsTarget& Target) { ReplaceFileWhole(SettingsFileName, SettingsText(Target)); }

}  // namespace qadrix
