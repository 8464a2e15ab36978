/*
 * Calculates one pair through CalculateGivenPair, sets a status from the outcome and gives the
 * models' distances in the unit asked for. Without a record the job ends early with the failure
 * text, and the figures keep their defaults.
 */
#include "jobs/PairJob.h"

#include "calc/LongPathRecord.h"
#include "calc/PairFailure.h"
#include "jobs/GivenPair.h"
#include "logs/Wgs84Distance.h"

namespace qadrix::jobs {

namespace {

// The order matters: with both locators invalid the status names A.
TPairStatus StatusOf(const TPairOutcome& Outcome) {
  if (Outcome.Record) return TPairStatus::Calculated;
  if (!Outcome.LocatorAValid) return TPairStatus::LocatorAInvalid;
  if (!Outcome.LocatorBValid) return TPairStatus::LocatorBInvalid;
  return TPairStatus::Faulted;
}

TModelFigures InUnit(const TModelResult& Model, Extended KilometresPerUnit) {
  return {Model.Distance / KilometresPerUnit, Model.Azimuths};
}

}  // namespace

TPairResult CalculatePairJob(const TPairOptions& Options) {
  TPairResult Result;
  Result.Outcome = CalculateGivenPair(Options.LocatorA, Options.LocatorB);
  Result.Status = StatusOf(Result.Outcome);
  if (!Result.Outcome.Record) {
    Result.Failure = FailureText(Result.Outcome);
    return Result;
  }
  const TCalculation& Record = *Result.Outcome.Record;
  const Extended PerUnit = KilometresPer(Options.Unit);
  TPairFigures& Figures = Result.Figures;
  Figures.Wgs84Settled = Record.Wgs84.has_value();
  // Without a settled WGS 84 result the distance comes from Wgs84DistanceKm, with no azimuths.
  Figures.Wgs84 = Record.Wgs84 ? InUnit(*Record.Wgs84, PerUnit) : TModelFigures{Wgs84DistanceKm(Record) / PerUnit, {}};
  Figures.Ie1924 = InUnit(Record.Ie1924, PerUnit);
  Figures.Spheric = InUnit(Record.Spheric, PerUnit);
  if (Options.LongPath) {
    // Taken from the record, still in kilometres; InUnit converts afterwards, so nothing is
    // divided twice.
    const TLongPath Long = LongPathOf(Record);
    Result.LongPath = TLongPathFigures{InUnit(Long.Ie1924, PerUnit), InUnit(Long.Spheric, PerUnit)};
  }
  return Result;
}

}  // namespace qadrix::jobs
