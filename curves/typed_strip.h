// What the typed curve's strips share: the bound on every vertex, and a strip
// that begins only once it has a segment, so that no strip of one vertex is
// drawn. A vertex beyond the bound, or not finite, ends the strip.
#pragma once

#include "curves/curve_common.h"

#include <cmath>

// In scene units, either coordinate: far past any view the fly camera reaches
// in a while, and well inside a float.
constexpr double TypedVertexBound = 1e6;

// False for NaN too.
inline bool WithinTypedBound(double x, double y) {
    return std::fabs(x) <= TypedVertexBound && std::fabs(y) <= TypedVertexBound;
}

struct TypedStrip {
    unsigned char open;  // glBegin made
    unsigned char held;  // a first vertex waits in x, y
    float x, y;
};

inline void EndTypedStrip(TypedStrip& strip) {
    if (strip.open) glEnd();
    strip = {0, 0, 0.0f, 0.0f};
}

inline void AddTypedPoint(TypedStrip& strip, double x, double y) {
    if (!WithinTypedBound(x, y)) return EndTypedStrip(strip);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!strip.held) {
        strip = {0, 1, fx, fy};
        return;
    }
    if (!strip.open) {
        glBegin(GL_LINE_STRIP);
        EmitPoint(strip.x, strip.y);
        strip.open = 1;
    }
    EmitPoint(fx, fy);
}
