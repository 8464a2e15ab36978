/*
 * Turns a CSV of log files and receipt times into rows of seconds since 2000. ReadReceivedTimes
 * loads the bytes and hands them to ReceivedTimesOf, which walks them line by line: CsvFields
 * splits a line, and UtcSecond turns its second field into a number through QsoMinute. The first
 * line that is not blank must be the header, and the rows after it keep their order. Reading stops
 * at the first fault with a TContestError, so a caller gets the complete list or none.
 */
#include "contest/ReceivedTimes.h"

#include "contest/ContestError.h"
#include "contest/ContestRules.h"
#include "contest/QsoFields.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"
#include "text/Blanks.h"

namespace qadrix::contest {

namespace {

// The fields of one CSV line: quotes around a field removed, a doubled
// quote inside one read as one; none for a quote left open.
std::optional<std::vector<std::string>> CsvFields(std::string_view Line) {
  // Starts with one empty field, so a line gives at least one: "a," gives "a" and "".
  std::vector<std::string> Fields(1);
  bool Quoted = false;
  for (std::size_t Index = 0; Index < Line.size(); ++Index) {
    const char Character = Line[Index];
    // Must come before the plain quote test below, which would close the field at the first of two
    // quotes: "a ""b""" reads as a "b".
    if (Quoted && Character == '"' && Index + 1 < Line.size() && Line[Index + 1] == '"') {
      Fields.back() += '"';
      ++Index;
    } else if (Character == '"') {
      Quoted = !Quoted;
    } else if (Character == ',' && !Quoted) {
      Fields.emplace_back();
    } else {
      Fields.back() += Character;
    }
  }
  if (Quoted) return std::nullopt;
  for (std::string& Field : Fields) Field = std::string(WithoutBlanksAround(Field));
  return Fields;
}

bool DigitsAt(std::string_view Text, std::size_t Begin, std::size_t Count) {
  return Begin + Count <= Text.size() && AllAsciiDigits(Text.substr(Begin, Count));
}

}  // namespace

std::optional<std::int64_t> UtcSecond(std::string_view Text) {
  Text = WithoutBlanksAround(Text);
  if (!Text.empty() && (Text.back() == 'Z' || Text.back() == 'z')) Text.remove_suffix(1);
  // 2026-09-09T12:00 with :00 after it, or not
  if ((Text.size() != 16 && Text.size() != 19) || !DigitsAt(Text, 0, 4) || Text[4] != '-' || !DigitsAt(Text, 5, 2) ||
      Text[7] != '-' || !DigitsAt(Text, 8, 2) || (Text[10] != 'T' && Text[10] != 't' && Text[10] != ' ') ||
      !DigitsAt(Text, 11, 2) || Text[13] != ':' || !DigitsAt(Text, 14, 2))
    return std::nullopt;
  int Seconds = 0;
  if (Text.size() == 19) {
    if (Text[16] != ':' || !DigitsAt(Text, 17, 2)) return std::nullopt;
    Seconds = (Text[17] - '0') * 10 + (Text[18] - '0');
    // A leap second written as 60 gives none.
    if (Seconds > 59) return std::nullopt;
  }
  const std::string Date = std::string(Text.substr(0, 4)) + std::string(Text.substr(5, 2)) + std::string(Text.substr(8, 2));
  const std::string Time = std::string(Text.substr(11, 2)) + std::string(Text.substr(14, 2));
  const std::optional<std::int32_t> Minute = QsoMinute(Date, Time);
  if (!Minute) return std::nullopt;
  // Widened to 64 bits before the product, since the minutes of late years times 60 pass 32 bits.
  // 2000-01-02T00:01:30Z is minute 1441, so 86490 seconds.
  return std::int64_t{*Minute} * 60 + Seconds;
}

std::vector<TReceivedRow> ReceivedTimesOf(std::string_view Bytes, const std::string& FileName) {
  // A UTF-8 byte order mark would otherwise stick to the header's first field, which would then
  // not equal File.
  if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") Bytes.remove_prefix(3);
  std::vector<TReceivedRow> Rows;
  long Number = 0;
  bool HeaderRead = false;
  while (!Bytes.empty()) {
    const std::size_t End = std::min(Bytes.find('\n'), Bytes.size());
    std::string_view Line = Bytes.substr(0, End);
    Bytes.remove_prefix(std::min(End + 1, Bytes.size()));
    // Counts blank lines too, so that a refusal names the line as an editor shows it.
    ++Number;
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    if (WithoutBlanksAround(Line).empty()) continue;
    const auto Refuse = [&](const std::string& What) {
      throw TContestError(FileName + ": line " + std::to_string(Number) + ": " + What);
    };
    const std::optional<std::vector<std::string>> Fields = CsvFields(Line);
    if (!Fields) Refuse("a quote is not closed");
    if (!HeaderRead) {
      if (Fields->size() != 2 || !EqualIgnoringAsciiCase((*Fields)[0], "File") ||
          !EqualIgnoringAsciiCase((*Fields)[1], "Received"))
        Refuse("the first row must be the header File,Received");
      HeaderRead = true;
      continue;
    }
    if (Fields->size() != 2 || (*Fields)[0].empty()) Refuse("a row must be a log's file and the time it was received");
    const std::optional<std::int64_t> Second = UtcSecond((*Fields)[1]);
    if (!Second)
      Refuse("\"" + (*Fields)[1] + "\" cannot be read as a UTC date and time such as 2026-09-09T12:00:00Z");
    Rows.push_back({(*Fields)[0], *Second, Number});
  }
  if (!HeaderRead) throw TContestError(FileName + ": the header File,Received is missing");
  return Rows;
}

std::vector<TReceivedRow> ReadReceivedTimes(const std::string& FileName) {
  return ReceivedTimesOf(ReadContestFile(FileName), FileName);
}

}  // namespace qadrix::contest
