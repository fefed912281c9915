// The program's frame clock and frame rate. Counter mode uses the
// high-resolution counter; without one the millisecond timer serves, and its
// unsigned difference survives the timer's wrap.
#include "frame/frame_clock.h"

#include "platform/platform.h"

FrameClock ProgramClock;
float FrameRate;

void ClockStart(FrameClock& clock) {
    clock = FrameClock{};
    if (PlatformQueryPerformanceFrequency(&clock.frequency)) {
        PlatformQueryPerformanceCounter(&clock.lastCount);
        clock.secondsPerTick = static_cast<float>(1.0 / static_cast<double>(clock.frequency));
        clock.highResolution = 1;
    } else {
        clock.highResolution = 0;
        clock.lastMillis = PlatformTimeGetTime();
        clock.frequency = 1000;
        clock.secondsPerTick = 0.001f;
    }
}

double ClockElapsed(const FrameClock& clock) {
    if (clock.highResolution) {
        int64_t now = 0;
        PlatformQueryPerformanceCounter(&now);
        return static_cast<double>(now - clock.lastCount) *
               static_cast<double>(clock.secondsPerTick);
    }
    uint32_t ticks = PlatformTimeGetTime() - clock.lastMillis;
    return static_cast<double>(ticks) * static_cast<double>(clock.secondsPerTick);
}

void ClockRestart(FrameClock& clock) {
    if (clock.highResolution)
        PlatformQueryPerformanceCounter(&clock.lastCount);
    else
        clock.lastMillis = PlatformTimeGetTime();
}

void UpdateFrameRate() {
    // A zero interval gives +infinity; the readers treat that as "no step".
    FrameRate = static_cast<float>(1.0 / ClockElapsed(ProgramClock));
    ClockRestart(ProgramClock);
}
