#include "logs/EdiLog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "logs/EdiQsoTrace.h"
#include "logs/LogFiles.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"
#include "text/Blanks.h"
#include "text/ShownField.h"
#include "text/Utf8.h"

namespace qadrix {

namespace {

constexpr std::size_t LongestLine = 75;  // bytes, line end not counted
constexpr std::size_t LongestSerial = 4;  // digits
constexpr std::string_view FileIdentifier = "[REG1TEST;1]";
// Lines before [REG1TEST;1] that are skipped: blank lines or a mail header
// that came with the log.
constexpr long LongestPreamble = 50;
// A stretch of QSO records, handed out apart from the others, ends after this many
// records or bytes: a few milliseconds of work for a thread.
constexpr long StretchRecords = 256;
constexpr std::size_t StretchBytes = 64 * 1024;

enum class TSection { Preamble, Header, Remarks, Records, End };

bool StartsIgnoringCase(std::string_view Text, std::string_view Prefix) {
  return Text.size() >= Prefix.size() && EqualIgnoringAsciiCase(Text.substr(0, Prefix.size()), Prefix);
}

bool IsDigits(std::string_view Text) {
  return !Text.empty() && AllAsciiDigits(Text);
}

// An RS or RST report: readability 1 to 5, strength 1 to 9 and, for CW, a
// tone 1 to 9 or A, which stands for the tone of an aurora signal (59A).
bool IsReport(std::string_view Report) {
  const auto InRange = [](char C, char First, char Last) { return C >= First && C <= Last; };
  if (Report.size() != 2 && Report.size() != 3) return false;
  if (!InRange(Report[0], '1', '5') || !InRange(Report[1], '1', '9')) return false;
  return Report.size() == 2 || InRange(Report[2], '1', '9') || Report[2] == 'A';
}

// The call of a line that is a QSO record by its start: a date of 6
// digits, a time of 4 and a call, separated by semicolons
// (160507;1718;LZ2AB;...); empty for any other line.
std::string_view QsoCallOf(std::string_view Line) {
  const std::size_t DateEnd = Line.find(';');
  if (DateEnd != 6 || !IsDigits(Line.substr(0, 6))) return {};
  const std::size_t TimeEnd = Line.find(';', DateEnd + 1);
  if (TimeEnd != DateEnd + 5 || !IsDigits(Line.substr(DateEnd + 1, 4))) return {};
  const std::string_view Call = Line.substr(TimeEnd + 1, Line.find(';', TimeEnd + 1) - TimeEnd - 1);
  return std::all_of(Call.begin(), Call.end(), IsBlank) ? std::string_view() : Call;
}

bool IsQsoShaped(std::string_view Line) { return !QsoCallOf(Line).empty(); }

bool IsBlankLine(std::string_view Text) {
  return std::all_of(Text.begin(), Text.end(), IsBlank);
}

// Blanks (space and tab) around Span removed.
TByteSpan TrimBlanks(std::string_view Bytes, TByteSpan Span) {
  while (Span.Length > 0 && IsBlank(Bytes[Span.Begin])) {
    ++Span.Begin;
    --Span.Length;
  }
  while (Span.Length > 0 && IsBlank(Bytes[Span.Begin + Span.Length - 1])) --Span.Length;
  return Span;
}

// Capitals, with the look-alikes of digits read as the digits: I and L as
// 1, O as 0.
char LookAlikeFolded(char Character) {
  const char Capital = AsciiCapital(Character);
  return Capital == 'I' || Capital == 'L' ? '1' : Capital == 'O' ? '0' : Capital;
}

// True for [REG1TEST;1] in any case and with look-alikes ([REGITEST;1]).
bool IsFileIdentifier(std::string_view Text) {
  return Text.size() == FileIdentifier.size() &&
         std::equal(Text.begin(), Text.end(), FileIdentifier.begin(),
                    [](char A, char B) { return LookAlikeFolded(A) == LookAlikeFolded(B); });
}

std::string Counted(long Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// Walks the file line by line, once: checks the format, warns, reads the
// header, marks the stretches of the QSO records and keeps each record's
// trace in its stretch.
class TEdiReader {
 public:
  // Reads Log.Bytes into Log.
  explicit TEdiReader(TEdiLog& Log) : Log_(&Log), Bytes_(Log.Bytes) {}

  void Read() {
    std::size_t Position = 0;
    if (Bytes_.starts_with(Utf8ByteOrderMark)) {
      Position = Utf8ByteOrderMark.size();
      Warn(1, "the file starts with a UTF-8 byte order mark");
    }
    ReadLines(Position);
    if (!Log_->Stretches.empty()) Log_->Stretches.back().Trace.shrink_to_fit();
    if (LineNumber_ == 0) throw TLogError("the file is empty, not an EDI log");
    if (Section_ == TSection::Preamble) NotAnEdiLog();
    if (Section_ != TSection::Records && Section_ != TSection::End)
      throw TLogError("line " + std::to_string(LineNumber_) +
                      ": the file ends before its [QSORecords;N] line: not a whole EDI log");
    if (LfLines_ > 0) Warn(0, Counted(LfLines_, "line ends", "lines end") + " in LF alone, not CR LF");
    if (CrLines_ > 0) Warn(0, Counted(CrLines_, "line ends", "lines end") + " in CR alone, not CR LF");
    Log_->Records = Records_;
    if (Log_->DeclaredRecords && *Log_->DeclaredRecords != Records_)
      Warn(RecordsLine_, "[QSORecords;" + std::to_string(*Log_->DeclaredRecords) + "] but the file holds " +
                             Counted(Records_, "QSO record", "QSO records"));
  }

  // The lines from Begin, where a line starts, to the end of the file.
  void ReadLines(std::size_t Begin) {
    for (std::size_t Position = Begin; Position < Bytes_.size();) {
      if (Section_ == TSection::Records || Section_ == TSection::End) MarkStretch(Position);
      const std::size_t LineEnd = std::min(Bytes_.find_first_of("\r\n", Position), Bytes_.size());
      std::size_t Next = LineEnd;
      if (LineEnd < Bytes_.size()) {
        if (Bytes_[LineEnd] == '\r' && LineEnd + 1 < Bytes_.size() && Bytes_[LineEnd + 1] == '\n') {
          Next = LineEnd + 2;
        } else {
          (Bytes_[LineEnd] == '\n' ? LfLines_ : CrLines_)++;
          Next = LineEnd + 1;
        }
      }
      ReadLine(++LineNumber_, TByteSpan{Position, LineEnd - Position});
      Position = Next;
    }
  }

 private:
  void Warn(long Line, std::string_view Kind, std::string Text) { Log_->Warnings.Add(Line, Kind, std::move(Text)); }
  void Warn(long Line, const std::string& Text) { Warn(Line, Text, Text); }

  // Starts a stretch at the line at Position once the last one holds
  // enough records or bytes; the first starts after [QSORecords;N].
  void MarkStretch(std::size_t Position) {
    std::vector<TEdiStretch>& Stretches = Log_->Stretches;
    if (!Stretches.empty()) {
      TEdiStretch& Last = Stretches.back();
      const long Records = Records_ - Last.RecordsBefore;
      if (Records == 0 || (Records < StretchRecords && Position - Last.Begin < StretchBytes)) return;
      // A trace grows by doubling: what it holds is kept, not what it reserved.
      Last.Trace.shrink_to_fit();
    }
    Stretches.push_back(TEdiStretch{Position, LineNumber_, Records_, Section_ == TSection::End, {}});
    Trace_.emplace(Stretches.back());
  }

  [[noreturn]] void NotAnEdiLog() const {
    throw TLogError("line 1: not an EDI log: the first line is \"" + CutField(FirstLine_) + "\", and none of the first " +
                    std::to_string(LongestPreamble) + " lines is [REG1TEST;1]");
  }

  std::string_view View(TByteSpan Span) const { return Bytes_.substr(Span.Begin, Span.Length); }

  void CheckCharacters(long Line, std::string_view Text) {
    if (Text.size() > LongestLine)
      Warn(Line, "the line is longer than 75 bytes",
           "the line has " + std::to_string(Text.size()) + " bytes, more than " + std::to_string(LongestLine));
    const auto Control =
        std::find_if(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 32; });
    if (Control != Text.end())
      Warn(Line, "the line holds a control character",
           "holds a control character (first: " + std::string(1, *Control) + "); it is kept as it is");
    const auto Odd = std::find_if(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) > 127; });
    if (Odd != Text.end())
      Warn(Line, "the line holds bytes outside 7-bit ASCII",
           "holds bytes outside 7-bit ASCII (first: " + std::string(1, *Odd) +
               "); they are kept as they are");
  }

  // Warns when a section line has blanks around it.
  void CheckSectionBlanks(long Line, TByteSpan Span, TByteSpan Trimmed) {
    if (Span.Length != Trimmed.Length)
      Warn(Line, "blanks around a section line",
           "blanks around the section line \"" + CutField(View(Trimmed)) + "\"");
  }

  void ReadLine(long Line, TByteSpan Span) {
    if (Section_ == TSection::Preamble) {
      ReadPreambleLine(Line, Span);
      return;
    }
    CheckCharacters(Line, View(Span));
    switch (Section_) {
      case TSection::Preamble: break;
      case TSection::Header: ReadHeaderLine(Line, Span); break;
      case TSection::Remarks: ReadRemarkLine(Line, Span); break;
      case TSection::Records: ReadRecordLine(Line, Span); break;
      case TSection::End: ReadLineAfterEnd(Line, Span); break;
    }
  }

  // Blank lines or a mail header before [REG1TEST;1] are skipped.
  void ReadPreambleLine(long Line, TByteSpan Span) {
    const TByteSpan Trimmed = TrimBlanks(Bytes_, Span);
    if (Line == 1) FirstLine_ = View(Span);
    if (!IsFileIdentifier(View(Trimmed))) {
      if (!IsBlankLine(View(Span))) PreambleHasText_ = true;
      if (Line == LongestPreamble) NotAnEdiLog();
      return;
    }
    Section_ = TSection::Header;
    CheckCharacters(Line, View(Span));
    if (Line > 1)
      Warn(Line, "[REG1TEST;1] follows " +
                     (PreambleHasText_ ? Counted(Line - 1, "line", "lines") + " of other text (such as a mail header)"
                                       : Counted(Line - 1, "empty line", "empty lines")) +
                     " before it, skipped");
    CheckSectionBlanks(Line, Span, Trimmed);
    if (View(Trimmed) != FileIdentifier) Warn(Line, "\"" + CutField(View(Trimmed)) + "\" is read as [REG1TEST;1]");
  }

  // True when the line is [Remarks] or [QSORecords;N], blanks around it or not.
  bool ReadSectionStart(long Line, TByteSpan Span) {
    const TByteSpan TrimmedSpan = TrimBlanks(Bytes_, Span);
    const std::string_view Text = View(TrimmedSpan);
    if (EqualIgnoringAsciiCase(Text, "[Remarks]")) {
      CheckSectionBlanks(Line, Span, TrimmedSpan);
      if (Section_ == TSection::Header) Section_ = TSection::Remarks;
      return true;
    }
    if (!StartsIgnoringCase(Text, "[QSORecords")) return false;
    CheckSectionBlanks(Line, Span, TrimmedSpan);
    if (Section_ == TSection::Header) Warn(Line, "[QSORecords] without a [Remarks] section before it");
    Section_ = TSection::Records;
    RecordsLine_ = Line;
    const std::size_t Semicolon = Text.find(';');
    const std::size_t Close = Text.find(']');
    const std::string_view Count =
        Semicolon < Close && Close != std::string_view::npos ? Text.substr(Semicolon + 1, Close - Semicolon - 1)
                                                             : std::string_view();
    if (IsDigits(Count) && Count.size() <= 9) {
      Log_->DeclaredRecords = std::stol(std::string(Count));
    } else {
      Warn(Line, "the [QSORecords;N] line gives no number of records");
    }
    return true;
  }

  // A second [REG1TEST;1] starts a second log, which is never read as
  // part of the first: it is refused.
  void RefuseSecondLog(long Line, TByteSpan Span) const {
    if (!IsFileIdentifier(View(TrimBlanks(Bytes_, Span)))) return;
    throw TLogError("line " + std::to_string(Line) + ": a second EDI log starts here (a second [REG1TEST;1] line" +
                    (EndLine_ > 0 ? ", after the [END;...] line of line " + std::to_string(EndLine_) : std::string()) +
                    "); check each log on its own");
  }

  // A QSO record typed above [QSORecords;N] is a remark like any other,
  // kept where it stands and never counted: the warning names it.
  void ReadRemarkLine(long Line, TByteSpan Span) {
    RefuseSecondLog(Line, Span);
    if (ReadSectionStart(Line, Span)) return;
    const std::string_view Call = QsoCallOf(View(Span));
    if (Call.empty()) return;
    Warn(Line, "a QSO record in [Remarks], above [QSORecords;N]",
         "a QSO record with " + CutField(Call) +
             " in [Remarks], above [QSORecords;N]; it is not read as a QSO (move it below [QSORecords;N] to count it)");
  }

  void ReadHeaderLine(long Line, TByteSpan Span) {
    const std::string_view Text = View(Span);
    if (IsBlankLine(Text)) return;
    if (ReadSectionStart(Line, Span)) return;
    const std::size_t Equals = Text.find('=');
    if (Equals == std::string_view::npos) {
      Warn(Line, "a header line without '='", "a header line without '=': \"" + CutField(Text) + "\"");
      return;
    }
    const std::string Keyword = AsciiCapitals(View(TrimBlanks(Bytes_, TByteSpan{Span.Begin, Equals})));
    const TByteSpan ValueSpan = TrimBlanks(Bytes_, TByteSpan{Span.Begin + Equals + 1, Span.Length - Equals - 1});
    if (Log_->Header.count(Keyword) != 0) {
      Warn(Line, "a keyword given a second time", "a second " + CutField(Keyword) + "; the first counts");
      return;
    }
    Log_->Header[Keyword] = TEdiHeaderValue{Line, std::string(View(ValueSpan)), ValueSpan};
  }

  void ReadRecordLine(long Line, TByteSpan Span) {
    RefuseSecondLog(Line, Span);
    const TByteSpan TrimmedSpan = TrimBlanks(Bytes_, Span);
    if (StartsIgnoringCase(View(TrimmedSpan), "[END")) {
      CheckSectionBlanks(Line, Span, TrimmedSpan);
      Section_ = TSection::End;
      EndLine_ = Line;
      return;
    }
    if (IsBlankLine(View(Span))) {
      Warn(Line, "an empty line among the QSO records");
      return;
    }
    ReadRecord(Line, Span);
  }

  // Some programs write QSO records after [END;...]: they are read. Other
  // text there (a mail footer) is no part of the log; a line of it that
  // looks like a damaged record is named.
  void ReadLineAfterEnd(long Line, TByteSpan Span) {
    RefuseSecondLog(Line, Span);
    const std::string_view Text = View(Span);
    if (!IsQsoShaped(Text)) {
      if (std::count(Text.begin(), Text.end(), ';') >= 2)
        Warn(Line, "text after the [END;...] line that is not a QSO record",
             "\"" + CutField(Text) + "\" after the [END;...] line of line " + std::to_string(EndLine_) +
                 " is not a QSO record (no date YYMMDD, time HHMM and call); it is not read");
      return;
    }
    if (!RecordsAfterEnd_)
      Warn(Line, "a QSO record after the [END;...] line of line " + std::to_string(EndLine_) +
                     "; it and the records after it are read");
    RecordsAfterEnd_ = true;
    ReadRecord(Line, Span);
  }

  void ReadRecord(long Line, TByteSpan Span) {
    const std::string_view Text = View(Span);
    Fields_.clear();
    for (std::size_t Begin = 0;;) {
      const std::size_t Semicolon = std::min(Text.find(';', Begin), Text.size());
      Fields_.push_back(TByteSpan{Span.Begin + Begin, Semicolon - Begin});
      if (Semicolon == Text.size()) break;
      Begin = Semicolon + 1;
    }
    if (Fields_.size() < 3)
      throw TLogError("line " + std::to_string(Line) + ": a damaged QSO record \"" + CutField(Text) +
                      "\": it has no date, time and call");
    const TEdiQso Qso = RecordOf(Line, Span);
    ++Records_;
    Trace_->Add(Qso, Span, Fields_, Log_->Stretches.back().Trace);
  }

  std::string_view Field(std::size_t Number) const {
    return Number <= Fields_.size() ? View(Fields_[Number - 1]) : std::string_view();
  }

  TEdiQso RecordOf(long Line, TByteSpan LineSpan) {
    TEdiQso Qso;
    Qso.Line = Line;
    Qso.FieldCount = Fields_.size();
    SetWrittenFields(Qso, [this](std::size_t Number) { return Field(Number); });
    Qso.ErrorCall = EqualIgnoringAsciiCase(Qso.Call, "ERROR");
    const std::string_view Locator =
        Fields_.size() >= edi_field::Locator ? View(TrimBlanks(Bytes_, Fields_[edi_field::Locator - 1])) : std::string_view();
    Qso.Locator = AsciiCapitals(Locator);
    const std::string_view Points = Field(edi_field::Points);
    Qso.PointsSpan = Fields_.size() >= edi_field::Points ? Fields_[edi_field::Points - 1]
                                                   : TByteSpan{LineSpan.Begin + LineSpan.Length, 0};
    if (IsDigits(Points) && Points.size() <= 9) Qso.ClaimedPoints = std::stoll(std::string(Points));
    const std::string_view Duplicate = Field(edi_field::Duplicate);
    Qso.Duplicate = EqualIgnoringAsciiCase(Duplicate, "D");
    WarnAboutFields(Qso, Locator, Points, Duplicate);
    return Qso;
  }

  void WarnAboutFields(const TEdiQso& Qso, std::string_view Locator, std::string_view Points,
                       std::string_view Duplicate) {
    const long Line = Qso.Line;
    if (Fields_.size() != edi_field::Count)
      Warn(Line, "a QSO record without 15 fields",
           "the QSO record has " + std::to_string(Fields_.size()) + " fields, not " + std::to_string(edi_field::Count));
    if (!(IsDigits(Qso.Date) && Qso.Date.size() == 6)) Warn(Line, "the date is not YYMMDD");
    if (!(IsDigits(Qso.Time) && Qso.Time.size() == 4)) Warn(Line, "the time is not HHMM");
    if (Qso.Call.size() < 3 || Qso.Call.size() > 14)
      Warn(Line, "a call without 3 to 14 characters",
           "the call \"" + CutField(Qso.Call) + "\" does not have 3 to 14 characters");
    if (Locator != Qso.Locator)
      Warn(Line, "a locator in lower case",
           "the locator \"" + CutField(Locator) + "\" is in lower case; read as " + CutField(Qso.Locator));
    WarnAboutExchange(Line, "sent", Qso.SentReport, Qso.SentSerial);
    WarnAboutExchange(Line, "received", Qso.ReceivedReport, Qso.ReceivedSerial);
    if (!Points.empty() && !(IsDigits(Points) && Points.size() <= 6))
      Warn(Line, "QSO points that are not 1 to 6 digits",
           "the QSO points \"" + CutField(Points) + "\" are not 1 to 6 digits");
    if (!Duplicate.empty() && Duplicate != "D")
      Warn(Line, "a duplicate field that is not D or empty",
           "the duplicate field \"" + CutField(Duplicate) + "\" is not D or empty");
  }

  // A report or serial number that is not empty and not of the form the
  // format gives; the record is read all the same.
  void WarnAboutExchange(long Line, const std::string& Direction, std::string_view Report, std::string_view Serial) {
    if (!Report.empty() && !IsReport(Report))
      Warn(Line, "a report that is not readability 1-5, strength 1-9 and an optional tone 1-9 or A",
           "the " + Direction + " report \"" + CutField(Report) +
               "\" is not readability 1-5, strength 1-9 and an optional tone 1-9 or A (aurora)");
    if (!Serial.empty() && !(IsDigits(Serial) && Serial.size() <= LongestSerial))
      Warn(Line, "a serial number that is not 1 to 4 digits",
           "the " + Direction + " serial number \"" + CutField(Serial) + "\" is not 1 to 4 digits");
  }

  TEdiLog* Log_;
  std::string_view Bytes_;
  std::optional<TEdiTraceWriter> Trace_;  // of the last stretch
  TSection Section_ = TSection::Preamble;
  std::vector<TByteSpan> Fields_;  // of the record being read
  std::string_view FirstLine_;
  bool PreambleHasText_ = false;
  bool RecordsAfterEnd_ = false;
  long LineNumber_ = 0;
  long Records_ = 0;
  long RecordsLine_ = 0;
  long EndLine_ = 0;
  long LfLines_ = 0;
  long CrLines_ = 0;
};

}  // namespace

TEdiLog ReadEdiLog(std::string FileName, std::string Bytes) {
  TEdiLog Log;
  Log.FileName = std::move(FileName);
  Log.Bytes = std::move(Bytes);
  TEdiReader(Log).Read();
  return Log;
}

void ForEachEdiQsoOfStretch(const TEdiLog& Log, std::size_t Stretch, const std::function<void(const TEdiQso&)>& Visit) {
  ForEachTracedQso(Log.Bytes, Log.Stretches[Stretch], Visit);
}

}  // namespace qadrix
