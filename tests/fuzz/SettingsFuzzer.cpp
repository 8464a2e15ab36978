// Feeds arbitrary bytes to the integer syntax of the settings file and, as
// the whole text of a settings file, to its reader. Besides crashes, hangs
// and sanitizer reports it catches two kinds of wrong answers:
// - SettingsInteger must agree with a reference built on std::from_chars;
// - whatever the reader accepts must read back the same after it has been
//   written out as a settings file (but for a first line that begins with
//   the bytes of a UTF-8 byte order mark, which reading skips);
// - a line is refused as too long exactly when it is, by a reference that
//   splits the text into lines independently.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/SettingsFile.h"
#include "files/FileErrors.h"

namespace {

// The integer syntax, read independently: blanks, a sign, a prefix, then
// digits of the base that from_chars must consume to the end.
std::optional<std::int32_t> ReferenceInteger(std::string_view Text) {
  Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
  bool Negative = false;
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  int Base = 10;
  for (const std::string_view Prefix : {"0x", "0X", "$", "x", "X"}) {
    if (Text.starts_with(Prefix)) {
      Base = 16;
      Text.remove_prefix(Prefix.size());
      break;
    }
  }
  if (Text.empty()) return std::nullopt;
  std::uint64_t Magnitude = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Magnitude, Base);
  if (End != Text.data() + Text.size() || Error != std::errc()) return std::nullopt;
  if (Base == 16) {
    if (Magnitude > 0xFFFFFFFFu) return std::nullopt;  // more than 8 significant digits
    const std::uint32_t Pattern = Negative ? 0u - static_cast<std::uint32_t>(Magnitude)
                                           : static_cast<std::uint32_t>(Magnitude);
    return static_cast<std::int32_t>(Pattern);
  }
  if (Magnitude > (Negative ? 2147483648u : 2147483647u)) return std::nullopt;
  return static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Magnitude)
                                            : static_cast<std::int64_t>(Magnitude));
}

std::optional<std::int32_t> SettingsIntegerOrNothing(std::string_view Text) {
  try {
    return qadrix::SettingsInteger(Text);
  } catch (const qadrix::TConversionError& Error) {
    if (Error.Text() != Text) __builtin_trap();  // the message must quote the text itself
    return std::nullopt;
  }
}

// Line Number (from 1) of Bytes: up to its LF, less a CR just before the LF;
// empty beyond the end.
std::string_view ReferenceLine(std::string_view Bytes, int Number) {
  for (int Line = 1;; ++Line) {
    const std::size_t LineFeed = Bytes.find('\n');
    std::string_view Text = Bytes.substr(0, LineFeed);
    if (LineFeed != std::string_view::npos && Text.ends_with('\r')) Text.remove_suffix(1);
    if (Line == Number) return Text;
    if (LineFeed == std::string_view::npos) return {};
    Bytes.remove_prefix(LineFeed + 1);
  }
}

class TValues : public qadrix::TSettingsTarget {
 public:
  std::string A, B;
  std::int32_t Top = 0, Left = 0;
  bool Switch = false;

  std::string LocatorAText() const override { return A; }
  std::string LocatorBText() const override { return B; }
  std::int32_t WindowTop() const override { return Top; }
  std::int32_t WindowLeft() const override { return Left; }
  bool SaveToFile() const override { return Switch; }
  void SetLocatorAText(const std::string& Text) override { A = Text; }
  void SetLocatorBText(const std::string& Text) override { B = Text; }
  void SetWindowTop(std::int32_t Value) override { Top = Value; }
  void SetWindowLeft(std::int32_t Value) override { Left = Value; }
  void SetSaveToFile(bool On) override { Switch = On; }

  bool operator==(const TValues& Other) const {
    return A == Other.A && B == Other.B && Top == Other.Top && Left == Other.Left && Switch == Other.Switch;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);

  if (SettingsIntegerOrNothing(Bytes) != ReferenceInteger(Bytes)) __builtin_trap();

  // The reader skips a UTF-8 byte order mark at the start; so does the
  // reference's splitting into lines.
  std::string_view Lines = Bytes;
  if (Lines.starts_with("\xEF\xBB\xBF")) Lines.remove_prefix(3);

  TValues Loaded;
  try {
    qadrix::ApplySettingsText(Bytes, Loaded);
  } catch (const qadrix::TOverlongLineError& Error) {
    const std::string_view Line = ReferenceLine(Lines, Error.LineNumber());
    if (Line.size() <= qadrix::SettingsLineLimit) __builtin_trap();
    if (Error.Text() != Line.substr(0, qadrix::SettingsLineLimit + 1)) __builtin_trap();
    return 0;
  } catch (const qadrix::TConversionError&) {
    return 0;
  }
  for (int Number = 1; Number <= 5; ++Number) {
    if (ReferenceLine(Lines, Number).size() > qadrix::SettingsLineLimit) __builtin_trap();  // accepted too long
  }
  TValues Again;
  qadrix::ApplySettingsText(qadrix::SettingsText(Loaded), Again);  // a written file always reads
  // A first line that begins with the bytes of a UTF-8 byte order mark loses
  // them when read back: a file cannot tell them from the mark an editor puts.
  if (Loaded.A.starts_with("\xEF\xBB\xBF")) return 0;
  if (!(Again == Loaded)) __builtin_trap();
  return 0;
}
