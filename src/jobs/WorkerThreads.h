// The threads that every face lets a job spread over, and the heap they
// allocate from, as qadrix-cli has them (work/Processors.h,
// work/ThreadHeaps.h).
#pragma once

#include "work/Processors.h"
#include "work/ThreadHeaps.h"

namespace qadrix::jobs {

using qadrix::MostWorkerThreads;
using qadrix::ShareHeapUnderAddressLimit;

}  // namespace qadrix::jobs
