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
          FullValueText(C.DistanceWGS84, DecimalSeparator)};
}

TIe1924Texts Ie1924TextsOf(const TCalculation& C, char DecimalSeparator) {
  return {KilometreText(C.DistanceIE1924), FullValueText(C.DistanceIE1924, DecimalSeparator)};
}

TSphericTexts SphericTextsOf(const TCalculation& C, char DecimalSeparator) {
  return {KilometreText(C.DistanceSpheric), WholeNumberText(CommencedKm(C.DistanceSpheric)) + " km (Contest)",
          AzimuthText(C.AzimuthABSpheric), AzimuthText(C.AzimuthBASpheric),
          FullValueText(C.DistanceSpheric, DecimalSeparator)};
}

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
  GeodesicWGS84(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceWGS84, C.AzimuthABWGS84, C.AzimuthBAWGS84);
  Receiver.Wgs84Results(C.DistanceWGS84, C.AzimuthABWGS84, C.AzimuthBAWGS84, Wgs84TextsOf(C, DecimalSeparator));

  GreatEllipseIE1924(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceIE1924);
  Receiver.Ie1924Results(C.DistanceIE1924, Ie1924TextsOf(C, DecimalSeparator));

  GeodesicSpheric(C.LatA, C.LonA, C.LatB, C.LonB, C.DistanceSpheric, C.AzimuthABSpheric, C.AzimuthBASpheric);
  Receiver.SphericResults(C.DistanceSpheric, C.AzimuthABSpheric, C.AzimuthBASpheric,
                          SphericTextsOf(C, DecimalSeparator));
  return C;
}

}  // namespace qadrix
