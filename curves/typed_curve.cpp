// The one-variable forms of the typed curve: y = f(x), r = f(t) and
// x = f(t), y = g(t), sampled at segments + 1 evenly spaced parameters.
//
// Where the strip breaks. A point that is not finite, or beyond the vertex
// bound, ends the strip. A segment between two good points is drawn unless it
// jumps, and it is only suspected of a jump when its chord is more than twice
// as long as the shorter of its neighbours' chords (or it has none): across
// a simple pole the chord is at least three times the shorter one, on a
// smooth curve so long a chord is rare, so the test costs nothing on most
// curves. A suspect is halved sixteen times, each time keeping the half with
// the longer chord: a continuous piece shrinks (its chord to about 2^-16 of
// the first one for a smooth curve, 2^-8 even beside a square root's end),
// while across a pole the kept chord grows and across a jump it stays the
// jump's height. So the segment jumps, and draws no line, when a point on the
// way is not good or the last kept chord is still a quarter of the first
// chord or more. A pole of even order (1/x^2) keeps its sign and can go
// unseen when the samples straddle it; its line is then far above the view.
#include "curves/typed_curve.h"

#include "curves/marching_squares.h"
#include "curves/typed_strip.h"
#include "equation/equation_math.h"

namespace {

constexpr int32_t MaxTypedSegments = 20000;
constexpr int JumpHalvings = 16;

struct TypedPoint {
    double x, y;
    unsigned char good;  // finite and within the bound
};

TypedPoint Points[MaxTypedSegments + 1];
// Segment k's squared chord, from point k to k + 1, or -1 when they are not both good.
double Chords[MaxTypedSegments];

TypedPoint PointAt(const Equation& equation, const double* letters, double t) {
    double x, y;
    if (equation.form == FunctionForm) {
        x = t;
        y = RunEquation(equation.first, t, 0.0, letters);
    } else if (equation.form == PolarForm) {
        const double r = RunEquation(equation.first, t, 0.0, letters);
        x = r * EquationCos(t);
        y = r * EquationSin(t);
    } else {
        x = RunEquation(equation.first, t, 0.0, letters);
        y = RunEquation(equation.second, t, 0.0, letters);
    }
    return {x, y, WithinTypedBound(x, y)};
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

bool Suspected(int32_t k, int32_t n) {
    const double chord = Chords[k];
    const double before = k > 0 ? Chords[k - 1] : -1.0, after = k + 1 < n ? Chords[k + 1] : -1.0;
    double shorter = before;
    if (after >= 0.0 && (shorter < 0.0 || after < shorter)) shorter = after;
    if (shorter < 0.0) return chord > 0.0;
    return chord > 4.0 * shorter;  // twice the length
}

bool Jumps(const Equation& equation, const double* letters, int32_t k, int32_t n) {
    if (!Suspected(k, n)) return false;
    double ta = ParameterOf(equation, k, n), tb = ParameterOf(equation, k + 1, n);
    TypedPoint a = Points[k], b = Points[k + 1];
    const double first = SquaredChord(a, b);
    double kept = first;
    for (int halving = 0; halving < JumpHalvings; halving++) {
        const double tm = ta + (tb - ta) * 0.5;
        const TypedPoint m = PointAt(equation, letters, tm);
        if (!m.good) return true;
        const double left = SquaredChord(a, m), right = SquaredChord(m, b);
        if (left >= right) {
            tb = tm, b = m, kept = left;
        } else {
            ta = tm, a = m, kept = right;
        }
    }
    return kept >= first * (1.0 / 16.0);  // a quarter of the length
}

}  // namespace

void DrawTypedCurve(const Equation& equation, const double* letters, int32_t segments, int32_t cells) {
    if (equation.form == ImplicitForm) return DrawImplicitCurve(equation, letters, cells);
    const int32_t n = segments < 1 ? 1 : segments > MaxTypedSegments ? MaxTypedSegments : segments;
    for (int32_t i = 0; i <= n; i++) Points[i] = PointAt(equation, letters, ParameterOf(equation, i, n));
    for (int32_t k = 0; k < n; k++)
        Chords[k] = Points[k].good && Points[k + 1].good ? SquaredChord(Points[k], Points[k + 1]) : -1.0;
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
