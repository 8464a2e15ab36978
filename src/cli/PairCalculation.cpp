#include "cli/PairCalculation.h"

#include "geo/ArithmeticFault.h"
#include "geo/Ie1924GreatEllipse.h"
#include "geo/Locator.h"
#include "cli/LocatorProblem.h"
#include "geo/SphericModel.h"
#include "geo/Wgs84Geodesic.h"

namespace qadrix::cli {

namespace {

// Keeps the texts of a run.
class TTextCollector : public TCalculationReceiver {
 public:
  explicit TTextCollector(TDisplayTexts& Texts) : Texts_(Texts) {}
  void TrimmedTexts(const std::string&, const std::string&) override {}
  void Verdict(bool) override {}
  void Wgs84Results(Extended, Extended, Extended, const TWgs84Texts& Texts) override { Texts_.Wgs84 = Texts; }
  void Ie1924Results(Extended, const TIe1924Texts& Texts) override { Texts_.Ie1924 = Texts; }
  void SphericResults(Extended, Extended, Extended, const TSphericTexts& Texts) override { Texts_.Spheric = Texts; }

 private:
  TDisplayTexts& Texts_;
};

std::string InvalidLocatorsText(const std::string& TrimmedA, const std::string& TrimmedB) {
  std::string Text;
  const auto AddProblem = [&Text](const char* Name, const std::string& Locator) {
    const std::string Problem = LocatorProblem(Locator);
    if (Problem.empty()) return;
    if (!Text.empty()) Text += "; ";
    Text += std::string("locator ") + Name + " \"" + Locator + "\" is invalid: " + Problem;
  };
  AddProblem("A", TrimmedA);
  AddProblem("B", TrimmedB);
  return Text;
}

// The steps of RunCalculation without its display texts: trim, validate,
// convert, then the three models in the same order.
std::optional<TCalculation> CalculateRecord(std::string_view TextA, std::string_view TextB) {
  TCalculation C;
  C.LocatorA = TrimLocatorText(TextA);
  C.LocatorB = TrimLocatorText(TextB);
  if (LocatorKind(C.LocatorA) == 0 || LocatorKind(C.LocatorB) == 0) return std::nullopt;
  LocatorToLatLon(C.LocatorA, C.LatA, C.LonA);
  LocatorToLatLon(C.LocatorB, C.LatB, C.LonB);
  GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceWGS84, C.AzimuthABWGS84, C.AzimuthBAWGS84);
  GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceIE1924);
  GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceSpheric, C.AzimuthABSpheric, C.AzimuthBASpheric);
  return C;
}

}  // namespace

TPairResult CalculatePair(std::string_view TextA, std::string_view TextB, char DecimalSeparator, TTextNeed Need) {
  TPairResult Result;
  try {
    if (Need == TTextNeed::RecordOnly) {
      Result.Record = CalculateRecord(TextA, TextB);
    } else {
      TTextCollector Collector(Result.Texts);
      Result.Record = RunCalculation(TextA, TextB, DecimalSeparator, Collector);
    }
    if (!Result.Record) Result.Failure = InvalidLocatorsText(TrimLocatorText(TextA), TrimLocatorText(TextB));
  } catch (const TArithmeticFault& Fault) {
    // The message reads "Model: Fault (Cause)".
    const std::string Message = Fault.what();
    Result.Failure = "the " + Fault.Model() + " faulted: " + Message.substr(Message.find(": ") + 2);
  }
  return Result;
}

}  // namespace qadrix::cli
