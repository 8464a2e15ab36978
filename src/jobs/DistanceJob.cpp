#include "jobs/DistanceJob.h"

#include <algorithm>
#include <cfenv>
#include <exception>
#include <thread>
#include <vector>

#include "calc/CalculationRun.h"
#include "calc/StoredNumbers.h"
#include "jobs/GivenPair.h"
#include "work/Processors.h"

namespace qadrix::jobs {
namespace {

// The fewest pairs worth a thread of their own: about a millisecond of the
// slowest model, far above the cost of starting the thread.
constexpr std::size_t PairsPerThreadAtLeast = 2048;

TDistanceStatus FailureStatus(const TModelOutcome& Outcome) {
  if (!Outcome.LocatorAValid) return TDistanceStatus::LocatorAInvalid;
  if (!Outcome.LocatorBValid) return TDistanceStatus::LocatorBInvalid;
  return TDistanceStatus::Faulted;
}

// The pairs First to End - 1, on a thread of the job's own.
void DistancesOfRun(TEarthModel Model, TManyPairs& Pairs, std::size_t First, std::size_t End) {
  std::fesetenv(FE_DFL_ENV);
  std::string RoomA, RoomB;
  for (std::size_t Index = First; Index < End; ++Index)
    Pairs.Keep(Index, PairDistance(Model, Pairs.LocatorA(Index, RoomA), Pairs.LocatorB(Index, RoomB)));
}

}  // namespace

TPairDistance PairDistance(TEarthModel Model, std::string_view LocatorA, std::string_view LocatorB) {
  const TModelOutcome Outcome = CalculateModel(Model, LocatorInput(LocatorA), LocatorInput(LocatorB));
  if (!Outcome.Calculated) return {FailureStatus(Outcome)};
  const TStoredModel Stored = StoredModel(Model, Outcome.Result);
  return {TDistanceStatus::Calculated, Narrowed(Stored.Distance), Narrowed(Stored.AzimuthAB),
          Narrowed(Stored.AzimuthBA)};
}

void ManyPairDistances(TEarthModel Model, TManyPairs& Pairs, unsigned Threads) {
  const std::size_t Count = Pairs.Count();
  if (Count == 0) return;
  const std::size_t MostThreads = (Count + PairsPerThreadAtLeast - 1) / PairsPerThreadAtLeast;
  const std::size_t ThreadCount = std::min<std::size_t>(WorkerThreads(Threads), MostThreads);

  // Each thread keeps the first exception of its run, rethrown here.
  std::vector<std::exception_ptr> Failures(ThreadCount);
  {
  // A thread that cannot be started throws here; those started are joined
  // as the vector goes.
  std::vector<std::jthread> Workers;
  Workers.reserve(ThreadCount);
  for (std::size_t Index = 0; Index < ThreadCount; ++Index) {
    const std::size_t First = Count * Index / ThreadCount;
    const std::size_t End = Count * (Index + 1) / ThreadCount;
    Workers.emplace_back([&, Index, First, End] {
      try {
        DistancesOfRun(Model, Pairs, First, End);
      } catch (...) {
        Failures[Index] = std::current_exception();
      }
    });
  }
  }
  for (const std::exception_ptr& Failure : Failures)
    if (Failure) std::rethrow_exception(Failure);
}

}  // namespace qadrix::jobs
