// Timers in the browser: performance.now() serves both. The counter counts
// microseconds (frequency 1 000 000; the browser may coarsen the reading to
// a few microseconds or more), the millisecond timer is its whole
// milliseconds cut to 32 bits, so it wraps as the desktop timer does.
#include "platform/platform.h"

#include <emscripten.h>

static const int64_t CounterFrequency = 1000000;

int PlatformQueryPerformanceFrequency(int64_t* frequency) {
    *frequency = CounterFrequency;
    return 1;
}

int PlatformQueryPerformanceCounter(int64_t* count) {
    *count = static_cast<int64_t>(emscripten_get_now() * 1000.0);
    return 1;
}

uint32_t PlatformTimeGetTime() {
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}
