// The worker threads hand the jobs back in the order given,
// whatever order they finish in, and a job's failure at its own turn.
#include "work/InOrderWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>
#include <stdexcept>
#include <thread>

namespace qadrix {
namespace {

struct TJob {
  int Number = 0;
  int Result = 0;
};

// Early jobs take longest, so later ones finish first.
void SquareSlowlyFirst(TJob& Job) {
  std::this_thread::sleep_for(std::chrono::microseconds(Job.Number < 8 ? 2000 - 200 * Job.Number : 0));
  if (Job.Number == 13) throw std::runtime_error("job 13 failed");
  Job.Result = Job.Number * Job.Number;
}

TEST(InOrderWorkers, HandsJobsBackInTheOrderGiven) {
  for (const unsigned Threads : {1u, 2u, 5u}) {
    SCOPED_TRACE(Threads);
    TInOrderWorkers<TJob> Workers(Threads, SquareSlowlyFirst);
    for (int Number = 0; Number < 40; ++Number) Workers.Give({Number, 0});
    EXPECT_EQ(Workers.Pending(), 40u);
    for (int Number = 0; Number < 40; ++Number) {
      if (Number == 13) {
        EXPECT_THROW(Workers.TakeOldest(), std::runtime_error);
        continue;
      }
      const TJob Job = Workers.TakeOldest();
      EXPECT_EQ(Job.Number, Number);
      EXPECT_EQ(Job.Result, Number * Number);
    }
    EXPECT_EQ(Workers.Pending(), 0u);
  }
}

// Ending with jobs not taken back (the stream leaves by an error) neither
// waits for them to be taken nor loses a thread.
TEST(InOrderWorkers, EndsWithJobsStillPending) {
  TInOrderWorkers<TJob> Workers(3, SquareSlowlyFirst);
  for (int Number = 0; Number < 10; ++Number) Workers.Give({Number, 0});
}

// The results come back in order, never more than 4 a thread ahead of the
// one taken, and the first failure ends the run after the results before it.
TEST(ForEachInOrder, TakesEachResultInOrderWithFewAhead) {
  for (const unsigned Threads : {1u, 2u, 5u}) {
    SCOPED_TRACE(Threads);
    std::atomic<std::size_t> Started = 0;
    std::vector<int> Taken;
    std::size_t MostAhead = 0;
    const auto Work = [&Started](std::size_t Index, TJob& Job) {
      ++Started;
      Job.Number = static_cast<int>(Index);
      SquareSlowlyFirst(Job);
    };
    const auto Take = [&](std::size_t Index, const TJob& Job) {
      EXPECT_EQ(Job.Number, static_cast<int>(Index));
      MostAhead = std::max(MostAhead, Started - Taken.size());
      Taken.push_back(Job.Result);
    };
    EXPECT_THROW(ForEachInOrder<TJob>(100, Threads, Work, Take), std::runtime_error);
    ASSERT_EQ(Taken.size(), 13u);  // job 13 fails
    for (int Number = 0; Number < 13; ++Number) EXPECT_EQ(Taken[Number], Number * Number);
    EXPECT_LE(MostAhead, 4 * Threads + 1);
    Taken.clear();
    ForEachInOrder<TJob>(12, Threads, Work, Take);
    EXPECT_EQ(Taken.size(), 12u);
  }
}

}  // namespace
}  // namespace qadrix
