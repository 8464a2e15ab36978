// The processors that work may be spread over.
#pragma once

#include <sched.h>

#include <algorithm>
#include <thread>

namespace qadrix {

// The processors that this process may run on (its CPU affinity), at least 1.
inline unsigned AvailableProcessors() {
  cpu_set_t Set;
  if (::sched_getaffinity(0, sizeof Set, &Set) == 0 && CPU_COUNT(&Set) > 0)
    return static_cast<unsigned>(CPU_COUNT(&Set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// The most threads that one piece of work is spread over, whatever is asked:
// each reserves its stack, so that under a limit of the address space a few
// hundred leave no memory for the work itself.
inline constexpr unsigned MostWorkerThreads = 256;

// The threads for work asked of Asked threads: 0 asks for one for each
// available processor; never more than MostWorkerThreads.
inline unsigned WorkerThreads(unsigned Asked) {
  return std::min(Asked > 0 ? Asked : AvailableProcessors(), MostWorkerThreads);
}

}  // namespace qadrix
