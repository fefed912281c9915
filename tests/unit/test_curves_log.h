// Reads the recorded GL log as curve output: the primitives with their
// vertices, a one-line outline of the calls, and bit-exact vertex checks.
#pragma once

#include "gl_recorder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Vertex {
    float x, y, z;
};

struct Primitive {
    int mode;
    std::vector<Vertex> vertices;
};

// Every glBegin ... glEnd of the log, in order, with its glVertex3fv points.
inline std::vector<Primitive> RecordedPrimitives() {
    std::vector<Primitive> primitives;
    for (const GlCall& call : GlLog) {
        if (call.name == "glBegin") primitives.push_back({int(call.args[0]), {}});
        if (call.name == "glVertex3fv" && !primitives.empty())
            primitives.back().vertices.push_back(
                {float(call.args[0]), float(call.args[1]), float(call.args[2])});
    }
    return primitives;
}

inline std::string OutlineNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The log as words: "strip v51 end blue lines v4 end white", runs of vertices
// counted, colours named, matrix calls with their arguments.
inline std::string LogOutline() {
    std::string outline;
    size_t i = 0;
    while (i < GlLog.size()) {
        const GlCall& call = GlLog[i];
        std::string word;
        if (call.name == "glVertex3fv") {
            size_t run = 0;
            while (i < GlLog.size() && GlLog[i].name == "glVertex3fv") run++, i++;
            word = "v" + std::to_string(run);
        } else {
            const std::vector<double>& a = call.args;
            if (call.name == "glBegin")
                word = a[0] == GL_LINE_STRIP ? "strip" : a[0] == GL_LINES ? "lines" : "begin?";
            else if (call.name == "glEnd")
                word = "end";
            else if (call.name == "glColor3f" && a == std::vector<double>{0, 0, 1})
                word = "blue";
            else if (call.name == "glColor3f" && a == std::vector<double>{1, 1, 1})
                word = "white";
            else if (call.name == "glPushMatrix")
                word = "push";
            else if (call.name == "glPopMatrix")
                word = "pop";
            else {
                word = call.name + "(";
                for (size_t k = 0; k < a.size(); k++) word += (k ? "," : "") + OutlineNumber(a[k]);
                word += ")";
            }
            i++;
        }
        outline += (outline.empty() ? "" : " ") + word;
    }
    return outline;
}

inline uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Equal bit for bit, so that -0 differs from 0 and every rounding counts.
inline ::testing::AssertionResult SameVertex(const Vertex& v, float x, float y, float z = 0.0f) {
    if (FloatBits(v.x) == FloatBits(x) && FloatBits(v.y) == FloatBits(y) &&
        FloatBits(v.z) == FloatBits(z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "vertex (" << OutlineNumber(v.x) << ", " << OutlineNumber(v.y) << ", "
           << OutlineNumber(v.z) << "), expected (" << OutlineNumber(x) << ", "
           << OutlineNumber(y) << ", " << OutlineNumber(z) << ")";
}

inline bool AllFinite(const std::vector<Primitive>& primitives) {
    for (const Primitive& p : primitives)
        for (const Vertex& v : p.vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    return true;
}
