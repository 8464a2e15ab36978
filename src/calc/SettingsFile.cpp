#include "calc/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

#include "calc/FileErrors.h"
#include "calc/PosixFile.h"

namespace qadrix {

namespace {

// --- The integer syntax of lines 3 and 4 ---------------------------------

bool IsDecimalDigit(char C) { return C >= '0' && C <= '9'; }

int HexDigitValue(char C) {
  if (IsDecimalDigit(C)) return C - '0';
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
    if (!IsDecimalDigit(C)) return std::nullopt;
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

// Hands out the lines of a text that arrives in pieces. A line ends at LF or
// CR LF (a lone CR stays part of the line); the text after the last line end
// is the last line, and every line beyond the end is empty.
class TLineReader {
 public:
  // Fill appends the next piece of the text and returns false at its end.
  explicit TLineReader(std::function<bool(std::string&)> Fill) : Fill_(std::move(Fill)) {}
  // The whole text at once.
  explicit TLineReader(std::string_view Text) : Buffer_(Text), AtEnd_(true) {}

  std::string Next() {
    for (;;) {
      const std::size_t LineFeed = Buffer_.find('\n');
      if (LineFeed != std::string::npos) {
        std::string Line = Buffer_.substr(0, LineFeed);
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Buffer_.erase(0, LineFeed + 1);
        return Line;
      }
      if (AtEnd_) return std::exchange(Buffer_, std::string());
      AtEnd_ = !Fill_(Buffer_);
    }
  }

 private:
  std::function<bool(std::string&)> Fill_;
  std::string Buffer_;
  bool AtEnd_ = false;
};

// Each value is applied as soon as its line is read, so a failure part of
// the way leaves the earlier values in force. Lines after the fifth are not read.
void ApplySettingsLines(TLineReader& Lines, TSettingsTarget& Target) {
  Target.SetLocatorAText(Lines.Next());
  Target.SetLocatorBText(Lines.Next());
  Target.SetWindowTop(SettingsInteger(Lines.Next()));
  Target.SetWindowLeft(SettingsInteger(Lines.Next()));
  Target.SetSaveToFile(Lines.Next() == "1");
}

// Appends the next piece of the file; false at its end.
bool ReadPiece(const TFileDescriptor& File, std::string& Buffer) {
  char Piece[4096];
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

// The new file is written under a name of this process beside the settings
// file, then renamed over it.
std::string TemporarySettingsName() {
  return std::string(SettingsFileName) + "." + std::to_string(::getpid()) + ".tmp";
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
  TLineReader Lines(Contents);
  ApplySettingsLines(Lines, Target);
}

void LoadSettings(TSettingsTarget& Target) {
  const int Descriptor = ::open(SettingsFileName, O_RDONLY | O_CLOEXEC);
  if (Descriptor < 0) {
    if (errno == ENOENT) return;  // no settings file: the window keeps its own values
    throw TInOutError("read", SettingsFileName, errno);
  }
  TFileDescriptor File(Descriptor, SettingsFileName);
  TLineReader Lines([&File](std::string& Buffer) { return ReadPiece(File, Buffer); });
  ApplySettingsLines(Lines, Target);
  File.Close();
}

void SaveSettings(const TSettingsTarget& Target) {
  const std::string Contents = SettingsText(Target);
  const std::string TemporaryName = TemporarySettingsName();
  // Errors name the settings file, which is what the user knows.
  const int Descriptor = ::open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (Descriptor < 0) throw TInOutError("create", SettingsFileName, errno);
  TFileDescriptor File(Descriptor, SettingsFileName);
  try {
    File.WriteAll(Contents);
    File.Flush();  // the data is on the disk before the new name points to it
    File.Close();
    if (::rename(TemporaryName.c_str(), SettingsFileName) != 0) throw TInOutError("replace", SettingsFileName, errno);
  } catch (const TInOutError&) {
    // The earlier settings file has not been touched; only the new one goes.
    ::unlink(TemporaryName.c_str());
    throw;
  }
  FlushWorkingDirectory();
}

}  // namespace qadrix
