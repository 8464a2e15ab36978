#include "calc/CalculationRun.h"

#include "calc/DisplayTexts.h"
#include "geo/Ie1924GreatEllipse.h"
#include "geo/Locator.h"
#include "geo/SphericModel.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix {

namespace {

// The space and every control character.
bool IsBlankOrControl(char Character) {
  return static_cast<unsigned char>(Character) <= 32;
}

std::string KilometreText(Extended Distance) {
  return WholeNumberText(RoundHalfUp(Distance)) + " km";
}

std::string AzimuthText(Extended Azimuth) {
  return DegreeText(RoundHalfUp(Azimuth));
}

TWgs84Texts Wgs84TextsOf(const TCalculation& C, char DecimalSeparator) {
  return {KilometreText(C.DistanceWGS84), AzimuthText(C.AzimuthABWGS84), AzimuthText(C.AzimuthBAWGS84),
          FifteenDigitText(C.DistanceWGS84, DecimalSeparator)};
}

TIe1924Texts Ie1924TextsOf(const TCalculation& C, char DecimalSeparator) {
  return {KilometreText(C.DistanceIE1924), FifteenDigitText(C.DistanceIE1924, DecimalSeparator)};
}

TSphericTexts SphericTextsOf(const TCalculation& C, char DecimalSeparator) {
  return {KilometreText(C.DistanceSpheric), WholeNumberText(CommencedKm(C.DistanceSpheric)) + " km (Contest)",
          AzimuthText(C.AzimuthABSpheric), AzimuthText(C.AzimuthBASpheric),
          FifteenDigitText(C.DistanceSpheric, DecimalSeparator)};
}

// The steps of both forms. With RecordOnly the receiver hears of the
// trimmed texts and the verdict only.
std::optional<TCalculation> Run(std::string_view TextA, std::string_view TextB, TTextNeed Need,
                                char DecimalSeparator, TCalculationReceiver& Receiver) {
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  Receiver.TrimmedTexts(C.LocatorA, C.LocatorB);

  // Text B is examined only when text A is valid.
  const bool BothValid = LocatorKind(C.LocatorA) != 0 && LocatorKind(C.LocatorB) != 0;
  Receiver.Verdict(BothValid);
  if (!BothValid) return std::nullopt;

  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);

  // Each model reports before the next one runs, so that a fault in a later
  // model leaves the earlier results shown.
  const bool WithTexts = Need == TTextNeed::WithDisplayTexts;
  GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceWGS84, C.AzimuthABWGS84, C.AzimuthBAWGS84);
  if (WithTexts) Receiver.Wgs84Results(Wgs84TextsOf(C, DecimalSeparator));

  GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceIE1924);
  if (WithTexts) Receiver.Ie1924Results(Ie1924TextsOf(C, DecimalSeparator));

  GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceSpheric, C.AzimuthABSpheric, C.AzimuthBASpheric);
  if (WithTexts) Receiver.SphericResults(SphericTextsOf(C, DecimalSeparator));
  return C;
}

// Keeps what the run tells in the outcome of a pair.
class TOutcomeCollector : public TCalculationReceiver {
 public:
  explicit TOutcomeCollector(TPairOutcome& Outcome) : Outcome_(Outcome) {}

  void TrimmedTexts(const std::string& TextA, const std::string& TextB) override {
    Outcome_.LocatorA = TextA;
    Outcome_.LocatorB = TextB;
  }
  void Verdict(bool BothValid) override {
    // The run stops at an invalid text A; the pair says of each text whether it is valid.
    Outcome_.LocatorAValid = BothValid || LocatorKind(Outcome_.LocatorA) != 0;
    Outcome_.LocatorBValid = BothValid || LocatorKind(Outcome_.LocatorB) != 0;
  }
  void Wgs84Results(const TWgs84Texts& Texts) override { Outcome_.Texts.emplace().Wgs84 = Texts; }
  void Ie1924Results(const TIe1924Texts& Texts) override { Outcome_.Texts->Ie1924 = Texts; }
  void SphericResults(const TSphericTexts& Texts) override { Outcome_.Texts->Spheric = Texts; }

 private:
  TPairOutcome& Outcome_;
};

}  // namespace

std::string TrimLocatorText(std::string_view Text) {
  std::size_t First = 0;
  std::size_t End = Text.size();
  while (First < End && IsBlankOrControl(Text[First])) ++First;
  while (End > First && IsBlankOrControl(Text[End - 1])) --End;
  return std::string(Text.substr(First, End - First));
}

std::optional<TCalculation> RunCalculation(std::string_view TextA, std::string_view TextB, char DecimalSeparator,
                                           TCalculationReceiver& Receiver) {
  return Run(TextA, TextB, TTextNeed::WithDisplayTexts, DecimalSeparator, Receiver);
}

TPairOutcome CalculatePair(std::string_view TextA, std::string_view TextB, TTextNeed Need, char DecimalSeparator) {
  TPairOutcome Outcome;
  TOutcomeCollector Collector(Outcome);
  try {
    Outcome.Record = Run(TextA, TextB, Need, DecimalSeparator, Collector);
  } catch (const TArithmeticFault& Fault) {
    Outcome.Fault = Fault;
    Outcome.Texts.reset();  // those of the models before the fault only
  }
  return Outcome;
}

}  // namespace qadrix
