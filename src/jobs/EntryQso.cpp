/*
 * Builds the QSO of an EDI entry from one ADIF record. MadeQso runs a short-lived TQsoMaker, whose
 * Make takes the fields in turn: each is read trimmed, fitted to the record's width and
 * characters, and what had to be changed or dropped on the way may add a note for the operator.
 * Bad data does not stop the making: a field is cut, left empty or marked instead.
 */
#include "jobs/EntryQso.h"

#include <algorithm>
#include <cstdio>

#include "calc/ContestSquare.h"
#include "contest/QsoFields.h"
#include "logs/AdifFields.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"
#include "text/Blanks.h"
#include "text/ShownField.h"

namespace qadrix::jobs {

namespace {

constexpr std::int32_t LargestSerial = 9999;  // 4 digits

struct TModeCode {
  std::string_view Mode;  // ADIF's MODE or SUBMODE
  char Code;
};

// ADIF writes FT4 and Q65 as submodes of MFSK and PSK31 as one of PSK: the
// submode is looked up first, then the mode.
constexpr TModeCode ModeCodes[] = {
    {"SSB", '1'},    {"USB", '1'},  {"LSB", '1'},   {"CW", '2'},     {"AM", '5'},    {"FM", '6'},
    {"RTTY", '7'},   {"FT8", '7'},  {"FT4", '7'},   {"MSK144", '7'}, {"JT65", '7'},  {"Q65", '7'},
    {"PSK", '7'},    {"PSK31", '7'}, {"PSK63", '7'}, {"MFSK", '7'},   {"JT9", '7'},   {"JT4", '7'},
    {"FSK441", '7'}, {"SSTV", '8'}, {"ATV", '9'},
};

// A missing field and a blank one both give an empty text, so callers test only for empty.
std::string_view FieldText(const TAdifRecord& Record, std::string_view Name) {
  const TAdifField* Field = FindAdifField(Record, Name);
  return Field == nullptr ? std::string_view() : WithoutBlanksAround(Field->Text);
}

// Text with each byte that a QSO record cannot hold (outside printable
// ASCII, and ';', which separates the fields) as '?'; Changed tells.
std::string RecordText(std::string_view Text, bool& Changed) {
  // Capitals do not count as a change. Changed is set but never cleared, so the caller starts it
  // as false.
  std::string Result = AsciiCapitals(Text);
  for (char& Byte : Result)
    if (Byte < ' ' || Byte > '~' || Byte == ';') {
      Byte = '?';
      Changed = true;
    }
  return Result;
}

class TQsoMaker {
 public:
  TQsoMaker(const TAdifRecord& Record, std::vector<TRecordNote>& Notes) : Record_(Record), Notes_(Notes) {}

  TMadeQso Make() {
    TMadeQso Made;
    TEntryQso& Qso = Made.Qso;
    SetCall(Qso);
    Made.Minute = SetDateAndTime(Qso);
    Qso.Mode = EdiModeCode(FieldText(Record_, "MODE"), FieldText(Record_, "SUBMODE"));
    Qso.SentReport = TFixedText<3>(Cut("RST_SENT", 3));
    Qso.ReceivedReport = TFixedText<3>(Cut("RST_RCVD", 3));
    Qso.SentNumber = TFixedText<4>(Serial("STX", "STX_STRING"));
    Qso.ReceivedNumber = TFixedText<4>(Serial("SRX", "SRX_STRING"));
    Qso.Exchange = TFixedText<6>(Exchange());
    // Called outside the condition below, so that the locator and its notes are made for a record
    // without a call too.
    const bool LocatorScores = SetLocator(Qso);
    Made.CanScore = LocatorScores && Qso.Call.View() != "ERROR";
    const std::string_view Dxcc = FieldText(Record_, "DXCC");
    // With at most three digits std::stoi cannot throw, and the number, 999 at most, fits 16 bits.
    // Anything else leaves -1.
    if (!Dxcc.empty() && Dxcc.size() <= 3 && AllAsciiDigits(Dxcc)) Made.Dxcc = static_cast<std::int16_t>(std::stoi(std::string(Dxcc)));
    return Made;
  }

 private:
  // The note keeps Kind as a view, so pass a string literal, which outlives the notes; what varies
  // goes into Text.
  void Note(std::string_view Kind, const std::string& Text) { Notes_.push_back({Kind, Text}); }

  // Field Name cut to Most characters, with a note when it is longer or
  // holds bytes a record cannot.
  std::string Cut(std::string_view Name, std::size_t Most) {
    const std::string_view Data = FieldText(Record_, Name);
    bool Changed = false;
    std::string Text = RecordText(Data, Changed);
    // The replacement keeps the length, so only this step shortens: an RST_SENT of "599+10" is
    // written as "599", with a note.
    if (Text.size() > Most) {
      Text.resize(Most);
      Changed = true;
    }
    if (Changed)
      Note("a field that the QSO record cannot hold as it is",
           std::string(Name) + " \"" + CutField(Data) + "\" is written as \"" + Text + "\"");
    return Text;
  }

  void SetCall(TEntryQso& Qso) {
    if (FieldText(Record_, "CALL").empty()) {
      Note("no CALL", "written as ERROR, 0 points");
      Qso.Call = TFixedText<14>("ERROR");
      return;
    }
    Qso.Call = TFixedText<14>(Cut("CALL", 14));
  }

  std::optional<std::int32_t> SetDateAndTime(TEntryQso& Qso) {
    const std::string_view Date = FieldText(Record_, "QSO_DATE");
    // Seconds are dropped: "134530" becomes "1345".
    const std::string_view Time = FieldText(Record_, "TIME_ON").substr(0, 4);
    const std::optional<std::int32_t> Minute = Date.size() == 8 ? contest::QsoMinute(Date, Time) : std::nullopt;
    if (!Minute) {
      Note("no date and time of the calendar", "QSO_DATE \"" + CutField(Date) + "\" and TIME_ON \"" +
                                                   CutField(Time) + "\" are no date and time: written empty");
      return std::nullopt;
    }
    // The century is dropped: "20240615" is stored as "240615". Only a Date of 8 characters gets
    // here, so the substr stays in range.
    Qso.Date = TFixedText<6>(Date.substr(2));
    Qso.Time = TFixedText<4>(Time);
    return Minute;
  }

  // The number of the integer field Name, else the first number in the
  // text field TextName ("001 JO65FR" is 1).
  std::string Serial(std::string_view Name, std::string_view TextName) {
    std::string_view Text = FieldText(Record_, Name);
    if (Text.empty()) {
      Text = FieldText(Record_, TextName);
      // Without a digit find_first_of gives npos; the smaller of that and the size then removes
      // the whole text instead of reaching past its end.
      Text.remove_prefix(std::min(Text.find_first_of("0123456789"), Text.size()));
    }
    const std::optional<std::int32_t> Number = contest::SerialNumber(Text);
    if (!Number) return {};
    // Tested here although EdiSerial has the same limit, because EdiSerial returns empty without
    // telling the operator.
    if (*Number > LargestSerial) {
      Note("a serial number beyond 9999", std::string(Name) + " " + std::to_string(*Number) +
                                              " has more than 4 digits: written empty");
      return {};
    }
    return EdiSerial(*Number);
  }

  // The words of SRX_STRING that are neither the serial number nor a locator.
  std::string Exchange() {
    const std::string_view Text = FieldText(Record_, "SRX_STRING");
    std::string Words;
    for (std::size_t Begin = 0; Begin < Text.size();) {
      const std::size_t End = std::min(Text.find(' ', Begin), Text.size());
      const std::string_view Word = Text.substr(Begin, End - Begin);
      // The words kept run together without blanks. Each word of digits alone is left out, not
      // just the first, and so are the empty words between double blanks.
      if (!Word.empty() && !AllAsciiDigits(Word) && AdifModelLocator(Word).size() < 4) Words += Word;
      Begin = End + 1;
    }
    bool Changed = false;
    std::string Exchange = RecordText(Words, Changed);
    if (Changed || Exchange.size() > 6)
      Note("an exchange that the QSO record cannot hold as it is",
           "the exchange \"" + CutField(Words) + "\" of SRX_STRING is written as \"" + Exchange.substr(0, 6) + "\"");
    return Exchange.substr(0, 6);
  }

  // True when the locator scores: 6 or more valid characters.
  bool SetLocator(TEntryQso& Qso) {
    const std::string_view Grid = FieldText(Record_, "GRIDSQUARE");
    if (Grid.empty()) {
      Note("no GRIDSQUARE", "no GRIDSQUARE: 0 points");
      return false;
    }
    bool Changed = false;
    // Set before the checks, so that a locator that scores nothing, such as JO65, still stands in
    // the record.
    Qso.Locator = TFixedText<6>(RecordText(Grid, Changed));
    const std::string Problem = AdifLocatorProblem(Grid);
    if (!Problem.empty()) {
      Note("an invalid GRIDSQUARE", "GRIDSQUARE \"" + CutField(Grid) + "\": " + Problem + ": 0 points");
      return false;
    }
    if (Grid.size() < ScoredLocatorLength) {
      Note("a GRIDSQUARE of fewer than 6 characters",
           "GRIDSQUARE " + std::string(Grid) + " names no 6-character square: 0 points");
      return false;
    }
    return true;
  }

  const TAdifRecord& Record_;
  std::vector<TRecordNote>& Notes_;
};

// No table entry is empty, so an absent submode finds nothing and gives '\0', which the conditions
// in EdiModeCode take as false.
char CodeOf(std::string_view Mode) {
  for (const TModeCode& Each : ModeCodes)
    if (EqualIgnoringAsciiCase(Each.Mode, Mode)) return Each.Code;
  return '\0';
}

}  // namespace

char EdiModeCode(std::string_view Mode, std::string_view Submode) {
  if (const char Code = CodeOf(Submode)) return Code;
  // Reached when the submode is absent or not in the table: MODE "PSK" with an unlisted submode
  // still gives '7'.
  if (const char Code = CodeOf(Mode)) return Code;
  return '0';
}

std::string EdiSerial(std::int32_t Number) {
  if (Number < 0 || Number > LargestSerial) return {};
  char Text[8];
  // The 3 is a least width: 42 gives "042" and 1234 stays "1234". The range test above keeps the
  // text within the buffer.
  std::snprintf(Text, sizeof Text, "%03d", static_cast<int>(Number));
  return Text;
}

TMadeQso MadeQso(const TAdifRecord& Record, std::vector<TRecordNote>& Notes) {
  return TQsoMaker(Record, Notes).Make();
}

}  // namespace qadrix::jobs
