#pragma once
// The calling thread's CPU time, for benchmarks that time one thread's share of a core or compare
// blocks of work under a loaded machine (wall time would count the waits for other programs).
#include <time.h>

/// Seconds of CPU time the calling thread has used.
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
