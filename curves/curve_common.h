// What every curve generator shares: the normalisation of its segment count,
// the full-turn angle and the parameter step, the strip loops over them, and
// the scratch point through which vertices reach GL. A family is then one
// function from its parameter to a point.
#pragma once

#include "curves/angle.h"
#include "curves/arc_length.h"
#include "curves/curve_points.h"
#include "curves/curve_trace.h"

#include <GL/gl.h>

#include <cmath>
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

// Angle at the fraction f (vertex i: i / n_f) of a whole number of turns:
// (f * factor) * (360 * turns) in double. One turn ends at 6.283185258507729,
// a little short of 2 pi; 360 * turns is exact, so one turn is (f * factor) * 360.
inline double TurnsAngle(double f, int32_t turns) { return (f * DegToRad) * (360.0 * turns); }

// Parameter at the fraction f (vertex i: i / n_f) of [t0, t0 + w]: t0 + f * w in double.
inline double ParameterAt(float t0, double f, float w) { return t0 + f * w; }

// Fraction of the way of vertex i of n_f, in double.
inline double VertexFraction(int64_t i, float nf) { return static_cast<double>(i) / nf; }

// Width of the parameter interval [t0, t1], rounded to float as the step uses it.
inline float ParameterWidth(float t0, float t1) {
    return static_cast<float>(static_cast<double>(t1) - t0);
}

// Every vertex goes out as a point of three floats with z = 0.
inline void EmitPoint(float x, float y) {
    const float point[3] = {x, y, 0.0f};
    glVertex3fv(point);
}


// Where a cut strip stopped: its drawing point and the parameter there. drawn
// is 0 when the strip was not cut (trace mode off, or no vertex loop).
struct TracedPoint {
    unsigned char drawn;
    float x, y;
    double parameter;
};

// How far a strip goes in trace mode: its vertices 0 ... last, then the point
// at parameter unless that is the last vertex again.
struct StripCut {
    int64_t last;
    double parameter;
};

// The last vertex of n_f whose fraction i / n_f is at or before the progress
// (0 to 1): vertices are kept in the order of the way, whichever way the
// parameter runs. At progress 1, n, however n_f rounds.
int64_t LastVertexAtProgress(int32_t n, double progress);

// Records where a strip stopped for the readout and marks its drawing point;
// its result is the strip's traced point.
TracedPoint EndTracedStrip(float x, float y, double parameter);

// The mechanism colour, set before a mechanism; white again after it.
inline void MechanismColour() { glColor3f(MechanismRed, MechanismGreen, MechanismBlue); }
// A fixed point of a mechanism (a focus, a centre): a small diamond.
void MarkFixedPoint(float x, float y);
// One segment of a mechanism, inside glBegin(GL_LINES).
inline void EmitSegment(float x0, float y0, float x1, float y1) {
    EmitPoint(x0, y0);
    EmitPoint(x1, y1);
}

// One line strip over the vertices 0 ... last, pointAt(parameterAt(i / n_f));
// the whole strip when cut is null, else cut short and ended at the point of
// the cut's parameter, computed by the same two functions.
template <typename ParameterAtFraction, typename PointAt>
inline TracedPoint IndexedStrip(const NormalisedSteps& steps, const StripCut* cut,
                                ParameterAtFraction parameterAt, PointAt pointAt) {
    const float nf = static_cast<float>(steps.n);
    const int64_t last = cut ? cut->last : steps.n;
    glBegin(GL_LINE_STRIP);
    CurvePoint kept = {0.0f, 0.0f};
    for (int64_t i = 0; i <= last; i++) {
        kept = pointAt(parameterAt(VertexFraction(i, nf)));
        EmitPoint(kept.x, kept.y);
    }
    if (!cut) {
        glEnd();
        return {0, 0.0f, 0.0f, 0.0};
    }
    const CurvePoint p = pointAt(cut->parameter);
    if (p.x != kept.x || p.y != kept.y) EmitPoint(p.x, p.y);
    glEnd();
    return EndTracedStrip(p.x, p.y, cut->parameter);
}

// Trace mode cuts a strip with a vertex loop; off, or with none, it is whole.
inline bool CutsStrip(const NormalisedSteps& steps) { return CurveTracing.on && steps.n >= 0; }

// The strip cut evenly in its parameter: at the progress p, the parameter is
// parameterAt(p), the formula of the vertices' own parameters.
template <typename ParameterAtFraction, typename PointAt>
inline TracedPoint StripEvenInParameter(const NormalisedSteps& steps, ParameterAtFraction parameterAt,
                                        PointAt pointAt) {
    if (!CutsStrip(steps)) return IndexedStrip(steps, nullptr, parameterAt, pointAt);
    const double p = CurveTracing.progress < 0.0 ? 0.0 : CurveTracing.progress > 1.0 ? 1.0 : CurveTracing.progress;
    const int64_t last = LastVertexAtProgress(steps.n, p);
    const StripCut cut = {last, parameterAt(p >= 1.0 ? VertexFraction(last, static_cast<float>(steps.n)) : p)};
    return IndexedStrip(steps, &cut, parameterAt, pointAt);
}

// The strip cut evenly along its true length, speedAt(f) its speed at the
// fraction f of its way: the point at the fraction where the length so far is
// the progress of the whole, the strip's vertices up to it; without a length
// to go by, evenly in its parameter.
template <typename ParameterAtFraction, typename PointAt, typename SpeedAtFraction>
inline TracedPoint StripEvenInLength(const NormalisedSteps& steps, ParameterAtFraction parameterAt,
                                     PointAt pointAt, SpeedAtFraction speedAt) {
    if (!CutsStrip(steps) || CurveTracing.progress >= 1.0) return StripEvenInParameter(steps, parameterAt, pointAt);
    const double f = FractionAlongLength(speedAt, 1.0, CurveTracing.progress);
    if (f < 0.0) return StripEvenInParameter(steps, parameterAt, pointAt);
    const StripCut cut = {LastVertexAtProgress(steps.n, f), parameterAt(f)};
    return IndexedStrip(steps, &cut, parameterAt, pointAt);
}

// One line strip of n + 1 vertices, pointAt(theta) at TurnsAngle(i / n_f, turns):
// the n segments are shared by the turns. Trace mode cuts it evenly in the angle.
template <typename PointAt>
inline TracedPoint TurnsStrip(const NormalisedSteps& steps, int32_t turns, PointAt pointAt) {
    return StripEvenInParameter(steps, [turns](double f) { return TurnsAngle(f, turns); }, pointAt);
}

// The same over one turn.
template <typename PointAt>
inline TracedPoint FullTurnStrip(const NormalisedSteps& steps, PointAt pointAt) {
    return TurnsStrip(steps, 1, pointAt);
}

// One line strip of n + 1 vertices, pointAt(t) at ParameterAt(t0, i / n_f, w);
// trace mode cuts it evenly in t.
template <typename PointAt>
inline TracedPoint ParameterStrip(float t0, float w, const NormalisedSteps& steps, PointAt pointAt) {
    return StripEvenInParameter(steps, [t0, w](double f) { return ParameterAt(t0, f, w); }, pointAt);
}

// The same, cut evenly along the curve's length, speedAt(t) its speed in t:
// for a parameter that is no motion of the curve's mechanism.
template <typename PointAt, typename SpeedAt>
inline TracedPoint ParameterStripByLength(float t0, float w, const NormalisedSteps& steps, PointAt pointAt,
                                          SpeedAt speedAt) {
    const double width = std::fabs(double(w));
    return StripEvenInLength(steps, [t0, w](double f) { return ParameterAt(t0, f, w); }, pointAt,
                             [&](double f) { return speedAt(ParameterAt(t0, f, w)) * width; });
}

// Blue for construction geometry; generators set white again after it.
inline void ConstructionColour() { glColor3f(0.0f, 0.0f, 1.0f); }
inline void CurveColourWhite() { glColor3f(1.0f, 1.0f, 1.0f); }
