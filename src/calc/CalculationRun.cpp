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

// Geo's three numbers of a model with azimuths as a result: between
// identical centres the distance 0 and no direction, whatever the model
// wrote (WGS 84 writes 0, the sphere its marker -1).
TModelResult ResultWithAzimuths(const TCalculation& C, Extended Distance, Extended AzimuthAB, Extended AzimuthBA) {
  if (IdenticalCentres(C)) return {0, std::nullopt};
  return {Distance, TAzimuths{AzimuthAB, AzimuthBA}};
}

// The centres of both texts into C, whose texts are valid locators.
void FillCentres(TCalculation& C) {
  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);
}

// The step of each model on the centres of C: every form of the run, and a
// model asked for alone, take its result from here.
std::optional<TModelResult> Wgs84Result(const TCalculation& C) {
  Extended Distance = 0, AzimuthAB = 0, AzimuthBA = 0;
  GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB, Distance, AzimuthAB, AzimuthBA);
  // The marker -1: Vincenty's iteration did not settle.
  if (Distance == -1) return std::nullopt;
  return ResultWithAzimuths(C, Distance, AzimuthAB, AzimuthBA);
}

TModelResult Ie1924Result(const TCalculation& C) {
  TModelResult Result;
  GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, Result.Distance);
  return Result;
}

TModelResult SphericResult(const TCalculation& C) {
  // The sphere's marker -1 stands for identical centres only.
  Extended Distance = 0, AzimuthAB = 0, AzimuthBA = 0;
  GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB, Distance, AzimuthAB, AzimuthBA);
  return ResultWithAzimuths(C, Distance, AzimuthAB, AzimuthBA);
}

std::optional<TModelResult> ModelResult(TEarthModel Model, const TCalculation& C) {
  switch (Model) {
    case TEarthModel::Wgs84: return Wgs84Result(C);
    case TEarthModel::Ie1924: return Ie1924Result(C);
    case TEarthModel::Spheric: return SphericResult(C);
  }
  return std::nullopt;
}

// The steps of both forms.
std::optional<TCalculation> Run(std::string_view TextA, std::string_view TextB, TCalculationReceiver& Receiver) {
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  Receiver.TrimmedTexts(C.LocatorA, C.LocatorB);

  // Text B is examined only when text A is valid.
  const bool BothValid = LocatorKind(C.LocatorA) != 0 && LocatorKind(C.LocatorB) != 0;
  Receiver.Verdict(BothValid);
  if (!BothValid) return std::nullopt;
  FillCentres(C);

  // Each model reports before the next one runs, so that a fault in a later
  // model leaves the earlier results shown.
  C.Wgs84 = Wgs84Result(C);
  Receiver.Wgs84Results(C);
  C.Ie1924 = Ie1924Result(C);
  Receiver.Ie1924Results(C);
  C.Spheric = SphericResult(C);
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

TModelOutcome CalculateModel(TEarthModel Model, std::string_view TextA, std::string_view TextB) {
  TModelOutcome Outcome;
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  Outcome.LocatorAValid = LocatorKind(C.LocatorA) != 0;
  Outcome.LocatorBValid = LocatorKind(C.LocatorB) != 0;
  if (Outcome.LocatorAValid && Outcome.LocatorBValid) {
    FillCentres(C);
    try {
      Outcome.Result = ModelResult(Model, C);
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
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  if (LocatorKind(C.LocatorA) == 0 || LocatorKind(C.LocatorB) == 0) return std::nullopt;
  FillCentres(C);
  return SphericResult(C).Distance;
}

}  // namespace qadrix
