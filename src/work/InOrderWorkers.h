// Jobs done on several threads and handed back in the order they were given:
// the pair stream calculates batches of lines on every core and writes their
// answers in input order; the log commands check and fill stretches of a log
// the same way.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace qadrix {

// Work runs on each job on one of the worker threads, jobs in the order of
// Give as far as threads are free. TakeOldest hands back the oldest job once
// its work is done, with any exception of its work rethrown there. With one
// thread no thread is started: Give does the work at once on the caller's
// thread, so the jobs run exactly as in a loop.
template <typename TJob>
class TInOrderWorkers {
 public:
  TInOrderWorkers(unsigned Threads, std::function<void(TJob&)> Work) : Work_(std::move(Work)) {
    if (Threads <= 1) return;
    Threads_.reserve(Threads);
    // A thread that cannot be started (no memory left for its stack) leaves
    // the work to those started before it, or, with none, to the caller's
    // thread: the work is done all the same.
    try {
      for (unsigned Index = 0; Index < Threads; ++Index) Threads_.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
    }
  }

  ~TInOrderWorkers() {
    {
      std::lock_guard Lock(Mutex_);
      Stopping_ = true;
    }
    WorkGiven_.notify_all();
    for (std::thread& Thread : Threads_) Thread.join();
  }

  TInOrderWorkers(const TInOrderWorkers&) = delete;
  TInOrderWorkers& operator=(const TInOrderWorkers&) = delete;

  void Give(TJob Job) {
    auto Slot = std::make_unique<TSlot>(std::move(Job));
    if (Threads_.empty()) {
      DoWork(*Slot);
      Slot->Done = true;
      Slots_.push_back(std::move(Slot));
      ++Started_;
      return;
    }
    {
      std::lock_guard Lock(Mutex_);
      Slots_.push_back(std::move(Slot));
    }
    WorkGiven_.notify_one();
  }

  // Jobs given and not yet taken back.
  std::size_t Pending() const {
    std::lock_guard Lock(Mutex_);
    return Slots_.size();
  }

  bool OldestDone() const {
    std::lock_guard Lock(Mutex_);
    return !Slots_.empty() && Slots_.front()->Done;
  }

  // Waits until the oldest job is done and hands it back; there must be one.
  TJob TakeOldest() {
    std::unique_lock Lock(Mutex_);
    WorkDone_.wait(Lock, [this] { return Slots_.front()->Done; });
    std::unique_ptr<TSlot> Slot = std::move(Slots_.front());
    Slots_.pop_front();
    --Started_;
    Lock.unlock();
    if (Slot->Error) std::rethrow_exception(Slot->Error);
    return std::move(Slot->Job);
  }

 private:
  struct TSlot {
    explicit TSlot(TJob GivenJob) : Job(std::move(GivenJob)) {}
    TJob Job;
    bool Done = false;  // guarded by Mutex_
    std::exception_ptr Error;
  };

  // Outside the lock: the slot belongs to the thread that started it until
  // it is marked done.
  void DoWork(TSlot& Slot) {
    try {
      Work_(Slot.Job);
    } catch (...) {
      Slot.Error = std::current_exception();
    }
  }

  void WorkerLoop() {
    std::unique_lock Lock(Mutex_);
    for (;;) {
      WorkGiven_.wait(Lock, [this] { return Stopping_ || Started_ < Slots_.size(); });
      if (Stopping_) return;
      TSlot& Slot = *Slots_[Started_++];  // the slots before it are started or done
      Lock.unlock();
      DoWork(Slot);
      Lock.lock();
      Slot.Done = true;
      WorkDone_.notify_all();
    }
  }

  std::function<void(TJob&)> Work_;
  mutable std::mutex Mutex_;
  std::condition_variable WorkGiven_;
  std::condition_variable WorkDone_;
  // Oldest first; the first Started_ of them have been started.
  std::deque<std::unique_ptr<TSlot>> Slots_;
  std::size_t Started_ = 0;
  bool Stopping_ = false;
  std::vector<std::thread> Threads_;
};

// Runs Work(Index, Result) for each Index from 0 to Count - 1 on Threads
// threads (one at most for each job; with one, all on the calling thread)
// and hands each Result to Take(Index, Result) on the calling thread in the
// order of Index. At most 4 jobs a thread are under way or waiting to be
// taken, so that the results held at once do not grow with Count. An
// exception of Work is thrown here at its turn.
template <typename TResult, typename TWork, typename TTake>
void ForEachInOrder(std::size_t Count, unsigned Threads, TWork Work, TTake Take) {
  struct TJob {
    std::size_t Index = 0;
    TResult Result{};
  };
  const unsigned Used = static_cast<unsigned>(std::clamp<std::size_t>(Count, 1, std::max(Threads, 1u)));
  const std::size_t MostPending = 4 * std::size_t{Used};
  TInOrderWorkers<TJob> Workers(Used, [&Work](TJob& Job) { Work(Job.Index, Job.Result); });
  const auto TakeOldest = [&Workers, &Take] {
    TJob Job = Workers.TakeOldest();
    Take(Job.Index, Job.Result);
  };
  for (std::size_t Index = 0; Index < Count; ++Index) {
    if (Workers.Pending() >= MostPending) TakeOldest();
    Workers.Give(TJob{Index, TResult{}});
    while (Workers.OldestDone()) TakeOldest();
  }
  while (Workers.Pending() > 0) TakeOldest();
}

}  // namespace qadrix
