#include "calc/CalculationRun.h"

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

  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);

  // Each model reports before the next one runs, so that a fault in a later
  // model leaves the earlier results shown.
  C.Wgs84 = GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB);
  Receiver.Wgs84Results(C);

  GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, C.Ie1924.Distance);
  Receiver.Ie1924Results(C);

  C.Spheric = GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB);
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

std::optional<Extended> SphericDistance(std::string_view TextA, std::string_view TextB) {
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  if (LocatorKind(C.LocatorA) == 0 || LocatorKind(C.LocatorB) == 0) return std::nullopt;
  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);
  return GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB).Distance;
}

}  // namespace qadrix
