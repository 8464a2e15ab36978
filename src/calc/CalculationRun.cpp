#include "calc/CalculationRun.h"

#include <utility>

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

// A record of the two texts, trimmed; nothing calculated yet.
TCalculation TrimmedRecord(std::string_view TextA, std::string_view TextB) {
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  return C;
}

bool BothLocators(const TCalculation& C) { return LocatorKind(C.LocatorA) != 0 && LocatorKind(C.LocatorB) != 0; }

void FindCentres(TCalculation& C) {
  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);
}

void RunWgs84(TCalculation& C) { C.Wgs84 = GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB); }

void RunIe1924(TCalculation& C) { GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, C.Ie1924.Distance); }

void RunSpheric(TCalculation& C) { C.Spheric = GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB); }

// The steps of both forms.
std::optional<TCalculation> Run(std::string_view TextA, std::string_view TextB, TCalculationReceiver& Receiver) {
  TCalculation C = TrimmedRecord(TextA, TextB);
  Receiver.TrimmedTexts(C.LocatorA, C.LocatorB);

  // Text B is examined only when text A is valid.
  const bool BothValid = BothLocators(C);
  Receiver.Verdict(BothValid);
  if (!BothValid) return std::nullopt;
  FindCentres(C);

  // Each model reports before the next one runs, so that a fault in a later
  // model leaves the earlier results shown.
  RunWgs84(C);
  Receiver.Wgs84Results(C);
  RunIe1924(C);
  Receiver.Ie1924Results(C);
  RunSpheric(C);
  Receiver.SphericResults(C);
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

 private:
  TPairOutcome& Outcome_;
};

void RunModel(TEarthModel Model, TCalculation& C) {
  switch (Model) {
    case TEarthModel::Wgs84: RunWgs84(C); break;
    case TEarthModel::Ie1924: RunIe1924(C); break;
    case TEarthModel::Spheric: RunSpheric(C); break;
  }
}

// The record's field of Model, once RunModel has filled it.
std::optional<TModelResult> ModelField(TEarthModel Model, const TCalculation& C) {
  switch (Model) {
    case TEarthModel::Wgs84: return C.Wgs84;
    case TEarthModel::Ie1924: return C.Ie1924;
    case TEarthModel::Spheric: return C.Spheric;
  }
  return std::nullopt;
}

}  // namespace

std::string TrimLocatorText(std::string_view Text) {
  std::size_t First = 0;
  std::size_t End = Text.size();
  while (First < End && IsBlankOrControl(Text[First])) ++First;
  while (End > First && IsBlankOrControl(Text[End - 1])) --End;
  return std::string(Text.substr(First, End - First));
}

std::optional<TCalculation> RunCalculation(std::string_view TextA, std::string_view TextB,
                                           TCalculationReceiver& Receiver) {
  return Run(TextA, TextB, Receiver);
}

TPairOutcome CalculatePair(std::string_view TextA, std::string_view TextB) {
  TPairOutcome Outcome;
  TOutcomeCollector Collector(Outcome);
  try {
    Outcome.Record = Run(TextA, TextB, Collector);
  } catch (const TArithmeticFault& Fault) {
    Outcome.Fault = Fault;
  }
  return Outcome;
}

std::optional<TCalculation> RunOneModel(std::string_view TextA, std::string_view TextB, TEarthModel Model) {
  TCalculation C = TrimmedRecord(TextA, TextB);
  if (!BothLocators(C)) return std::nullopt;
  FindCentres(C);
  RunModel(Model, C);
  return C;
}

TModelOutcome CalculateModel(TEarthModel Model, std::string_view TextA, std::string_view TextB) {
  TModelOutcome Outcome;
  TCalculation C = TrimmedRecord(TextA, TextB);
  Outcome.LocatorAValid = LocatorKind(C.LocatorA) != 0;
  Outcome.LocatorBValid = LocatorKind(C.LocatorB) != 0;
  if (Outcome.LocatorAValid && Outcome.LocatorBValid) {
    FindCentres(C);
    try {
      RunModel(Model, C);
      Outcome.Result = ModelField(Model, C);
      Outcome.Calculated = true;
    } catch (const TArithmeticFault& Fault) {
      Outcome.Fault = Fault;
    }
  }
  Outcome.LocatorA = std::move(C.LocatorA);
  Outcome.LocatorB = std::move(C.LocatorB);
  return Outcome;
}

std::optional<Extended> SphericDistance(std::string_view TextA, std::string_view TextB) {
  const std::optional<TCalculation> C = RunOneModel(TextA, TextB, TEarthModel::Spheric);
  if (!C) return std::nullopt;
  return C->Spheric.Distance;
}

}  // namespace qadrix
