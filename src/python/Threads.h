// The threads that a call of the module is spread over, as qadrix-cli's
// --threads takes them.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "jobs/WorkerThreads.h"

namespace qadrix::python {

// Threads as asked: 0 for one for each processor, at most as many as the
// tool's --threads allows. Raises ValueError beyond that, where each thread
// would reserve its stack for no gain.
inline unsigned ThreadsArgument(unsigned Threads) {
  if (Threads > jobs::MostWorkerThreads)
    throw pybind11::value_error("threads takes 0 (one for each processor) to " +
                                std::to_string(jobs::MostWorkerThreads) + ", not " + std::to_string(Threads));
  return Threads;
}

}  // namespace qadrix::python
