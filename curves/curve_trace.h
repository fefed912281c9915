// Trace mode's cut of the strips. While it is on, every strip a generator
// draws stops at the same fraction of its way (of its parameter range, or of
// its length for the strips whose parameter is no motion of a mechanism) and
// ends at the point there; each generator then draws its mechanism at that
// point. Set by the frame around a scene's drawing; off, nothing changes.
#pragma once

#include <cstdint>

struct CurveTrace {
    unsigned char on;
    double progress;  // 0 (the start of every strip) to 1 (the whole strip)
};
extern CurveTrace CurveTracing;

// Where each strip of the last drawing stopped, in drawing order, for the
// readout: its point and its parameter there.
struct TracedStrip {
    float x, y;
    double parameter;
};
constexpr int32_t MaxTracedStrips = 64;
extern TracedStrip TracedStrips[MaxTracedStrips];
extern int32_t TracedStripCount;

// The mechanism's own colour (not the curves' white, the construction's blue
// or explore mode's yellow).
constexpr float MechanismRed = 1.0f, MechanismGreen = 0.5f, MechanismBlue = 0.0f;
