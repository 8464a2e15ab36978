// The C interface of libqadrix (qadrix/qadrix.h) over the engine's C++.
// Every function checks its pointers, computes in the default floating-point
// environment and turns every exception into an error code.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>

#include "jobs/CResult.h"
#include "jobs/GivenPair.h"
#include "jobs/QsoPoints.h"
#include "lib/CallGuard.h"
#include "qadrix/qadrix.h"

namespace {

using namespace qadrix::jobs;
using namespace qadrix::lib;

// The reason that qadrix_locator_problem gives for a NULL locator.
constexpr const char* NullLocatorProblem = "it is NULL, not a text";

// The code for an outcome without a record.
int FailureCode(const TPairOutcome& Outcome) {
  if (!Outcome.LocatorAValid) return QADRIX_ERROR_LOCATOR_A;
  if (!Outcome.LocatorBValid) return QADRIX_ERROR_LOCATOR_B;
  return Outcome.Fault ? QADRIX_ERROR_ARITHMETIC : QADRIX_ERROR_INTERNAL;
}

}  // namespace

extern "C" {

int qadrix_calculate(const char* locator_a, const char* locator_b, qadrix_result* result) {
  if (result == nullptr) return QADRIX_ERROR_ARGUMENT;
  *result = qadrix_result{};
  if (locator_a == nullptr || locator_b == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const TPairOutcome Outcome = CalculateGivenPair(locator_a, locator_b);
    if (!Outcome.Record) return FailureCode(Outcome);
    *result = ResultOf(*Outcome.Record);
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_locator_centre(const char* locator, double* lat, double* lon) {
  if (lat == nullptr || lon == nullptr) return QADRIX_ERROR_ARGUMENT;
  *lat = 0;
  *lon = 0;
  if (locator == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const std::optional<TCentre> Centre = LocatorCentre(locator);
    if (!Centre) return static_cast<int>(QADRIX_ERROR_LOCATOR_A);
    *lat = Narrowed(Centre->Lat);
    *lon = Narrowed(Centre->Lon);
    return static_cast<int>(QADRIX_OK);
  });
}

int qadrix_locator_problem(const char* locator, char* problem, size_t problem_size) {
  // No text is no locator either, with a reason like any other text's.
  if (locator == nullptr) {
    CopyText(NullLocatorProblem, problem, problem_size);
    return QADRIX_ERROR_LOCATOR_A;
  }
  return Guarded([&] {
    const std::string Problem = LocatorProblem(LocatorInput(locator));
    CopyText(Problem, problem, problem_size);
    return static_cast<int>(Problem.empty() ? QADRIX_OK : QADRIX_ERROR_LOCATOR_A);
  });
}

int qadrix_qso_points(const char* own_locator, const char* qso_locator, long band_multiplier, long* points) {
  if (points == nullptr) return QADRIX_ERROR_ARGUMENT;
  *points = 0;
  if (own_locator == nullptr || qso_locator == nullptr) return QADRIX_ERROR_ARGUMENT;
  return Guarded([&] {
    const TQsoPointsResult Scored = ScoreQso(own_locator, qso_locator, band_multiplier);
    switch (Scored.Status) {
      case TQsoPointsStatus::Scored: break;
      case TQsoPointsStatus::BadMultiplier: return static_cast<int>(QADRIX_ERROR_ARGUMENT);
      case TQsoPointsStatus::OwnInvalid: return static_cast<int>(QADRIX_ERROR_LOCATOR_A);
      case TQsoPointsStatus::QsoInvalid: return static_cast<int>(QADRIX_ERROR_LOCATOR_B);
      case TQsoPointsStatus::OwnTooShort: return static_cast<int>(QADRIX_ERROR_OWN_SQUARE);
      case TQsoPointsStatus::Faulted: return static_cast<int>(QADRIX_ERROR_ARITHMETIC);
    }
    // Within a long: the multiplier is at most LargestBandMultiplier.
    *points = static_cast<long>(Scored.Points);
    return static_cast<int>(QADRIX_OK);
  });
}

void qadrix_free(char* text) { std::free(text); }

const char* qadrix_strerror(int code) {
  switch (code) {
    case QADRIX_OK: return "no error";
    case QADRIX_ERROR_LOCATOR_A: return "locator A is not a locator";
    case QADRIX_ERROR_LOCATOR_B: return "locator B is not a locator";
    case QADRIX_ERROR_ARGUMENT: return "a required pointer is NULL or a number is out of range";
    case QADRIX_ERROR_ARITHMETIC: return "an earth model's arithmetic faulted (the points are antipodal or nearly so)";
    case QADRIX_ERROR_MEMORY: return "out of memory";
    case QADRIX_ERROR_INTERNAL: return "internal error of libqadrix";
    case QADRIX_ERROR_OWN_SQUARE:
      return "the own locator has fewer than 6 characters: the rule measures from a 6-character square";
    case QADRIX_ERROR_CONTEST: return "the contest cannot be judged (a rules file that cannot be read or is wrong, or no log)";
    case QADRIX_ERROR_DATE: return "the date is not a date of the calendar in the years 1600 to 2400";
    case QADRIX_ERROR_ENTRY: return "no entry was written";
  }
  return "unknown error";
}

const char* qadrix_version(void) {
  return QADRIX_VERSION;
}

}  // extern "C"
