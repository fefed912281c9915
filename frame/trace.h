// Trace mode: every curve of the scene drawn from the start of its way up to
// the point that travels along it, with the mechanism that places the point.
// Off at start; off, nothing of it runs but reading its keys.
#pragma once

#include <cstdint>

// The mode's state, plain data: a value-initialised one is the start of a run
// (off, at 0, running, a period of 6 s), also before the first frame.
struct TraceState {
    unsigned char on;      // T
    unsigned char paused;  // Space
    double progress;       // how far along: 0 (the start) to 1 (the whole curve)
    double held;           // seconds spent at the end so far
    float period = 6.0f;   // seconds for the whole way: 1.5 to 48
};
extern TraceState Trace;
// How long the whole curve stays at the end of the way before the next run.
constexpr double TraceHoldSeconds = 0.5;

// Back to the start of a run.
void ResetTraceState();
// The mode on from the start of the way at the chosen speed; paused (Space
// starts it) when the user asked the system for less motion.
void StartTrace();
// Once per frame before the scene is drawn: T, and with the mode on Space,
// Home, O and P (steps while paused; Shift fine), S and F (slower, faster).
void TraceOnKeys();
// Once per frame after the scene is drawn: the point moves on by
// (1 / Trace.period) / FrameRate of the way (the previous frame's rate), stays
// at the end for half a second, then starts again. No step while the rate is 0.
void AdvanceTrace();
