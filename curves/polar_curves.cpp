// Lemniscate, folium and spiral generators.
#include "curves/polar_curves.h"

#include "curves/curve_common.h"
#include "curves/curve_speeds.h"

#include <cmath>

// The lobe's indices: each advances by its number of decimal digits (1 for
// 0), which keeps the long tail of large t, crowding towards the origin,
// cheap. The step grows by one each time the index reaches the next power of ten.
struct LobeIndex {
    int64_t i = 0, step = 1, stepGrowsAt = 10;
    void Advance() {
        for (; i >= stepGrowsAt; stepGrowsAt *= 10) step++;
        i += step;
    }
};

// Before the end of the way (progress below 1) trace mode cuts the lobe
// evenly along its length, since t finishes the lobe by t = 10 of 100 and
// then crawls near the node: the point at the t where the lobe's true length
// so far is the progress of its length, after the visited indices at or
// before that t. The closing vertex at the node is no part of that way, since
// no t reaches it: the way ends at the last visited index, and the node joins
// the strip only at progress 1, when the strip is whole. Without a length to
// go by (t0 = t1) the point steps evenly through the vertices.
static StripCut CutLobe(float a, float t0, float w, const NormalisedSteps& steps) {
    const float nf = static_cast<float>(steps.n);
    const double progress = CurveTracing.progress > 0.0 ? CurveTracing.progress : 0.0;
    int64_t count = 0, lastIndex = 0;
    for (LobeIndex index; index.i <= steps.n; index.Advance()) {
        count++;
        lastIndex = index.i;
    }
    const double width = std::fabs(double(w));
    double f = FractionAlongLength([&](double g) { return LemniscateSpeed(a, ParameterAt(t0, g, w)) * width; },
                                   VertexFraction(lastIndex, nf), progress);
    if (f < 0.0) {
        const int64_t k = static_cast<int64_t>(progress * static_cast<double>(count - 1));
        LobeIndex index;
        for (int64_t visited = 0; visited < k; visited++) index.Advance();
        return StripCut{index.i, ParameterAt(t0, VertexFraction(index.i, nf), w)};
    }
    LobeIndex index, next;
    for (next.Advance(); next.i <= lastIndex && VertexFraction(next.i, nf) <= f; next.Advance()) index = next;
    return StripCut{index.i, ParameterAt(t0, f, w)};
}

// One lobe; mirror is 2 for the lobe at x > 0 and -2 for its mirror image.
// Both lobes have one speed, so they share their cut.
static TracedPoint DrawLemniscateLobe(float a, float t0, float w, const NormalisedSteps& steps,
                                      double mirror, const StripCut& cut) {
    const float nf = static_cast<float>(steps.n);
    const bool traced = CutsStrip(steps);
    const bool cutShort = traced && CurveTracing.progress < 1.0;
    glBegin(GL_LINE_STRIP);
    CurvePoint kept = {0.0f, 0.0f};
    double keptAt = 0.0;
    for (LobeIndex index; index.i <= cut.last; index.Advance()) {
        keptAt = ParameterAt(t0, VertexFraction(index.i, nf), w);
        kept = LemniscatePoint(a, mirror, keptAt);
        EmitPoint(kept.x, kept.y);
    }
    if (cutShort) {
        const CurvePoint point = LemniscatePoint(a, mirror, cut.parameter);
        if (point.x != kept.x || point.y != kept.y) EmitPoint(point.x, point.y);
        glEnd();
        return EndTracedStrip(point.x, point.y, cut.parameter);
    }
    // Closing at the node, whether or not the last index reached t1.
    EmitPoint(0.0f, 0.0f);
    glEnd();
    if (!traced) return {0, 0.0f, 0.0f, 0.0};
    return EndTracedStrip(kept.x, kept.y, keptAt);
}

// The foci (+-a, 0) and the segments from both to each lobe's point: the
// product of their lengths is a^2.
static void DrawLemniscateMechanism(float a, const TracedPoint* points) {
    MechanismColour();
    MarkFixedPoint(a, 0.0f);
    MarkFixedPoint(-a, 0.0f);
    glBegin(GL_LINES);
    for (int k = 0; k < 2; k++) {
        EmitSegment(a, 0.0f, points[k].x, points[k].y);
        EmitSegment(-a, 0.0f, points[k].x, points[k].y);
    }
    glEnd();
    CurveColourWhite();
}

void DrawLemniscate(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float w = ParameterWidth(t0, t1);
    const bool cutShort = CutsStrip(steps) && CurveTracing.progress < 1.0;
    const StripCut cut = cutShort ? CutLobe(a, t0, w, steps) : StripCut{steps.n, 0.0};
    const TracedPoint points[2] = {DrawLemniscateLobe(a, t0, w, steps, 2.0, cut),
                                   DrawLemniscateLobe(a, t0, w, steps, -2.0, cut)};
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-a, -a);
        EmitPoint(a, a);
        EmitPoint(-a, a);
        EmitPoint(a, -a);
        glEnd();
        CurveColourWhite();
    }
    if (points[0].drawn) DrawLemniscateMechanism(a, points);
}

// The line y = t x through the origin, which meets the folium at one more
// point: the segment of it from a little before the origin to a little
// beyond the point. (dx, dy) is the line's direction, the point k (dx, dy).
static void EmitFoliumLine(float a, double dx, double dy, const TracedPoint& point) {
    const double norm = std::sqrt(dx * dx + dy * dy);
    const double k = (std::fabs(dx) >= std::fabs(dy) ? point.x / dx : point.y / dy) * norm;
    const double beyond = 0.5 * std::fabs(a);
    const double from = (k < 0.0 ? k : 0.0) - beyond, to = (k > 0.0 ? k : 0.0) + beyond;
    EmitSegment(static_cast<float>(from * dx / norm), static_cast<float>(from * dy / norm),
                static_cast<float>(to * dx / norm), static_cast<float>(to * dy / norm));
}

// The first strip rounds t^2 to a float, the mirrored one does not. In trace
// mode both move evenly along their length: t runs out along the arm fast.
void DrawFoliumRange(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float w = ParameterWidth(t0, t1);
    const auto speed = [a](double t) { return FoliumSpeed(a, t); };
    const TracedPoint first =
        ParameterStripByLength(t0, w, steps, [a](double t) { return FoliumPoint(a, t); }, speed);
    const TracedPoint mirrored =
        ParameterStripByLength(t0, w, steps, [a](double t) { return MirroredFoliumPoint(a, t); }, speed);
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-3.0f, 3.0f - a);
        EmitPoint(2.0f, -2.0f - a);
        glEnd();
        CurveColourWhite();
    }
    if (!first.drawn) return;
    // Slope t for the first strip; its mirror image in y = x has slope 1 / t.
    MechanismColour();
    glBegin(GL_LINES);
    EmitFoliumLine(a, 1.0, first.parameter, first);
    EmitFoliumLine(a, mirrored.parameter, 1.0, mirrored);
    glEnd();
    CurveColourWhite();
}

// From -0.7 to 1, where 1 + t^3 stays above 0.657. The width 1 - (-0.7f)
// rounds to 1.7f (a tie, to even), and -0.7 + (i / n_f) * 1.7 rounds as
// (i / n_f) * 1.7 - 0.7 does.
void DrawFolium(float a, int32_t stepCount) { DrawFoliumRange(a, -0.7f, 1.0f, stepCount); }

void DrawSpiral(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const TracedPoint point =
        ParameterStrip(t0, ParameterWidth(t0, t1), steps, [a](double t) { return SpiralPoint(a, t); });
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(0.0f, 3.0f);
        EmitPoint(0.0f, -3.0f);
        EmitPoint(-3.0f, 0.0f);
        EmitPoint(3.0f, 0.0f);
        glEnd();
        CurveColourWhite();
    }
    if (!point.drawn) return;
    // The ray at the polar angle, out to the point at radius a t.
    MechanismColour();
    glBegin(GL_LINES);
    EmitSegment(0.0f, 0.0f, point.x, point.y);
    glEnd();
    CurveColourWhite();
}
