// The typed curve's stray. Only the segments the drawing draws are measured:
// a break at a pole or where the curve is not defined is no chord, and a
// sample between two vertices where the curve has no value is passed over.
//
// The implicit form has no parameter to sample between vertices. A point of
// a drawn segment is measured by where F = G crosses the line through it
// along the segment's normal: F is tried at distances doubling from 1/64 of a
// cell's diagonal up to the diagonal on both sides, and the first change of
// sign is bisected. Where F is continuous that crossing is a point of the
// curve, so the figure is never less than the point's distance from the
// curve, and it is exactly the distance of that curve point from the segment
// (the chord's measure for the other forms). A point with no crossing within
// a diagonal, or where F has no value, gives no figure.
#include "scene/typed_curve_stray.h"

#include "curves/marching_squares.h"
#include "curves/typed_curve.h"
#include "scene/drawing_distance.h"
#include "scene/number_texts.h"
#include "scene/scene_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Samples over all the chords of a one-variable form, 16 a chord at least.
const long SampleBudget = 32768;
const int CrossingHalvings = 30;

const int MaxMeanings = int(sizeof SceneTexts{}.meaning / sizeof SceneTexts{}.meaning[0]);

double SegmentDistance(double px, double py, const TypedSegment& s) {
    const double dx = s.xb - s.xa, dy = s.yb - s.ya;
    const double length2 = dx * dx + dy * dy;
    double f = length2 > 0.0 ? ((px - s.xa) * dx + (py - s.ya) * dy) / length2 : 0.0;
    f = std::min(1.0, std::max(0.0, f));
    return std::hypot(px - (s.xa + f * dx), py - (s.ya + f * dy));
}

struct Measure {
    const Equation* equation;
    double letters[EquationLetters];
    long samples;  // a chord's, for the one-variable forms
    double reach;  // a cell's diagonal, for the implicit form
    double stray;
};

void MeasureChord(const TypedSegment& s, void* context) {
    Measure& m = *static_cast<Measure*>(context);
    for (long j = 1; j < m.samples; j++) {
        double x, y;
        if (TypedCurvePoint(*m.equation, m.letters, s.ta + (s.tb - s.ta) * (double(j) / double(m.samples)), x, y))
            m.stray = std::max(m.stray, SegmentDistance(x, y, s));
    }
}

// F at the point d along the unit normal (nx, ny) from (x, y) is in (above 0).
int SideAt(const Measure& m, double x, double y, double nx, double ny, double d) {
    const double f = RunEquation(m.equation->first, x + d * nx, y + d * ny, m.letters);
    return std::isnan(f) ? -1 : f > 0.0;
}

// The distance along the normal to F's first change of sign from in, or -1.
double Crossing(const Measure& m, double x, double y, double nx, double ny, int in) {
    double inside = 0.0;
    for (double d = m.reach / 64.0; d <= m.reach; inside = d, d *= 2.0) {
        for (double sign : {1.0, -1.0}) {
            const int side = SideAt(m, x, y, nx, ny, sign * d);
            if (side < 0) return -1.0;
            if (side == in) continue;
            double near = inside, far = d;
            for (int h = 0; h < CrossingHalvings; h++) {
                const double mid = 0.5 * (near + far);
                (SideAt(m, x, y, nx, ny, sign * mid) == in ? near : far) = mid;
            }
            return 0.5 * (near + far);
        }
    }
    return -1.0;
}

void MeasureCellSegment(const TypedSegment& s, void* context) {
    Measure& m = *static_cast<Measure*>(context);
    const double dx = s.xb - s.xa, dy = s.yb - s.ya, length = std::hypot(dx, dy);
    if (!(length > 0.0)) return;
    const double nx = -dy / length, ny = dx / length;
    for (double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double x = s.xa + u * dx, y = s.ya + u * dy;
        const double f = RunEquation(m.equation->first, x, y, m.letters);
        if (std::isnan(f) || f == 0.0) continue;
        m.stray = std::max(m.stray, Crossing(m, x, y, nx, ny, f > 0.0));
    }
}

}  // namespace

double TypedCurveStray(const Equation& equation, const float* values) {
    Measure m = {&equation, {}, 16, 0.0, 0.0};
    for (int i = 0; i < EquationLetters; i++) m.letters[i] = double(values[TypedCurveLetterFirst + i]);
    const int32_t segments = int32_t(values[TypedCurveSegments]), cells = int32_t(values[TypedCurveCells]);
    if (equation.form == ImplicitForm) {
        const int32_t columns = std::max(1, std::min(MaxTypedCells, cells));
        const double width = (equation.to - equation.from) / columns;
        m.reach = std::hypot(width, (equation.yTo - equation.yFrom) / TypedRows(columns));
        VisitTypedSegments(equation, m.letters, segments, cells, MeasureCellSegment, &m);
    } else {
        m.samples = std::max(16L, SampleBudget / std::max(1L, long(segments)));
        VisitTypedSegments(equation, m.letters, segments, cells, MeasureChord, &m);
    }
    return m.stray;
}

void StarTypedCurve(const Equation& equation, const float* values, SceneTexts& texts) {
    static char text[EquationMaxText + 1];
    static float last[TypedCurveParameterCount];
    static double stray = -1.0;
    if (stray < 0.0 || std::strcmp(text, equation.text) != 0 || std::memcmp(last, values, sizeof last) != 0) {
        std::memcpy(text, equation.text, sizeof text);
        std::memcpy(last, values, sizeof last);
        stray = TypedCurveStray(equation, values);
    }
    if (!(stray > CoarseDistance)) return;
    if (texts.meaningCount < MaxMeanings) texts.meaningCount++;
    char (&line)[96] = texts.meaning[texts.meaningCount - 1];
    Put(line, sizeof line, "*: drawn up to %s from the true curve (over %s): %s", Fixed(stray).text,
        Value(float(CoarseDistance)).text, equation.form == ImplicitForm ? "cells too few" : "n too small");
}
