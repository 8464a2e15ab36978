// The eleven numbers of a record in the form that the calculation log, the
// window and the tool's JSON record have always written: a model without a
// result, and the sphere between identical centres, write the marker -1 for
// its distance and both azimuths; WGS 84 between identical centres writes 0
// for its azimuths.
#pragma once

#include <optional>

#include "calc/Calculation.h"
#include "geo/Extended.h"

namespace qadrix {

// The marker of the stored form for a missing result.
inline constexpr Extended NoResultMarker = -1;

struct TStoredNumbers {
  Extended LatA = 0;  // degrees
  Extended LonA = 0;
  Extended LatB = 0;
  Extended LonB = 0;
  Extended DistanceWGS84 = 0;  // km, or -1
  Extended AzimuthABWGS84 = 0;  // degrees, or -1
  Extended AzimuthBAWGS84 = 0;
  Extended DistanceIE1924 = 0;  // km
  Extended DistanceSpheric = 0;  // km, or -1
  Extended AzimuthABSpheric = 0;  // degrees, or -1
  Extended AzimuthBASpheric = 0;
};

TStoredNumbers StoredNumbers(const TCalculation& Record);

// One model's three numbers in the same form; International 1924, which
// gives no azimuths, has -1 for both.
struct TStoredModel {
  Extended Distance = NoResultMarker;  // km, or -1
  Extended AzimuthAB = NoResultMarker;  // degrees, or -1
  Extended AzimuthBA = NoResultMarker;
};

// Result: the record's field of Model (none where WGS 84 did not settle).
TStoredModel StoredModel(TEarthModel Model, const std::optional<TModelResult>& Result);

}  // namespace qadrix
