// What every curve generator shares: the normalisation of its segment count,
// the degree-to-radian factor and the full-turn angle, and the scratch point
// through which vertices reach GL.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// The 32-bit float factor; fixed angles are degrees times this, in double.
constexpr float DegToRad = 0.017453292f;

struct NormalisedSteps {
    int32_t n;                   // segments; negative only for -2147483648
    unsigned char construction;  // 1 when the count was negative
};

// 0 means 3; a negative count is negated in two's complement and asks for the
// construction geometry. -2147483648 stays negative, so no vertex loop runs.
inline NormalisedSteps NormaliseSteps(int32_t count) {
    if (count == 0) return {3, 0};
    if (count < 0) return {static_cast<int32_t>(0u - static_cast<uint32_t>(count)), 1};
    return {count, 0};
}

// Angle of vertex i of n_f over one turn: ((i / n_f) * factor) * 360 in double.
// It ends at 6.283185258507729, a little short of 2 pi.
inline double FullTurnAngle(int64_t i, float nf) {
    return ((static_cast<double>(i) / nf) * DegToRad) * 360.0f;
}

// Every vertex goes out as a point of three floats with z = 0.
inline void EmitPoint(float x, float y) {
    const float point[3] = {x, y, 0.0f};
    glVertex3fv(point);
}

// Blue for construction geometry; generators set white again after it.
inline void ConstructionColour() { glColor3f(0.0f, 0.0f, 1.0f); }
inline void CurveColourWhite() { glColor3f(1.0f, 1.0f, 1.0f); }
