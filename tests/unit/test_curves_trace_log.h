// Reads a recorded drawing in trace mode: its primitives with the colour they
// are drawn in, the curves apart from the construction and the mechanism, and
// a scope that draws at a progress of the way.
#pragma once

#include "curves/curve_trace.h"
#include "test_curves_log.h"

#include <cmath>
#include <functional>

struct ColouredPrimitive {
    int mode;
    float red, green, blue;  // the colour at its first vertex
    std::vector<Vertex> vertices;
};

inline std::vector<ColouredPrimitive> RecordedColouredPrimitives() {
    std::vector<ColouredPrimitive> primitives;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    for (const GlCall& call : GlLog) {
        if (call.name == "glColor3f")
            for (int c = 0; c < 3; c++) colour[c] = float(call.args[c]);
        if (call.name == "glBegin") primitives.push_back({int(call.args[0]), 0, 0, 0, {}});
        if (call.name == "glVertex3fv" && !primitives.empty()) {
            ColouredPrimitive& p = primitives.back();
            if (p.vertices.empty()) p.red = colour[0], p.green = colour[1], p.blue = colour[2];
            p.vertices.push_back({float(call.args[0]), float(call.args[1]), float(call.args[2])});
        }
    }
    return primitives;
}

inline bool InMechanismColour(const ColouredPrimitive& p) {
    return !p.vertices.empty() && p.red == MechanismRed && p.green == MechanismGreen && p.blue == MechanismBlue;
}
inline bool InConstructionColour(const ColouredPrimitive& p) {
    return !p.vertices.empty() && p.red == 0.0f && p.green == 0.0f && p.blue == 1.0f;
}

// The curve's own strips: neither construction nor mechanism (an empty strip
// counts as the curve's). The mechanism's strips are in its colour.
inline std::vector<std::vector<Vertex>> CurveStrips(const std::vector<ColouredPrimitive>& primitives) {
    std::vector<std::vector<Vertex>> strips;
    for (const ColouredPrimitive& p : primitives)
        if (p.mode == GL_LINE_STRIP && !InMechanismColour(p) && !InConstructionColour(p))
            strips.push_back(p.vertices);
    return strips;
}

inline std::vector<ColouredPrimitive> MechanismPrimitives(const std::vector<ColouredPrimitive>& primitives) {
    std::vector<ColouredPrimitive> mechanism;
    for (const ColouredPrimitive& p : primitives)
        if (InMechanismColour(p)) mechanism.push_back(p);
    return mechanism;
}

// Draws with trace mode on at progress, from a cleared log and no strip
// recorded; trace mode is off again after it.
inline void DrawTraced(double progress, const std::function<void()>& draw) {
    GlLogClear();
    TracedStripCount = 0;
    CurveTracing.on = 1;
    CurveTracing.progress = progress;
    draw();
    CurveTracing.on = 0;
    CurveTracing.progress = 0.0;
}

inline double Distance(float x0, float y0, float x1, float y1) {
    return std::hypot(double(x1) - x0, double(y1) - y0);
}
