// The clock the benchmarks time with: CLOCK_MONOTONIC in nanoseconds, the
// same clock in the harness and in the parent that hands over its spawn time.
#pragma once

#include <time.h>

#include <cstdint>

inline int64_t NowNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
