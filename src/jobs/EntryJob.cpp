#include "jobs/EntryJob.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "calc/ContestSquare.h"
#include "contest/ContestBand.h"
#include "contest/ContestCalls.h"
#include "contest/ContestError.h"
#include "contest/ContestRules.h"
#include "files/FileErrors.h"
#include "jobs/QsoPoints.h"
#include "logs/AdifFields.h"
#include "logs/LogFiles.h"
#include "logs/LogWarnings.h"
#include "text/Blanks.h"
#include "text/ShownField.h"

namespace qadrix::jobs {

namespace {

// The most points a QSO record's field holds: 6 digits.
constexpr std::int64_t MostRecordPoints = 999999;

// Squares whose distance from the own square is remembered, on each band:
// about 4 MiB.
constexpr std::size_t RememberedSquares = 65536;

// What stops the making of the entries; its text is TEntryResult::Failure.
class TEntryRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The ADIF fields that give the station's values the station file leaves
// out, the first of a record that has one counting.
struct TStationField {
  std::string_view Field;
  std::optional<std::string> TStation::*Value;
};
constexpr TStationField StationFields[] = {
    {"STATION_CALLSIGN", &TStation::Call}, {"OPERATOR", &TStation::Call},     {"MY_NAME", &TStation::Name},
    {"MY_CITY", &TStation::City},          {"MY_POSTAL_CODE", &TStation::Postcode},
    {"MY_COUNTRY", &TStation::Country},    {"MY_RIG", &TStation::Transmitter}, {"MY_ANTENNA", &TStation::Antenna},
    {"TX_PWR", &TStation::Power},
};

// What the records of one band give.
struct TBandRecords {
  std::vector<TMadeQso> Made;  // in the order of the files
  TStation FromRecords;         // the station's values the station file leaves out
  // Each own 6-character square of MY_GRIDSQUARE, with where it was first found.
  std::map<std::string, std::string> OwnSquares;
  std::string ContestId;  // the first CONTEST_ID
};

std::string_view FieldText(const TAdifRecord& Record, std::string_view Name) {
  const TAdifField* Field = FindAdifField(Record, Name);
  return Field == nullptr ? std::string_view() : WithoutBlanksAround(Field->Text);
}

// The band of a record: FREQ (MHz), else BAND.
std::optional<int> BandOfRecord(const TAdifRecord& Record) {
  const std::string_view Frequency = FieldText(Record, "FREQ");
  if (!Frequency.empty()) return contest::BandOfPBand(Frequency);
  const std::string_view Band = FieldText(Record, "BAND");
  if (!Band.empty()) return contest::BandOfAdifBand(Band);
  return std::nullopt;
}

std::string Counted(long Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// A header text from outside the station file (a record's field, an
// option), refused when the format cannot hold it.
std::string HeaderText(std::string_view Text, const std::string& Where) {
  const std::string Problem = contest::HeaderTextProblem(Text);
  if (!Problem.empty())
    throw TEntryRefusal(Where + " \"" + CutField(Text) + "\" cannot stand in an EDI header: " + Problem);
  return std::string(Text);
}

// The line of the byte at Offset, which is never before the last one asked for.
class TLineCounter {
 public:
  explicit TLineCounter(std::string_view Bytes) : Bytes_(Bytes) {}
  long LineOf(std::size_t Offset) {
    Line_ += std::count(Bytes_.begin() + static_cast<std::ptrdiff_t>(Counted_),
                        Bytes_.begin() + static_cast<std::ptrdiff_t>(Offset), '\n');
    Counted_ = Offset;
    return Line_;
  }

 private:
  std::string_view Bytes_;
  long Line_ = 1;
  std::size_t Counted_ = 0;
};

// Where a record stands, its line counted only when a message names it.
class TRecordPlace {
 public:
  TRecordPlace(const std::string& File, TLineCounter& Lines, std::size_t Offset)
      : File_(File), Lines_(Lines), Offset_(Offset) {}
  long Line() const { return Lines_.LineOf(Offset_); }
  // "log.adi: line 12"
  std::string Where() const { return File_ + ": line " + std::to_string(Line()); }

 private:
  const std::string& File_;
  TLineCounter& Lines_;
  std::size_t Offset_;
};

class TEntryMaker {
 public:
  explicit TEntryMaker(const TEntryOptions& Options) : Options_(Options) {}

  TEntryResult Make() {
    TEntryResult Result;
    ReadSettings();
    for (const std::string& File : Options_.AdifFiles) ReadAdifFile(File, Result);
    for (int Band : Options_.Bands) Records_.try_emplace(Band);
    for (auto& [Band, Records] : Records_) {
      if (Records.Made.empty())
        Result.Warnings.push_back("no QSO on " + contest::PBandText(Band) + ": its entry has no QSO records");
      Result.Entries.push_back(ScoredEntry(Band, Records));
      Records = TBandRecords();
    }
    if (OutOfPeriod_ > 0)
      Result.Notes.push_back(Counted(OutOfPeriod_, "QSO", "QSOs") + " outside the contest's periods left out");
    if (Faulted_ > 0)
      Result.Warnings.push_back(Counted(Faulted_, "QSO", "QSOs") + " got no distance (the arithmetic faulted): 0 points");
    if (OtherBands_ > 0)
      Result.Notes.push_back(Counted(OtherBands_, "record", "records") + " of other bands left out");
    if (!Result.Warnings.empty()) Result.Outcome = TEntryOutcome::Warned;
    return Result;
  }

 private:
  void ReadSettings() {
    try {
      if (Options_.StationFile) Station_ = contest::ReadStationFile(*Options_.StationFile);
      if (Options_.RulesFile) Rules_ = contest::ReadContestRules(*Options_.RulesFile);
    } catch (const contest::TContestError& Error) {
      throw TEntryRefusal(Error.what());
    }
    if (Options_.Section) Station_.Section = HeaderText(*Options_.Section, "the section");
    if (Options_.Contest) ContestName_ = HeaderText(*Options_.Contest, "the contest's name");
    if (!Rules_.Name.empty()) ContestName_ = HeaderText(Rules_.Name, *Options_.RulesFile + ": name");
    for (int Band : Options_.Bands)
      if (!IsBandName(Band)) throw TEntryRefusal(std::to_string(Band) + " MHz names no band: 50, 70, 144, 432, 1296, ...");
    for (int Band : Options_.Bands)
      if (!Rules_.BandMultiplier(Band))
        throw TEntryRefusal(*Options_.RulesFile + ": the rules have no band " + std::to_string(Band) + " MHz");
  }

  void ReadAdifFile(const std::string& File, TEntryResult& Result) {
    const std::string Name = LogNameOf(File);
    std::string Bytes;
    try {
      Bytes = ReadLogOperand(File);
      TAdifReader Reader(Bytes);
      TLogWarnings Warnings;
      TLineCounter Lines(Bytes);
      TAdifRecord Record;
      std::vector<TRecordNote> Notes;
      while (Reader.NextRecord(Record))
        TakeRecord(Record, TRecordPlace(Name, Lines, Record.Fields.front().Data.Begin), Notes, Warnings);
      for (const std::string& Text : Warnings.Texts()) Result.Warnings.push_back(Name + ": " + Text);
    } catch (const TInOutError& Error) {
      throw TEntryRefusal(Error.what());
    } catch (const TLogError& Error) {
      throw TEntryRefusal(Name + ": " + Error.what());
    }
  }

  void TakeRecord(const TAdifRecord& Record, const TRecordPlace& Place, std::vector<TRecordNote>& Notes,
                  TLogWarnings& Warnings) {
    const auto Who = [&Record] {
      const std::string_view Call = FieldText(Record, "CALL");
      return Call.empty() ? std::string("a record without CALL") : CutField(Call);
    };
    const std::optional<int> Band = BandOfRecord(Record);
    if (!Band && FieldText(Record, "FREQ").empty() && FieldText(Record, "BAND").empty()) {
      Warnings.Add(Place.Line(), "a record without BAND or FREQ",
                   Who() + ": no BAND or FREQ: left out, as no band's entry takes it");
      return;
    }
    if (!Band || !Wanted(*Band)) {
      ++OtherBands_;
      return;
    }
    Notes.clear();
    TMadeQso Made = MadeQso(Record, Notes);
    if (Made.Minute && !Rules_.InPeriod(*Made.Minute)) {
      ++OutOfPeriod_;
      return;
    }
    for (const TRecordNote& Note : Notes) Warnings.Add(Place.Line(), Note.Kind, Who() + ": " + Note.Text);
    TBandRecords& Records = Records_[*Band];
    TakeStationValues(Record, Place, Records);
    Records.Made.push_back(Made);
  }

  bool Wanted(int Band) const {
    if (!Options_.Bands.empty()) return std::find(Options_.Bands.begin(), Options_.Bands.end(), Band) != Options_.Bands.end();
    return Rules_.BandMultiplier(Band).has_value();
  }

  void TakeStationValues(const TAdifRecord& Record, const TRecordPlace& Place, TBandRecords& Records) {
    for (const TStationField& Each : StationFields) {
      if (Station_.*Each.Value || Records.FromRecords.*Each.Value) continue;
      const std::string_view Text = FieldText(Record, Each.Field);
      if (!Text.empty()) Records.FromRecords.*Each.Value = HeaderText(Text, Place.Where() + ": " + std::string(Each.Field));
    }
    if (Records.ContestId.empty() && !ContestName_) {
      const std::string_view ContestId = FieldText(Record, "CONTEST_ID");
      if (!ContestId.empty()) Records.ContestId = HeaderText(ContestId, Place.Where() + ": CONTEST_ID");
    }
    const std::string_view Own = Station_.Locator ? std::string_view() : FieldText(Record, "MY_GRIDSQUARE");
    if (Own.empty()) return;
    std::string Square = AdifModelLocator(Own);
    if (Square.size() < ScoredLocatorLength)
      throw TEntryRefusal(Place.Where() + ": MY_GRIDSQUARE \"" + CutField(Own) +
                          "\" names no 6-character square to measure from; give 'locator' in the station file");
    Square.resize(ScoredLocatorLength);
    if (Records.OwnSquares.count(Square) == 0) Records.OwnSquares.emplace(std::move(Square), Place.Where());
  }

  // The own square of a band's entry: the station file's, or the one of
  // its records.
  std::string OwnSquare(int Band, const TBandRecords& Records) const {
    if (Station_.Locator) return *Station_.Locator;
    if (Records.OwnSquares.size() == 1) return Records.OwnSquares.begin()->first;
    const std::string BandText = contest::PBandText(Band);
    if (Records.OwnSquares.empty())
      throw TEntryRefusal("the records on " + BandText +
                          " have no MY_GRIDSQUARE: give 'locator' in the station file (--station)");
    std::string Named;
    for (const auto& [Square, Where] : Records.OwnSquares) Named += (Named.empty() ? "" : ", ") + Square + " (" + Where + ")";
    throw TEntryRefusal("the records on " + BandText + " were made from " + std::to_string(Records.OwnSquares.size()) +
                        " places, MY_GRIDSQUARE " + Named +
                        ": an entry is made from one; give 'locator' in the station file (--station), or export "
                        "each place's QSOs apart");
  }

  TEntry ScoredEntry(int Band, TBandRecords& Records);

  const TEntryOptions& Options_;
  TStation Station_;
  contest::TContestRules Rules_;
  std::optional<std::string> ContestName_;
  std::map<int, TBandRecords> Records_;  // by band
  long OutOfPeriod_ = 0;
  long OtherBands_ = 0;
  long Faulted_ = 0;  // QSOs whose distance the sphere's arithmetic could not give
};

// The base calls of the QSOs that scored, each kept as the index of its QSO
// in a table at most half full: 8 bytes a call at most, where a set of
// strings takes some 50.
class TBaseCallSet {
 public:
  explicit TBaseCallSet(const std::vector<TMadeQso>& Made) : Made_(Made), Slots_(1024, 0) {}

  // Adds the base call of Made[Index]; false when it is there already.
  bool Insert(std::uint32_t Index) {
    if (2 * (Count_ + 1) > Slots_.size()) Grow();
    std::uint32_t& Slot = SlotOf(CallOf(Index));
    if (Slot != 0) return false;
    Slot = Index + 1;
    ++Count_;
    return true;
  }

 private:
  std::string_view CallOf(std::uint32_t Index) const { return contest::BaseCallPart(Made_[Index].Qso.Call.View()); }

  // The slot that holds Call, or the empty one where it goes (linear probing).
  std::uint32_t& SlotOf(std::string_view Call) {
    const std::size_t Mask = Slots_.size() - 1;
    for (std::size_t At = std::hash<std::string_view>()(Call) & Mask;; At = (At + 1) & Mask)
      if (Slots_[At] == 0 || CallOf(Slots_[At] - 1) == Call) return Slots_[At];
  }

  void Grow() {
    std::vector<std::uint32_t> Old(Slots_.size() * 2, 0);
    Old.swap(Slots_);
    for (const std::uint32_t Entry : Old)
      if (Entry != 0) SlotOf(CallOf(Entry - 1)) = Entry;
  }

  const std::vector<TMadeQso>& Made_;
  std::vector<std::uint32_t> Slots_;  // index + 1; 0 for an empty slot; a power of 2 of them
  std::size_t Count_ = 0;
};

// The points and marks of a band's QSOs, handed over in the order of their
// times, and the claims they make.
class TEntryScorer {
 public:
  TEntryScorer(std::string OwnSquare, std::int64_t Multiplier, const std::vector<TMadeQso>& Made)
      : OwnSquare_(std::move(OwnSquare)), BaseCalls_(Made) {
    Claims_.BandMultiplier = Multiplier;
  }

  // Scores Made unless it cannot score or is a duplicate (a QSO with the
  // base call of one that scored before it); false when the sphere's
  // arithmetic faulted and the QSO got no distance.
  // Made is the QSO of index Index of the band's.
  bool Score(TMadeQso& Made, std::uint32_t Index) {
    TEntryQso& Qso = Made.Qso;
    if (!Made.CanScore) return true;
    if (!BaseCalls_.Insert(Index)) {
      Qso.Duplicate = true;
      return true;
    }
    const std::optional<std::int64_t> Km = CommencedKm(Qso.Locator.View());
    if (!Km) return false;
    const std::int64_t Points = *Km * Claims_.BandMultiplier;
    if (Points > MostRecordPoints)
      throw TEntryRefusal("a QSO with " + std::string(Qso.Call.View()) + " scores " + std::to_string(Points) +
                          " points, more than the 6 digits of a QSO record hold");
    Qso.Points = static_cast<std::int32_t>(Points);
    ++Claims_.ScoringQsos;
    Claims_.QsoPoints += Points;
    Qso.NewLocator = Squares_.insert(PackedSquare(Qso.Locator.View())).second;
    Qso.NewExchange = !Qso.Exchange.Empty() && Exchanges_.insert(std::string(Qso.Exchange.View())).second;
    Qso.NewDxcc = Made.Dxcc >= 0 && Dxccs_.insert(Made.Dxcc).second;
    if (!Claims_.Odx || *Km > Claims_.Odx->Km)
      Claims_.Odx = TEntryOdx{std::string(Qso.Call.View()), std::string(Qso.Locator.View()), *Km};
    return true;
  }

  TEntryClaims Claims() {
    Claims_.Locators = static_cast<long>(Squares_.size());
    Claims_.Exchanges = static_cast<long>(Exchanges_.size());
    Claims_.Dxccs = static_cast<long>(Dxccs_.size());
    Claims_.Score = Claims_.QsoPoints;
    return Claims_;
  }

 private:
  // The commenced km from the own square to Locator's (6 valid characters),
  // as the EDI check scores them.
  std::optional<std::int64_t> CommencedKm(std::string_view Locator) {
    if (Remembered_.size() >= RememberedSquares) Remembered_.clear();
    std::uint64_t Packed = 0;
    for (const char Character : Locator) Packed = Packed << 8 | static_cast<unsigned char>(Character);
    auto [Known, New] = Remembered_.try_emplace(Packed);
    if (New) {
      const TQsoPointsResult Result = ScoreQso(OwnSquare_, Locator, 1);
      Known->second = Result.Status == TQsoPointsStatus::Scored ? Result.Points : -1;
    }
    if (Known->second < 0) return std::nullopt;
    return Known->second;
  }

  std::string OwnSquare_;
  TEntryClaims Claims_;
  // The large square of a locator (4 characters) in one number.
  static std::uint32_t PackedSquare(std::string_view Locator) {
    std::uint32_t Packed = 0;
    for (const char Character : Locator.substr(0, 4)) Packed = Packed << 8 | static_cast<unsigned char>(Character);
    return Packed;
  }

  TBaseCallSet BaseCalls_;
  std::unordered_set<std::uint32_t> Squares_;
  std::set<std::string> Exchanges_;
  std::set<std::int16_t> Dxccs_;
  std::unordered_map<std::uint64_t, std::int64_t> Remembered_;  // by the locator's 6 bytes
};

// The station of a band's entry: the station file's values, those it leaves
// out from the records.
TStation StationOfBand(const TStation& FromFile, const TBandRecords& Records) {
  TStation Station = FromFile;
  for (const TStationField& Each : StationFields)
    if (!(Station.*Each.Value)) Station.*Each.Value = Records.FromRecords.*Each.Value;
  return Station;
}

TEntry TEntryMaker::ScoredEntry(int Band, TBandRecords& Records) {
  TEntry Entry;
  Entry.BandMhz = Band;
  Entry.Station = StationOfBand(Station_, Records);
  if (!Entry.Station.Call)
    throw TEntryRefusal("the records on " + contest::PBandText(Band) +
                        " have no STATION_CALLSIGN or OPERATOR: give 'call' in the station file (--station)");
  Entry.Station.Locator = OwnSquare(Band, Records);
  Entry.ContestName = ContestName_.value_or(Records.ContestId);
  std::vector<TMadeQso>& Made = Records.Made;
  // Without a time a QSO goes last; the order of the files stays among equal
  // times. Exports mostly come in order, and a sort takes memory of its own.
  const auto Earlier = [](const TMadeQso& A, const TMadeQso& B) {
    return A.Minute.value_or(INT32_MAX) < B.Minute.value_or(INT32_MAX);
  };
  if (!std::is_sorted(Made.begin(), Made.end(), Earlier)) std::stable_sort(Made.begin(), Made.end(), Earlier);
  TEntryScorer Scorer(*Entry.Station.Locator, *Rules_.BandMultiplier(Band), Made);
  Entry.Qsos.reserve(Made.size());
  for (std::uint32_t Index = 0; Index < Made.size(); ++Index) {
    TMadeQso& Each = Made[Index];
    if (!Scorer.Score(Each, Index)) ++Faulted_;
    if (Each.Minute) {
      if (Entry.FirstDate.empty()) Entry.FirstDate = "20" + std::string(Each.Qso.Date.View());
      Entry.LastDate = "20" + std::string(Each.Qso.Date.View());
    }
    Entry.Qsos.push_back(Each.Qso);
  }
  Made = std::vector<TMadeQso>();
  Entry.Claims = Scorer.Claims();
  return Entry;
}

}  // namespace

bool IsBandName(int Mhz) { return contest::BandOfPBand(std::to_string(Mhz)) == Mhz; }

TEntryResult MakeEntries(const TEntryOptions& Options) {
  try {
    return TEntryMaker(Options).Make();
  } catch (const TEntryRefusal& Refusal) {
    TEntryResult Result;
    Result.Outcome = TEntryOutcome::Refused;
    Result.Failure = Refusal.what();
    return Result;
  }
}

}  // namespace qadrix::jobs
