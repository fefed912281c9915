// The one-variable forms of the typed curve: y = f(x), r = f(t) and
// x = f(t), y = g(t), sampled at segments + 1 evenly spaced parameters.
//
// Where the strip breaks. A point that is not finite, or beyond the vertex
// bound, ends the strip. A segment between two good points is drawn unless it
// jumps, and it is only suspected of a jump when its chord is more than twice
// or less than half as long as the shorter of its neighbours' chords, or the
// curve turns back by more than a right angle at either of its ends, or it
// has no neighbour: across a simple pole the chord is at least three times
// the shorter neighbour's, across an even one the curve turns back or the
// chord is short between two long ones; on a smooth curve these are rare, so
// the test costs nothing on most curves. Against the longest of the three
// chords, the reference, a suspect is then tried twice. Halved sixteen times,
// each time keeping the half with the longer chord: a continuous piece
// shrinks (to about 2^-16 of its chord for a smooth curve, 2^-8 even beside a
// square root's end), while across a pole the kept chord grows and across a
// jump it stays the jump's height. And the point farthest from the chord
// closed in on sixteen times, five points at a time: near a pole it runs off.
// The segment jumps, and draws no line, when a point on the way is not good,
// the last kept chord is still a quarter of the reference or more, or the
// farthest point is more than four references away.
#include "curves/typed_curve.h"

#include "curves/marching_squares.h"
#include "curves/typed_strip.h"
#include "equation/equation_math.h"

namespace {

constexpr int JumpHalvings = 16;

struct TypedPoint {
    double x, y;
    unsigned char good;  // finite and within the bound
};

TypedPoint Points[MaxTypedSegments + 1];
// Segment k's squared chord, from point k to k + 1, or -1 when they are not both good.
double Chords[MaxTypedSegments];

TypedPoint PointAt(const Equation& equation, const double* letters, double t) {
    TypedPoint p;
    p.good = static_cast<unsigned char>(TypedCurvePoint(equation, letters, t, p.x, p.y));
    return p;
}

double ParameterOf(const Equation& equation, int32_t i, int32_t n) {
    return equation.from + (equation.to - equation.from) * (static_cast<double>(i) / n);
}

// Squared, as only their ratios are compared: both points are within the
// bound, so the square stays finite.
double SquaredChord(const TypedPoint& a, const TypedPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// At vertex v the curve turns back by more than a right angle.
bool TurnsBack(int32_t v, int32_t n) {
    if (v < 1 || v >= n || Chords[v - 1] < 0.0 || Chords[v] < 0.0) return false;
    const TypedPoint &a = Points[v - 1], &b = Points[v], &c = Points[v + 1];
    return (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) < 0.0;
}

// Segment k of two good points: the longest squared chord of it and its
// neighbours when it is suspected of a jump, else -1.
double Suspected(int32_t k, int32_t n) {
    const double chord = Chords[k];
    const double before = k > 0 ? Chords[k - 1] : -1.0, after = k + 1 < n ? Chords[k + 1] : -1.0;
    double shorter = before, longest = chord;
    if (after >= 0.0 && (shorter < 0.0 || after < shorter)) shorter = after;
    if (before > longest) longest = before;
    if (after > longest) longest = after;
    if (shorter < 0.0) return chord > 0.0 ? longest : -1.0;
    // Twice or half the length.
    if (chord > 4.0 * shorter || 4.0 * chord < shorter || TurnsBack(k, n) || TurnsBack(k + 1, n)) return longest;
    return -1.0;
}

struct Stretch {
    double ta, tb;
    TypedPoint a, b;
};

// Halved sixteen times towards the longer chord: true when a point on the way
// is not good or the kept chord is still a quarter of the reference's length.
bool KeepsItsLength(const Equation& equation, const double* letters, Stretch s, double reference) {
    double kept = SquaredChord(s.a, s.b);
    for (int halving = 0; halving < JumpHalvings; halving++) {
        const double tm = s.ta + (s.tb - s.ta) * 0.5;
        const TypedPoint m = PointAt(equation, letters, tm);
        if (!m.good) return true;
        const double left = SquaredChord(s.a, m), right = SquaredChord(m, s.b);
        if (left >= right) {
            s.tb = tm, s.b = m, kept = left;
        } else {
            s.ta = tm, s.a = m, kept = right;
        }
    }
    return kept >= reference * (1.0 / 16.0);
}

// Squared, from p to the chord from a to b.
double SquaredDistanceToChord(const TypedPoint& p, const TypedPoint& a, const TypedPoint& b) {
    const double vx = b.x - a.x, vy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
    const double length = vx * vx + vy * vy;
    double u = length > 0.0 ? (wx * vx + wy * vy) / length : 0.0;
    u = u < 0.0 ? 0.0 : u > 1.0 ? 1.0 : u;
    const double dx = wx - u * vx, dy = wy - u * vy;
    return dx * dx + dy * dy;
}

// The point farthest from the chord, closed in on sixteen times: five points
// evenly over the stretch, then over the two steps around the farthest of
// them. True when a point on the way is not good or the farthest is more
// than four reference lengths away.
bool RunsAway(const Equation& equation, const double* letters, const Stretch& s, double reference) {
    double t[5] = {s.ta, 0.0, 0.0, 0.0, s.tb};
    TypedPoint p[5] = {s.a, {}, {}, {}, s.b};
    double farthest = 0.0;
    for (int step = 0; step < JumpHalvings; step++) {
        for (int j = 1; j < 4; j++) {
            t[j] = t[0] + (t[4] - t[0]) * (0.25 * j);
            p[j] = PointAt(equation, letters, t[j]);
            if (!p[j].good) return true;
        }
        int k = 0;
        farthest = -1.0;
        for (int j = 0; j < 5; j++) {
            const double d = SquaredDistanceToChord(p[j], s.a, s.b);
            if (d > farthest) farthest = d, k = j;
        }
        const int low = k > 0 ? k - 1 : 0, high = k < 4 ? k + 1 : 4;
        const double tl = t[low], th = t[high];
        const TypedPoint pl = p[low], ph = p[high];
        t[0] = tl, p[0] = pl, t[4] = th, p[4] = ph;
    }
    return farthest > 16.0 * reference;
}

bool Jumps(const Equation& equation, const double* letters, int32_t k, int32_t n) {
    const double reference = Suspected(k, n);
    if (reference < 0.0) return false;
    const Stretch s = {ParameterOf(equation, k, n), ParameterOf(equation, k + 1, n), Points[k], Points[k + 1]};
    return KeepsItsLength(equation, letters, s, reference) || RunsAway(equation, letters, s, reference);
}

}  // namespace

int TypedCurvePoint(const Equation& equation, const double* letters, double t, double& x, double& y) {
    if (equation.form == FunctionForm) {
        x = t;
        y = RunEquation(equation.first, t, 0.0, letters);
    } else if (equation.form == PolarForm) {
        const double r = RunEquation(equation.first, t, 0.0, letters);
        double sine, cosine;
        EquationSinCos(t, &sine, &cosine);
        x = r * cosine;
        y = r * sine;
    } else {
        x = RunEquation(equation.first, t, 0.0, letters);
        y = RunEquation(equation.second, t, 0.0, letters);
    }
    return WithinTypedBound(x, y);
}

namespace {

// The points and chords of segments held to 1 ... MaxTypedSegments: their count.
int32_t Sample(const Equation& equation, const double* letters, int32_t segments) {
    const int32_t n = segments < 1 ? 1 : segments > MaxTypedSegments ? MaxTypedSegments : segments;
    for (int32_t i = 0; i <= n; i++) Points[i] = PointAt(equation, letters, ParameterOf(equation, i, n));
    for (int32_t k = 0; k < n; k++)
        Chords[k] = Points[k].good && Points[k + 1].good ? SquaredChord(Points[k], Points[k + 1]) : -1.0;
    return n;
}

}  // namespace

void DrawTypedCurve(const Equation& equation, const double* letters, int32_t segments, int32_t cells) {
    if (equation.form == ImplicitForm) return DrawImplicitCurve(equation, letters, cells);
    const int32_t n = Sample(equation, letters, segments);
    TypedStrip strip = {0, 0, 0.0f, 0.0f};
    for (int32_t i = 0; i <= n; i++) {
        if (!Points[i].good) {
            EndTypedStrip(strip);
            continue;
        }
        if (i > 0 && Points[i - 1].good && Jumps(equation, letters, i - 1, n)) EndTypedStrip(strip);
        AddTypedPoint(strip, Points[i].x, Points[i].y);
    }
    EndTypedStrip(strip);
}

void VisitTypedSegments(const Equation& equation, const double* letters, int32_t segments, int32_t cells,
                        TypedSegmentVisit visit, void* context) {
    if (equation.form == ImplicitForm) {
        // The strips' chords, but for those with an end beyond the bound,
        // where the drawing ends its strip.
        struct Chords {
            TypedSegmentVisit visit;
            void* context;
            double x, y;
            bool last;
        } chords = {visit, context, 0.0, 0.0, false};
        const ImplicitStrips strips = {
            [](void* to, double x, double y) {
                Chords& c = *static_cast<Chords*>(to);
                const bool within = WithinTypedBound(x, y);
                if (c.last && within) c.visit({0.0, 0.0, c.x, c.y, x, y}, c.context);
                c.x = x, c.y = y, c.last = within;
            },
            [](void* to) { static_cast<Chords*>(to)->last = false; }, &chords};
        return TraceImplicitCurve(equation, letters, cells, strips);
    }
    const int32_t n = Sample(equation, letters, segments);
    for (int32_t k = 0; k < n; k++) {
        const TypedPoint &a = Points[k], &b = Points[k + 1];
        if (!a.good || !b.good || Jumps(equation, letters, k, n)) continue;
        visit({ParameterOf(equation, k, n), ParameterOf(equation, k + 1, n), a.x, a.y, b.x, b.y}, context);
    }
}

