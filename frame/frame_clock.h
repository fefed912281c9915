// Frame timer with a high-resolution mode and a millisecond fallback, and the
// frame rate that everything moving divides its per-second speed by.
#pragma once

#include <cstdint>

struct FrameClock {
    int64_t frequency;      // ticks per second (1000 in millisecond mode)
    float secondsPerTick;
    uint32_t lastMillis;    // millisecond mode only
    unsigned char highResolution;
    int64_t lastCount;      // counter mode only
};

extern FrameClock ProgramClock;
extern float FrameRate;  // frames per second of the last measured frame; 0 until then

void ClockStart(FrameClock& clock);
double ClockElapsed(const FrameClock& clock);
void ClockRestart(FrameClock& clock);
// FrameRate = 1 / elapsed, then restart the clock.
void UpdateFrameRate();
