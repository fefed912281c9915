// Trace mode: every curve of the scene drawn from the start of its way up to
// the point that travels along it, with the mechanism that places the point.
// Off at start; off, nothing of it runs but reading its keys.
#pragma once

#include <cstdint>

extern unsigned char TraceOn;      // T
extern unsigned char TracePaused;  // Space
extern double TraceProgress;       // how far along: 0 (the start) to 1 (the whole curve)
extern double TraceHeld;           // seconds spent at the end so far
extern float TracePeriod;          // seconds for the whole way: 1.5 to 48, 6 at start

// Back to the start of a run: off, at 0, running, a period of 6 s.
void ResetTraceState();
// Once per frame before the scene is drawn: T, and with the mode on Space,
// Home, O and P (steps while paused; Shift fine), S and F (slower, faster).
void TraceOnKeys();
// Once per frame after the scene is drawn: the point moves on by
// (1 / TracePeriod) / FrameRate of the way (the previous frame's rate), stays
// at the end for half a second, then starts again. No step while the rate is 0.
void AdvanceTrace();
