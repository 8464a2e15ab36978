#include "logs/AdifFill.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calc/LongPathRecord.h"
#include "calc/NumberFormat.h"
#include "logs/AdifFields.h"
#include "logs/AdifLog.h"
#include "logs/LogPairDistance.h"
#include "logs/Wgs84Distance.h"
#include "text/AsciiCase.h"
#include "text/ShownField.h"
#include "work/InOrderWorkers.h"
#include "work/Processors.h"
#include "text/Blanks.h"

namespace qadrix {

namespace {

// Pairs whose distance is remembered: about 2 MiB, whatever the size of the
// log, shared among the threads.
constexpr std::size_t RememberedPairs = 16384;
constexpr std::size_t LeastRememberedPairs = 256;  // on each thread

// A stretch of the records, read and filled apart from the others, ends
// after this many records or bytes: a few milliseconds of work for a thread.
constexpr std::size_t StretchRecords = 256;
constexpr std::size_t StretchBytes = 64 * 1024;

// The most bytes that filling one record adds: "<DISTANCE:NN>" with a
// distance of up to 5 whole digits, the point, the decimals and a blank.
std::size_t LongestDistanceField(int Decimals) { return 20 + static_cast<std::size_t>(Decimals); }

// ANT_PATH L: the contact went the long way round (ADIF's other values, G
// grayline, O other and S short path, go the short way).
bool OnLongPath(const TAdifField* AntennaPath) {
  if (AntennaPath == nullptr) return false;
  const std::string_view Data = WithoutBlanksAround(AntennaPath->Text);
  return Data == "L" || Data == "l";
}

void AddCounts(const TAdifSummary& Part, TAdifSummary& Sum) {
  for (long TAdifSummary::*Count :
       {&TAdifSummary::Records, &TAdifSummary::Filled, &TAdifSummary::Replaced, &TAdifSummary::Kept,
        &TAdifSummary::NoGridsquare, &TAdifSummary::NoOwnLocator, &TAdifSummary::InvalidLocator,
        &TAdifSummary::LongPathWgs84, &TAdifSummary::Faulted, &TAdifSummary::Unfinished, &TAdifSummary::ByKarney})
    Sum.*Count += Part.*Count;
}

struct TStretch {
  std::size_t Begin = 0;  // where its reader starts
  std::size_t Records = 0;
};

// Bytes [Begin, End) of the log replaced by Text.
struct TEdit {
  std::size_t Begin = 0;
  std::size_t End = 0;
  std::string Text;
};

// The kinds of refused records, as the "N more warnings like" lines name them.
constexpr std::string_view RefusedForLocator = "a record with an invalid locator";
constexpr std::string_view RefusedForLongPath = "a record on the long path, which WGS 84 has no distance for";
constexpr std::string_view RefusedForFault = "a record where an earth model faulted";

// A record that gets no distance for a fault of its own.
struct TRefusal {
  std::size_t Offset = 0;  // of the data of the field at fault
  std::string_view Kind;
  std::string Text;  // "DL4XYZ: GRIDSQUARE \"JO6XAA\": ..."
};

// What filling a stretch gives: the edits and the refused records in the
// order of the file.
struct TStretchFill {
  std::vector<TEdit> Edits;
  std::vector<TRefusal> Refusals;
  TAdifSummary Summary;
};

struct TPairDistance {
  std::optional<std::string> Text;
  // The reason when there is no text; a way of calculating it to be told.
  long TAdifSummary::*Counter = nullptr;
  std::string Failure{};  // why there is no text
};

// The refusal of Record for Field, which Problem says what is wrong with.
void Refuse(const TAdifRecord& Record, const TAdifField& Field, std::string_view Kind, const std::string& Problem,
            TStretchFill& Result) {
  const TAdifField* Call = FindAdifField(Record, "CALL");
  const std::string Who = Call != nullptr ? CutField(WithoutBlanksAround(Call->Text)) : "a record without CALL";
  Result.Refusals.push_back(TRefusal{Field.Data.Begin, Kind,
                                     Who + ": " + AsciiCapitals(CutField(Field.Name)) + " \"" +
                                         CutField(Field.Text) + "\": " + Problem});
}

// Logs repeat pairs (one own locator, the same stations and squares again),
// so the last pairs' distances are remembered, by "OWN OTHER" (" L" added
// for the long path).
using TRememberedPairs = std::unordered_map<std::string, TPairDistance>;

// The stretches of the records are filled on several threads, each edit
// made there; the filled log is put together on the calling thread.
class TAdifFiller {
 public:
  TAdifFiller(std::string_view Bytes, const TAdifFillOptions& Options, unsigned Threads, TAdifSummary& Summary)
      : Bytes_(Bytes),
        Options_(Options),
        Threads_(WorkerThreads(Threads)),
        Summary_(Summary),
        OwnLocator_(AdifModelLocator(Options.OwnLocator)),
        MostRemembered_(std::max(RememberedPairs / Threads_, LeastRememberedPairs)) {}

  std::string Fill() {
    std::size_t Records = 0;
    const std::vector<TStretch> Stretches = FindStretches(Records);
    // Room for a DISTANCE field in every record, taken at once: a string
    // that grows by doubling would hold two copies of the log for a moment.
    Filled_.reserve(Bytes_.size() + Records * LongestDistanceField(Options_.Decimals));
    ForEachInOrder<TStretchFill>(
        Stretches.size(), Threads_,
        [this, &Stretches](std::size_t Index, TStretchFill& Result) { FillStretch(Stretches[Index], Result); },
        [this](std::size_t, const TStretchFill& Result) { Apply(Result); });
    CopyUpTo(Bytes_.size());
    return std::move(Filled_);
  }

 private:
  // Reads the records once, marking where each stretch starts; Records:
  // how many there are.
  std::vector<TStretch> FindStretches(std::size_t& Records) {
    TAdifReader Reader(Bytes_);
    HeaderEnd_ = Reader.HeaderEnd();
    std::vector<TStretch> Stretches;
    TAdifRecord Record;
    for (std::size_t Begin = Reader.Position(); Reader.NextRecord(Record); ++Records) {
      if (Stretches.empty() || Stretches.back().Records == StretchRecords || Begin - Stretches.back().Begin >= StretchBytes)
        Stretches.push_back(TStretch{Begin, 0});
      ++Stretches.back().Records;
      Begin = Reader.Position();
    }
    return Stretches;
  }

  void FillStretch(const TStretch& Stretch, TStretchFill& Result) const {
    std::unique_ptr<TRememberedPairs> Remembered = BorrowRemembered();
    TAdifReader Reader(Bytes_, HeaderEnd_, Stretch.Begin);
    TAdifRecord Record;
    for (std::size_t Index = 0; Index < Stretch.Records && Reader.NextRecord(Record); ++Index) {
      ++Result.Summary.Records;
      if (!Record.Complete) {
        ++Result.Summary.Unfinished;
        continue;
      }
      FillRecord(Record, *Remembered, Result);
    }
    GiveBack(std::move(Remembered));
  }

  void Apply(const TStretchFill& Result) {
    for (const TEdit& Edit : Result.Edits) {
      CopyUpTo(Edit.Begin);
      Filled_ += Edit.Text;
      Copied_ = Edit.End;
    }
    for (const TRefusal& Refusal : Result.Refusals)
      Summary_.Refused.Add(LineOf(Refusal.Offset), Refusal.Kind, Refusal.Text);
    AddCounts(Result.Summary, Summary_);
  }

  // The line of the byte at Offset, which is never before the last one asked for.
  long LineOf(std::size_t Offset) {
    Line_ += std::count(Bytes_.begin() + static_cast<std::ptrdiff_t>(LineCounted_),
                        Bytes_.begin() + static_cast<std::ptrdiff_t>(Offset), '\n');
    LineCounted_ = Offset;
    return Line_;
  }

  void CopyUpTo(std::size_t End) {
    Filled_.append(Bytes_.substr(Copied_, End - Copied_));
    Copied_ = End;
  }

  void FillRecord(const TAdifRecord& Record, TRememberedPairs& Remembered, TStretchFill& Result) const {
    TAdifSummary& Summary = Result.Summary;
    const TAdifField* Existing = FindAdifField(Record, "DISTANCE");
    if (Existing != nullptr && !Options_.Overwrite) {
      ++Summary.Kept;
      return;
    }
    // An empty DISTANCE is filled in its place.
    const TAdifField* Place = Existing != nullptr ? Existing : FindEmptyAdifField(Record, "DISTANCE");
    const TAdifField* Other = FindAdifField(Record, "GRIDSQUARE");
    if (Other == nullptr) {
      ++Summary.NoGridsquare;
      return;
    }
    const TAdifField* Own = FindAdifField(Record, "MY_GRIDSQUARE");
    const std::string OwnLocator = Own != nullptr ? AdifModelLocator(Own->Text) : OwnLocator_;
    if (Own == nullptr && OwnLocator.empty()) {
      ++Summary.NoOwnLocator;
      return;
    }
    const std::string OtherLocator = AdifModelLocator(Other->Text);
    if (OwnLocator.empty() || OtherLocator.empty()) {
      const TAdifField& Invalid = OtherLocator.empty() ? *Other : *Own;
      Refuse(Record, Invalid, RefusedForLocator, AdifLocatorProblem(Invalid.Text), Result);
      ++Summary.InvalidLocator;
      return;
    }
    const TAdifField* AntennaPath = FindAdifField(Record, "ANT_PATH");
    const bool LongPath = OnLongPath(AntennaPath);
    if (LongPath && Options_.Model == TEarthModel::Wgs84) {
      Refuse(Record, *AntennaPath, RefusedForLongPath, "WGS 84 has no long path", Result);
      ++Summary.LongPathWgs84;
      return;
    }
    const TPairDistance Calculated = RememberedDistance(OwnLocator, OtherLocator, LongPath, Remembered);
    if (Calculated.Counter != nullptr) ++(Summary.*Calculated.Counter);
    if (!Calculated.Text) {
      Refuse(Record, *Other, Calculated.Counter == &TAdifSummary::Faulted ? RefusedForFault : RefusedForLocator,
             Calculated.Failure, Result);
      return;
    }
    const std::string& Distance = *Calculated.Text;
    const std::string Length = std::to_string(Distance.size());
    if (Place != nullptr) {
      const TByteSpan Digits = Place->LengthDigits;
      Result.Edits.push_back({Digits.Begin, Digits.Begin + Digits.Length, Length});
      Result.Edits.push_back({Place->Data.Begin, Place->Data.Begin + Place->Data.Length, Distance});
      ++(Existing != nullptr ? Summary.Replaced : Summary.Filled);
    } else {
      Result.Edits.push_back({Record.EndTag.Begin, Record.EndTag.Begin, "<DISTANCE:" + Length + ">" + Distance + " "});
      ++Summary.Filled;
    }
  }

  // The distance of a pair, calculated or remembered.
  TPairDistance RememberedDistance(const std::string& OwnLocator, const std::string& OtherLocator, bool LongPath,
                                   TRememberedPairs& Remembered) const {
    if (Remembered.size() >= MostRemembered_) Remembered.clear();
    auto [Known, New] = Remembered.try_emplace(OwnLocator + ' ' + OtherLocator + (LongPath ? " L" : ""));
    if (New) Known->second = CalculatedDistance(OwnLocator, OtherLocator, LongPath);
    return Known->second;
  }

  TPairDistance CalculatedDistance(const std::string& OwnLocator, const std::string& OtherLocator,
                                   bool LongPath) const {
    // The model of the distance alone is calculated.
    const TLogPair Pair = CalculateLogModel(OwnLocator, OtherLocator, Options_.Model);
    if (!Pair.Record)
      return {std::nullopt, Pair.Faulted ? &TAdifSummary::Faulted : &TAdifSummary::InvalidLocator, Pair.Failure};
    if (LongPath) {
      // WGS 84 has been turned away before.
      const Extended Distance = Options_.Model == TEarthModel::Spheric ? SphericLongPath(*Pair.Record).Distance
                                                                       : Ie1924LongPath(*Pair.Record).Distance;
      return {FixedDecimalsText(Distance, Options_.Decimals, '.')};
    }
    Extended Distance = 0;
    switch (Options_.Model) {
      case TEarthModel::Wgs84:
        // Without a result Vincenty's iteration did not converge; Karney's method does.
        if (!Pair.Record->Wgs84)
          return {FixedDecimalsText(Wgs84DistanceKm(*Pair.Record), Options_.Decimals, '.'), &TAdifSummary::ByKarney};
        Distance = Pair.Record->Wgs84->Distance;
        break;
      case TEarthModel::Spheric: Distance = Pair.Record->Spheric.Distance; break;
      case TEarthModel::Ie1924: Distance = Pair.Record->Ie1924.Distance; break;
    }
    return {FixedDecimalsText(Distance, Options_.Decimals, '.')};
  }

  // The remembered pairs of a thread at work: as many sets as threads.
  std::unique_ptr<TRememberedPairs> BorrowRemembered() const {
    std::lock_guard Lock(RememberedMutex_);
    if (SpareRemembered_.empty()) return std::make_unique<TRememberedPairs>();
    std::unique_ptr<TRememberedPairs> Remembered = std::move(SpareRemembered_.back());
    SpareRemembered_.pop_back();
    return Remembered;
  }
  void GiveBack(std::unique_ptr<TRememberedPairs> Remembered) const {
    std::lock_guard Lock(RememberedMutex_);
    SpareRemembered_.push_back(std::move(Remembered));
  }

  std::string_view Bytes_;
  const TAdifFillOptions& Options_;
  const unsigned Threads_;
  TAdifSummary& Summary_;
  const std::string OwnLocator_;
  const std::size_t MostRemembered_;  // pairs in each set
  std::size_t HeaderEnd_ = 0;
  std::string Filled_;
  std::size_t Copied_ = 0;
  long Line_ = 1;                // of the byte at LineCounted_
  std::size_t LineCounted_ = 0;
  mutable std::mutex RememberedMutex_;
  mutable std::vector<std::unique_ptr<TRememberedPairs>> SpareRemembered_;
};

std::string Counted(long Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

void AddCount(long Count, const char* What, std::string& Text) {
  if (Count == 0) return;
  if (Text.back() != '(') Text += ", ";
  Text += std::to_string(Count) + " " + What;
}

}  // namespace

std::string FilledAdifLog(std::string_view Bytes, const TAdifFillOptions& Options, TAdifSummary& Summary,
                          unsigned Threads) {
  return TAdifFiller(Bytes, Options, Threads, Summary).Fill();
}

std::string AdifSummaryText(const TAdifSummary& Summary) {
  const long Skipped = Summary.Skipped();
  std::string Text = Counted(Summary.Records, "record", "records") + ": " + std::to_string(Summary.Filled) +
                     " filled, " + std::to_string(Summary.Replaced) + " overwritten";
  if (Summary.ByKarney > 0)
    Text += " (" + std::to_string(Summary.ByKarney) +
            " nearly antipodal, by GeographicLib's geodesic, where Vincenty's WGS 84 does not converge)";
  Text += ", " + std::to_string(Summary.Kept) + " kept, " + std::to_string(Skipped) + " skipped";
  if (Skipped == 0) return Text;
  Text += " (";
  AddCount(Summary.NoGridsquare, "without GRIDSQUARE", Text);
  AddCount(Summary.NoOwnLocator, "without MY_GRIDSQUARE or --my-locator", Text);
  AddCount(Summary.InvalidLocator, "with an invalid locator", Text);
  AddCount(Summary.LongPathWgs84, "on the long path, which WGS 84 has no distance for", Text);
  AddCount(Summary.Faulted, "where an earth model faulted", Text);
  AddCount(Summary.Unfinished, "without <EOR> at the end of the file", Text);
  return Text + ")";
}

}  // namespace qadrix
