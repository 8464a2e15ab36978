#include "jobs/DistanceJob.h"

#include <algorithm>
#include <atomic>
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
// The pairs a thread takes at a time: small enough that the threads finish
// together although one was held up by other work on the machine.
constexpr std::size_t PairsPerBlock = 1024;

TDistanceStatus FailureStatus(const TModelOutcome& Outcome) {
  if (!Outcome.LocatorAValid) return TDistanceStatus::LocatorAInvalid;
  if (!Outcome.LocatorBValid) return TDistanceStatus::LocatorBInvalid;
  return TDistanceStatus::Faulted;
}

// Block after block of the pairs, on a thread of the job's own, until none
// is left: NextBlock counts the blocks taken by all threads.
void DistancesOfBlocks(TEarthModel Model, TManyPairs& Pairs, std::atomic<std::size_t>& NextBlock) {
  std::fesetenv(FE_DFL_ENV);
  std::string RoomA, RoomB;
  const std::size_t Count = Pairs.Count();
  for (std::size_t First = NextBlock++ * PairsPerBlock; First < Count; First = NextBlock++ * PairsPerBlock) {
    const std::size_t End = std::min(Count, First + PairsPerBlock);
    for (std::size_t Index = First; Index < End; ++Index)
      Pairs.Keep(Index, PairDistance(Model, Pairs.LocatorA(Index, RoomA), Pairs.LocatorB(Index, RoomB)));
  }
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

  // Each thread keeps its exception, which ends its work, rethrown here.
  std::vector<std::exception_ptr> Failures(ThreadCount);
  std::atomic<std::size_t> NextBlock = 0;
  {
  // A thread that cannot be started throws here; those started are joined
  // as the vector goes.
  std::vector<std::jthread> Workers;
  Workers.reserve(ThreadCount);
  for (std::size_t Index = 0; Index < ThreadCount; ++Index) {
    Workers.emplace_back([&, Index] {
      try {
        DistancesOfBlocks(Model, Pairs, NextBlock);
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
