// The stray of each scene's drawing from its curves. The drawn vertices are
// the generators' parameters (i / n of the range, in double here); the true
// curve between two of them is sampled at least 16 times, and at least 32
// times a turn of its fastest turning term, so that a segment spanning many
// turns of a small rolling circle is not read as straight. A curve asks for
// at most SampleBudget samples: past that, a segment keeps 3 samples a turn
// or more, which still finds half of such a wiggle.
#include "scene/drawing_distance.h"

#include "curves/angle.h"
#include "scene/rolling_closure.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const long SampleBudget = 250000;

struct Point2 {
    double x, y;
};

double SegmentDistance(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double f = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    f = std::min(1.0, std::max(0.0, f));
    return std::hypot(p.x - (a.x + f * dx), p.y - (a.y + f * dy));
}

// The polygon through curve(vertexAt(i)), i = 0 .. n, against the curve;
// rate is the fastest turning of the curve's terms in radians per unit of its
// parameter (0 for a curve that turns slowly along its vertices' chords).
template <typename VertexAt, typename Curve>
double StripStray(long n, VertexAt vertexAt, Curve curve, double rate) {
    double stray = 0.0;
    const long budget = std::max(16L, SampleBudget / std::max(1L, n));
    double t0 = vertexAt(0);
    Point2 a = curve(t0);
    for (long i = 1; i <= n; i++) {
        const double t1 = vertexAt(i);
        const Point2 b = curve(t1);
        const double wanted = std::ceil(std::fabs(t1 - t0) * rate * 32.0 / (2.0 * Pi));
        const long samples = std::max(16L, std::min(budget, long(std::min(wanted, 1e9))));
        for (long j = 1; j < samples; j++)
            stray = std::max(stray, SegmentDistance(curve(t0 + (t1 - t0) * double(j) / double(samples)), a, b));
        t0 = t1;
        a = b;
    }
    return stray;
}

// A strip of n segments evenly over from .. to.
template <typename Curve>
double EvenStray(long n, double from, double to, Curve curve, double rate) {
    return StripStray(n, [&](long i) { return from + (to - from) * double(i) / double(n); }, curve, rate);
}

long Count(float value) { return std::max(3L, long(value)); }

// The point t of the Bezier curve over count points (x mirrored or not), by de Casteljau.
Point2 BezierAt(const float* points, int count, double t) {
    double x[8], y[8];
    for (int i = 0; i < count; i++) x[i] = points[2 * i], y[i] = points[2 * i + 1];
    for (int level = count - 1; level > 0; level--)
        for (int i = 0; i < level; i++) x[i] += t * (x[i + 1] - x[i]), y[i] += t * (y[i + 1] - y[i]);
    return {x[0], y[0]};
}

}  // namespace

// Set A's curves over 3 .. 8 points (the mirrored ones stray as far), set B's.
double BezierStray(const float* p) {
    const long n = Count(p[BezierSegments]);
    double stray = 0.0;
    for (int count = 3; count <= 8; count++)
        stray = std::max(stray, EvenStray(n, 0.0, 1.0, [&](double t) { return BezierAt(p, count, t); }, 0.0));
    return std::max(stray, EvenStray(n, 0.0, 1.0, [&](double t) { return BezierAt(p + BezierSetBFirst, 4, t); }, 0.0));
}

double CircleStray(const float* p) {
    const double r = p[CircleRadius];
    return EvenStray(Count(p[CircleSegments]), 0.0, 2.0 * Pi,
                     [&](double t) { return Point2{r * std::cos(t), r * std::sin(t)}; }, 1.0);
}

double EllipseStray(const float* p) {
    const double a = p[EllipseA], b = p[EllipseB];
    return EvenStray(Count(p[EllipseSegments]), 0.0, 2.0 * Pi,
                     [&](double t) { return Point2{a * std::cos(t), b * std::sin(t)}; }, 1.0);
}

double ParabolaStray(const float* p) {
    const double a = p[ParabolaA];
    return EvenStray(Count(p[ParabolaSegments]), p[ParabolaFrom], p[ParabolaTo],
                     [&](double x) { return Point2{x, a * x * x}; }, 0.0);
}

// Each branch's upper half over the t where a / cos t lies in the x range
// (its mirror image in the x axis strays as far).
double HyperbolaStray(const float* p) {
    const double a = p[HyperbolaA], b = p[HyperbolaB];
    const double x0 = std::min(p[HyperbolaFrom], p[HyperbolaTo]), x1 = std::max(p[HyperbolaFrom], p[HyperbolaTo]);
    const long n = Count(p[HyperbolaSegments]);
    auto branch = [&](double t) { return Point2{a / std::cos(t), b * std::tan(t)}; };
    double stray = 0.0;
    if (x1 > a) stray = EvenStray(n, x0 > a ? std::acos(a / x0) : 0.0, std::acos(a / x1), branch, 0.0);
    if (x0 < -a) stray = std::max(stray, EvenStray(n, std::acos(a / x0), x1 < -a ? std::acos(a / x1) : Pi, branch, 0.0));
    return stray;
}

// The three trochoids share their n segments over the arches.
double CycloidsStray(const float* p) {
    const double r = p[CycloidR], turns = std::max(1.0f, p[CycloidArches]);
    double stray = 0.0;
    for (int k : {CycloidD1, CycloidD2, CycloidD3}) {
        const double d = p[k];
        stray = std::max(stray, EvenStray(Count(p[CycloidSegments]), 0.0, 2.0 * Pi * turns, [&](double t) {
            return Point2{r * (t - d * std::sin(t)), r * (1.0 - d * std::cos(t))};
        }, 1.0));
    }
    return stray;
}

// (R + r) e^(it) - d r e^(i (R + r) / r t) over the turns it is drawn over.
double RollingStray(const float* c) {
    const double r = c[RollingR], S = r + double(c[RollingBigR]), d = c[RollingD];
    const double k = S / r;
    long numerator = 0;
    const int closing = ClosingTurns(double(c[RollingBigR]) / std::fabs(r), &numerator);
    const int turns = closing ? closing : MaxClosingTurns;
    return EvenStray(Count(c[RollingSegments]), 0.0, 2.0 * Pi * turns, [&](double t) {
        return Point2{S * std::cos(t) - d * r * std::cos(k * t), S * std::sin(t) - d * r * std::sin(k * t)};
    }, std::max(1.0, std::fabs(k)));
}

double InvoluteStray(const float* p) {
    const double a = p[InvoluteA], sign = p[InvoluteCurve] == 0.0f ? 1.0 : -1.0;
    return EvenStray(Count(p[InvoluteSegments]), p[InvoluteFrom], p[InvoluteTo], [&](double t) {
        return Point2{a * (std::cos(t) + t * std::sin(t)), a * (std::sin(t) + sign * t * std::cos(t))};
    }, 1.0);
}

namespace {

// The lobe's vertices: index i of n, stepping by its count of digits (the
// generator's walk, which thins the slow tail near the node).
struct LobeWalk {
    long i = 0, step = 1, growsAt = 10;
    void Advance() {
        for (; i >= growsAt; growsAt *= 10) step++;
        i += step;
    }
};

long LobeVertexCount(long n) {
    long count = 0;
    for (LobeWalk walk; walk.i <= n; walk.Advance()) count++;
    return count;
}

Point2 LobeAt(double a, double t) {
    const double D = t * t * t * t + 4.0;
    return Point2{2.0 * a * t * (t * t + 2.0) / D, 2.0 * a * t * (t * t - 2.0) / D};
}

}  // namespace

// The closing chord to the node is the panel's own sentence, not a stray.
double LemniscateStray(const float* p) {
    const double a = p[LemniscateA], from = p[LemniscateFrom], w = double(p[LemniscateTo]) - from;
    const long n = Count(p[LemniscateSegments]);
    // StripStray asks for the vertices in order, 0 first.
    LobeWalk walk;
    long at = 0;
    return StripStray(LobeVertexCount(n) - 1, [&](long k) {
        for (; at < k; at++) walk.Advance();
        return from + w * double(walk.i) / double(n);
    }, [&](double t) { return LobeAt(a, t); }, 0.0);
}

// The lobe's way on from its last vertex to the node, at t = 0 or far out
// (whichever t's direction meets first), against the chord drawn for it.
double LemniscateClosingStray(const float* p) {
    const double a = p[LemniscateA], start = p[LemniscateFrom], w = double(p[LemniscateTo]) - start;
    const long n = Count(p[LemniscateSegments]);
    LobeWalk walk, next;
    for (next.Advance(); next.i <= n; next.Advance()) walk = next;
    const double end = start + w * double(walk.i) / double(n);
    const Point2 last = LobeAt(a, end), node = {0.0, 0.0};
    const bool outwards = end != 0.0 && (end > 0.0) == (w > 0.0);
    // Evenly in atan(t), which reaches the far node at a right angle.
    const double from = std::atan(end), to = outwards ? std::copysign(0.5 * Pi, end) : 0.0;
    double stray = 0.0;
    for (int j = 1; j < 1024; j++)
        stray = std::max(stray, SegmentDistance(LobeAt(a, std::tan(from + (to - from) * j / 1024.0)), last, node));
    return stray;
}

double FoliumStray(const float* p) {
    const double a = p[FoliumA];
    return EvenStray(Count(p[FoliumSegments]), p[FoliumFrom], p[FoliumTo], [&](double t) {
        const double D = 1.0 + t * t * t;
        return Point2{3.0 * a * t / D, 3.0 * a * t * t / D};
    }, 0.0);
}

double SpiralStray(const float* p) {
    const double a = p[SpiralA];
    return EvenStray(Count(p[SpiralSegments]), 0.0, 2.0 * Pi * double(p[SpiralTurns]),
                     [&](double t) { return Point2{a * t * std::cos(t), a * t * std::sin(t)}; }, 1.0);
}

double CachedStray(double (*stray)(const float*), const float* values, int32_t count) {
    struct Slot {
        double (*stray)(const float*);
        float values[MaxSceneParameters];
        double result;
    };
    static Slot slots[8];
    static int next;
    const size_t bytes = sizeof(float) * size_t(count);
    for (Slot& slot : slots)
        if (slot.stray == stray && std::memcmp(slot.values, values, bytes) == 0) return slot.result;
    Slot& slot = slots[next];
    next = (next + 1) % 8;
    slot.stray = stray;
    std::memset(slot.values, 0, sizeof slot.values);
    std::memcpy(slot.values, values, bytes);
    slot.result = stray(values);
    return slot.result;
}
