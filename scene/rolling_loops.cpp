// The loops' shape from the curve's own crossings. In units of |r| the curve
// is z(t) = S e^(it) + c e^(ikt), S = ratio + s, k = s*S, c = -s*d (s the sign
// of r); z(t + T) = e^(iT) z(t) for T = 2*pi / ratio, the span from cusp to
// cusp, and z(-t) is the mirror image of z(t) in the real axis, the axis of
// the arch over -T/2 .. T/2. So the arch holds the whole shape, its loop ends
// where it first comes back to the axis, and the other arches are the arch
// turned by multiples of T (of 2*pi / p for a curve that closes).
#include "scene/rolling_loops.h"

#include "curves/angle.h"

#include <algorithm>
#include <cmath>

namespace {

// An arch takes at most 32 segments a turn of its fastest term and 64 more:
// about 420 at the slowest ratio, 0.1.
const int MaxPoints = 1024;

struct Point2 {
    double x, y;
};

struct Trochoid {
    double S, c, k;
    Point2 At(double t) const {
        return {S * std::cos(t) + c * std::cos(k * t), S * std::sin(t) + c * std::sin(k * t)};
    }
};

// A polyline of count + 1 points.
struct Arc {
    Point2 points[MaxPoints + 1];
    int count;
};
Arc Loop, Before, After, Piece;

// count segments of the curve from t0 to t1, the ends at the given points exactly.
void Sample(const Trochoid& curve, double t0, double t1, int count, Point2 first, Point2 last, Arc& arc) {
    arc.count = count;
    for (int i = 0; i <= count; i++) arc.points[i] = curve.At(t0 + (t1 - t0) * i / count);
    arc.points[0] = first;
    arc.points[count] = last;
}

// Segments that fit the fastest term's turns over a parameter span 32 times a turn.
int SegmentsFor(double span, double rate) {
    return std::min(MaxPoints, std::max(64, int(span * rate * 32.0 / (2.0 * Pi)) + 64));
}

double Side(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A proper crossing: each segment's ends strictly on either side of the
// other; segments that share an end (the loop's own crossing) do not cross.
bool Cross(Point2 a, Point2 b, Point2 c, Point2 e) {
    return Side(a, b, c) * Side(a, b, e) < 0.0 && Side(c, e, a) * Side(c, e, b) < 0.0;
}

Point2 Turned(Point2 p, double cosine, double sine) { return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine}; }

bool LoopCrosses(const Arc& arc, double cosine, double sine) {
    for (int j = 0; j < arc.count; j++) {
        const Point2 c = Turned(arc.points[j], cosine, sine), e = Turned(arc.points[j + 1], cosine, sine);
        for (int i = 0; i < Loop.count; i++)
            if (Cross(Loop.points[i], Loop.points[i + 1], c, e)) return true;
    }
    return false;
}

bool LoopCrossesItself() {
    for (int i = 0; i < Loop.count; i++)
        for (int j = i + 2; j < Loop.count; j++)
            if (!(i == 0 && j == Loop.count - 1) && Cross(Loop.points[i], Loop.points[i + 1], Loop.points[j], Loop.points[j + 1]))
                return true;
    return false;
}

struct Disc {
    Point2 centre;
    double radius;
};

Disc DiscOf(const Arc* const* arcs, int count) {
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (int a = 0; a < count; a++)
        for (int i = 0; i <= arcs[a]->count; i++) {
            const Point2 p = arcs[a]->points[i];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    const Point2 centre = {0.5 * (x0 + x1), 0.5 * (y0 + y1)};
    return {centre, 0.5 * std::hypot(x1 - x0, y1 - y0)};
}

// Whether the arch turned by angle crosses the loop.
bool CopyCrosses(double angle, const Disc& loop, const Disc& arch) {
    const double cosine = std::cos(angle), sine = std::sin(angle);
    const Point2 centre = Turned(arch.centre, cosine, sine);
    if (std::hypot(centre.x - loop.centre.x, centre.y - loop.centre.y) > loop.radius + arch.radius) return false;
    return LoopCrosses(Before, cosine, sine) || LoopCrosses(Loop, cosine, sine) || LoopCrosses(After, cosine, sine);
}

// The turns the loop's arc makes about the centre: 0 for a loop beside it.
long LoopWindings() {
    double angle = 0.0;
    for (int i = 0; i < Loop.count; i++) {
        double step = std::atan2(Loop.points[i + 1].y, Loop.points[i + 1].x) - std::atan2(Loop.points[i].y, Loop.points[i].x);
        step -= 2.0 * Pi * std::round(step / (2.0 * Pi));
        angle += step;
    }
    return std::lround(std::fabs(angle) / (2.0 * Pi));
}

enum Alone { Crossed, Separate, AroundTheCentre };

Alone LoopAlone(const Trochoid& curve, double T, int turns, long loops, bool closes, double& tau) {
    const double rate = std::max(1.0, std::fabs(curve.k));
    // The loop's end: the first return to the axis after t = 0, where the
    // curve leaves it at the speed S + c*k across it.
    const double leaving = curve.S + curve.c * curve.k;
    if (leaving == 0.0) return Crossed;
    const int scan = SegmentsFor(0.5 * T, rate);
    double t0 = 0.0, t1 = 0.0;
    for (int j = 1; j < scan && t1 == 0.0; j++) {
        const double t = 0.5 * T * j / scan;
        if (curve.At(t).y * leaving <= 0.0) t1 = t;
        else t0 = t;
    }
    if (t1 == 0.0) return Crossed;
    for (int i = 0; i < 60; i++) {
        const double mid = 0.5 * (t0 + t1);
        (curve.At(mid).y * leaving > 0.0 ? t0 : t1) = mid;
    }
    tau = 0.5 * (t0 + t1);
    const Point2 node = {curve.At(tau).x, 0.0};
    Sample(curve, -tau, tau, SegmentsFor(2.0 * tau, rate), node, node, Loop);
    if (LoopWindings() != 0) return AroundTheCentre;
    Sample(curve, -0.5 * T, -tau, SegmentsFor(0.5 * T - tau, rate), curve.At(-0.5 * T), node, Before);
    Sample(curve, tau, 0.5 * T, SegmentsFor(0.5 * T - tau, rate), node, curve.At(0.5 * T), After);
    if (LoopCrossesItself() || LoopCrosses(Before, 1.0, 0.0) || LoopCrosses(After, 1.0, 0.0)) return Crossed;
    const Arc* loopArcs[1] = {&Loop};
    const Arc* archArcs[3] = {&Before, &Loop, &After};
    const Disc loop = DiscOf(loopArcs, 1), arch = DiscOf(archArcs, 3);
    if (closes) {
        for (long m = 1; m < loops; m++)
            if (CopyCrosses(2.0 * Pi * double(m) / double(loops), loop, arch)) return Crossed;
        return Separate;
    }
    // Every whole loop i (t from iT - tau to iT + tau within the turns drawn,
    // i from 1) against every other arch j drawn, turned by (j - i)T: the
    // whole arches 1 .. full, then the ones drawn in part, at 0 (t from 0) and
    // past full (up to the turns' end), each sampled over its drawn part.
    const double end = 2.0 * Pi * turns;
    const long whole = long(std::floor((end - tau) / T));
    const long full = long(std::floor((end - 0.5 * T) / T));
    for (long k = 1 - whole; k < full; k++)
        if (k != 0 && CopyCrosses(std::fmod(double(k) * T, 2.0 * Pi), loop, arch)) return Crossed;
    const long last = long(std::ceil(end / T - 0.5));
    for (long j = 0; j <= last; j++) {
        if (j >= 1 && j <= full) continue;
        const double from = j == 0 ? 0.0 : -0.5 * T, to = std::fmin(0.5 * T, end - double(j) * T);
        if (to <= from) continue;
        Sample(curve, double(j) * T + from, double(j) * T + to, SegmentsFor(to - from, rate),
               curve.At(double(j) * T + from), curve.At(double(j) * T + to), Piece);
        const Arc* pieceArcs[1] = {&Piece};
        const Disc piece = DiscOf(pieceArcs, 1);
        for (long i = 1; i <= whole; i++) {
            // The piece as drawn, turned back by iT onto the loop's arch.
            const double angle = std::fmod(-double(i) * T, 2.0 * Pi);
            const double cosine = std::cos(angle), sine = std::sin(angle);
            const Point2 centre = Turned(piece.centre, cosine, sine);
            if (j == i || std::hypot(centre.x - loop.centre.x, centre.y - loop.centre.y) > loop.radius + piece.radius)
                continue;
            if (LoopCrosses(Piece, cosine, sine)) return Crossed;
        }
    }
    return Separate;
}

}  // namespace

LoopShape RollingLoopShape(double ratio, bool inside, double d, int turns, long cusps, bool closes, double* halfSpan) {
    // The panel asks every frame for each of its four curves: the last few
    // answers are kept.
    struct Answer {
        double ratio, d;
        int turns;
        long cusps;
        bool inside, closes, known;
        LoopShape shape;
        double halfSpan;
    };
    static Answer answers[4];
    static int next;
    for (const Answer& a : answers)
        if (a.known && a.ratio == ratio && a.d == d && a.turns == turns && a.cusps == cusps && a.inside == inside &&
            a.closes == closes) {
            *halfSpan = a.halfSpan;
            return a.shape;
        }
    const double s = inside ? -1.0 : 1.0;
    const double S = ratio + s;
    *halfSpan = 0.0;
    LoopShape shape;
    // The curve turns about the centre as its larger term: the arm's |k| =
    // |S| times a turn of the centre where d outreaches |S| (by more than
    // the floats' quotient can blur: equal, it passes through the centre),
    // else once a turn.
    const bool outreaches = d > std::fabs(S) * (1.0 + 1e-6);
    const double windings = outreaches ? std::fabs(S) * turns : turns;
    if (outreaches && windings >= 2.0 - 1e-9) {
        shape = WoundRosette;
    } else {
        const Trochoid curve = {S, -s * d, s * S};
        const Alone alone = LoopAlone(curve, 2.0 * Pi / ratio, turns, cusps, closes, *halfSpan);
        shape = alone == Separate ? SeparateLoops
                : alone == AroundTheCentre && windings >= 2.0 - 1e-9 ? WoundRosette
                                                                     : OverlappingLoops;
    }
    answers[next] = {ratio, d, turns, cusps, inside, closes, true, shape, *halfSpan};
    next = (next + 1) % 4;
    return shape;
}
