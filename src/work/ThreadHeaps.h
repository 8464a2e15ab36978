// The heap that worker threads allocate from.
#pragma once

#include <malloc.h>
#include <sys/resource.h>

namespace qadrix {

// Under a limit of the address space (ulimit -v) every thread allocates
// from the program's main heap. glibc gives each further thread a heap of
// its own that reserves 64 MiB of address space; where the limit does not
// allow that, it maps every allocation of that thread one by one, which
// made a check of a large log hundreds of times slower. Call before any
// thread starts.
inline void ShareHeapUnderAddressLimit() {
  rlimit Limit{};
  if (::getrlimit(RLIMIT_AS, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY) ::mallopt(M_ARENA_MAX, 1);
}

}  // namespace qadrix
