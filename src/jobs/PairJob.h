// The calculation of one pair of locators as every face offers it: the
// window's run on the two texts read in either case, the results of the
// three earth models as numbers in the unit asked for, and the long path
// when asked. The faces turn the result into their own form: the tool's
// pair forms and the C and Python calculations show the run's record as
// they always have (-1 or words where WGS 84 gives no result); a face whose
// contract allows it takes the WGS 84 distance of nearly antipodal points
// from here.
//
// Example: JO65FR to JO55TT, 53.117 km at 280.4 and 99.7 degrees on WGS 84.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/Calculation.h"
#include "calc/CalculationRun.h"
#include "calc/DistanceUnit.h"

namespace qadrix::jobs {

struct TPairOptions {
  // Locator texts: trimmed as the run trims them, ASCII letters read as
  // capitals ("jo65fr" is JO65FR); every other byte stays as it is.
  std::string_view LocatorA;
  std::string_view LocatorB;
  bool LongPath = false;  // also the long path of the sphere and of International 1924
  TDistanceUnit Unit = TDistanceUnit::Kilometres;  // of every distance of the figures
};

enum class TPairStatus {
  Calculated,
  LocatorAInvalid,  // text A is not a locator (B may be one or not)
  LocatorBInvalid,  // text B is not a locator, text A is
  Faulted,          // an earth model's arithmetic faulted (points antipodal or nearly so)
};

// One model's figures: Distance in the unit of the options; no azimuths
// for International 1924, between identical centres, and on WGS 84 where
// Vincenty's iteration did not settle.
struct TModelFigures {
  Extended Distance = 0;
  std::optional<TAzimuths> Azimuths;
};

struct TPairFigures {
  // Vincenty's geodesic, or where it did not settle (points within about a
  // degree of antipodal) GeographicLib's (Karney's method), which converges
  // for every pair: Wgs84Settled tells which.
  TModelFigures Wgs84;
  bool Wgs84Settled = true;
  TModelFigures Ie1924;
  TModelFigures Spheric;  // 0 and no azimuths between identical centres
};

struct TLongPathFigures {
  TModelFigures Ie1924;   // the great ellipse's perimeter less the short path
  TModelFigures Spheric;  // 40032 km less the short path, azimuths turned by 180 degrees
};

struct TPairResult {
  TPairStatus Status = TPairStatus::Calculated;
  // The run's own outcome: the trimmed texts in capitals, the record and
  // the model's fault, for the faces that show the record.
  TPairOutcome Outcome;
  // Without a record: each invalid locator and why, or the model that
  // faulted and why (calc/PairFailure.h).
  std::string Failure;
  // With a record:
  TPairFigures Figures;
  std::optional<TLongPathFigures> LongPath;  // when asked
};

TPairResult CalculatePairJob(const TPairOptions& Options);

}  // namespace qadrix::jobs
