// One earth model alone (qadrix_distance of qadrix/qadrix.h), over the
// distance job.
#include "jobs/DistanceJob.h"
#include "lib/CallGuard.h"
#include "qadrix/qadrix.h"

namespace {

using namespace qadrix;

int ResultCode(jobs::TDistanceStatus Status) {
  switch (Status) {
    case jobs::TDistanceStatus::Calculated: return QADRIX_OK;
    case jobs::TDistanceStatus::LocatorAInvalid: return QADRIX_ERROR_LOCATOR_A;
    case jobs::TDistanceStatus::LocatorBInvalid: return QADRIX_ERROR_LOCATOR_B;
    case jobs::TDistanceStatus::Faulted: return QADRIX_ERROR_ARITHMETIC;
  }
  return QADRIX_ERROR_INTERNAL;
}

bool ModelOf(int Code, jobs::TEarthModel& Model) {
  switch (Code) {
    case QADRIX_MODEL_WGS84: Model = jobs::TEarthModel::Wgs84; return true;
    case QADRIX_MODEL_IE1924: Model = jobs::TEarthModel::Ie1924; return true;
    case QADRIX_MODEL_SPHERIC: Model = jobs::TEarthModel::Spheric; return true;
  }
  return false;
}

}  // namespace

extern "C" {

int qadrix_distance(int model, const char* locator_a, const char* locator_b, qadrix_distance_result* result) {
  if (result == nullptr) return QADRIX_ERROR_ARGUMENT;
  *result = qadrix_distance_result{};
  jobs::TEarthModel Model{};
  if (locator_a == nullptr || locator_b == nullptr || !ModelOf(model, Model)) return QADRIX_ERROR_ARGUMENT;
  return lib::Guarded([&] {
    const jobs::TPairDistance Pair = jobs::PairDistance(Model, locator_a, locator_b);
    if (Pair.Status == jobs::TDistanceStatus::Calculated)
      *result = qadrix_distance_result{Pair.Distance, Pair.AzimuthAB, Pair.AzimuthBA};
    return ResultCode(Pair.Status);
  });
}

}  // extern "C"
