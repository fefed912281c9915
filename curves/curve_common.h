// What every curve generator shares: the normalisation of its segment count,
// the full-turn angle and the parameter step, the strip loops over them, and
// the scratch point through which vertices reach GL. A family is then one
// function from its parameter to a point.
#pragma once

#include "curves/angle.h"

#include <GL/gl.h>

#include <cstdint>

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

// Angle of vertex i of n_f over a whole number of turns: ((i / n_f) * factor)
// * (360 * turns) in double. One turn ends at 6.283185258507729, a little
// short of 2 pi; 360 * turns is exact, so one turn is ((i / n_f) * factor) * 360.
inline double TurnsAngle(int64_t i, float nf, int32_t turns) {
    return ((static_cast<double>(i) / nf) * DegToRad) * (360.0 * turns);
}

// Parameter of vertex i of n_f over [t0, t0 + w]: t0 + (i / n_f) * w in double.
inline double ParameterAt(float t0, int64_t i, float nf, float w) {
    return t0 + (static_cast<double>(i) / nf) * w;
}

// Width of the parameter interval [t0, t1], rounded to float as the step uses it.
inline float ParameterWidth(float t0, float t1) {
    return static_cast<float>(static_cast<double>(t1) - t0);
}

// Every vertex goes out as a point of three floats with z = 0.
inline void EmitPoint(float x, float y) {
    const float point[3] = {x, y, 0.0f};
    glVertex3fv(point);
}

struct CurvePoint {
    float x, y;
};

// One line strip of n + 1 vertices, pointAt(theta) at TurnsAngle(i, n_f, turns):
// the n segments are shared by the turns.
template <typename PointAt>
inline void TurnsStrip(const NormalisedSteps& steps, int32_t turns, PointAt pointAt) {
    const float nf = static_cast<float>(steps.n);
    glBegin(GL_LINE_STRIP);
    for (int64_t i = 0; i <= steps.n; i++) {
        const CurvePoint p = pointAt(TurnsAngle(i, nf, turns));
        EmitPoint(p.x, p.y);
    }
    glEnd();
}

// The same over one turn.
template <typename PointAt>
inline void FullTurnStrip(const NormalisedSteps& steps, PointAt pointAt) {
    TurnsStrip(steps, 1, pointAt);
}

// One line strip of n + 1 vertices, pointAt(t) at ParameterAt(t0, i, n_f, w).
template <typename PointAt>
inline void ParameterStrip(float t0, float w, const NormalisedSteps& steps, PointAt pointAt) {
    const float nf = static_cast<float>(steps.n);
    glBegin(GL_LINE_STRIP);
    for (int64_t i = 0; i <= steps.n; i++) {
        const CurvePoint p = pointAt(ParameterAt(t0, i, nf, w));
        EmitPoint(p.x, p.y);
    }
    glEnd();
}

// Blue for construction geometry; generators set white again after it.
inline void ConstructionColour() { glColor3f(0.0f, 0.0f, 1.0f); }
inline void CurveColourWhite() { glColor3f(1.0f, 1.0f, 1.0f); }
