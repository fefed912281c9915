// The typed curve's figures from its own program, not from its drawing.
//
// The range is sampled at 4096 steps; the runs of points with no value are
// the stretches where the curve is not defined, and each piece between them
// has its ends found by bisection to the last point with a value. Over each
// piece the inscribed polygon is refined panel by panel: the polygons of 1,
// 2 and 4 chords over a panel, whose error on a smooth arc goes as the
// square of the chord, give two of Richardson's extrapolations, and the
// panel is halved while they differ by more than its share of 1e-8 of the
// curve's size (for the areas, of the size squared). On a smooth arc the
// finer errs by a fifteenth of that difference; three times the difference
// is taken as its bound, which still holds at a corner (three times the
// error left) and where the slope is infinite, as at a square root's end
// (1.2 times). The inscribed polygon's length is a lower
// bound besides. The triangles from the origin sum to the enclosed area of
// a closed curve (Green's theorem on the polygon) and, for a polar curve,
// to the swept area 1/2 * integral of r^2 dt.
#include "curves/typed_curve_figures.h"

#include "curves/polygon_crossing.h"
#include "curves/typed_curve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int32_t Samples = 4096;
constexpr int Bisections = 64;
constexpr int MaxDepth = 60;
constexpr int64_t MaxRefinements = int64_t(1) << 21;
constexpr double Tolerance = 1e-8;  // of the size, and of its square for areas
constexpr double MeetWithin = 1e-9; // of the size: the ends meet
constexpr int32_t MaxPolygon = 2 * MaxTypedSegments;

struct Sample {
    double t, x, y;
    unsigned char good;  // finite and within the vertex bound
    unsigned char finite;
};

Sample SampleAt(const Equation& equation, const double* letters, double t) {
    Sample s = {t, 0.0, 0.0, 0, 0};
    s.good = static_cast<unsigned char>(TypedCurvePoint(equation, letters, t, s.x, s.y));
    s.finite = static_cast<unsigned char>(std::isfinite(s.x) && std::isfinite(s.y));
    return s;
}

double ParameterAt(const Equation& equation, int32_t i, int32_t n) {
    return equation.from + (equation.to - equation.from) * (static_cast<double>(i) / n);
}

Sample Sampled[Samples + 1];

// Both points within the bound: the squares stay finite.
double Chord(const Sample& a, const Sample& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}
double Fan(const Sample& a, const Sample& b) { return 0.5 * (a.x * b.y - b.x * a.y); }

struct Sums {
    double length, polygon, lengthError, area, areaError;
    double endAllowance;  // what a piece may go on for past its last point with a value
    double endArea;       // and what it may sweep
    double fanMagnitude;  // the triangles' areas summed without their signs
    int64_t refinements;
    unsigned char runsOff;    // a point on the way has no value or is beyond the bound
    unsigned char unsettled;  // the refinements ran out
};

// Richardson's step: polygons of 1, 2 and 4 chords over a panel (the same
// for the triangles' sums) err as the square of the chord on a smooth arc.
struct Extrapolated {
    double value, error;
};
Extrapolated Extrapolate(double one, double two, double four) {
    const double coarse = two + (two - one) / 3.0, fine = four + (four - two) / 3.0;
    return {fine, std::fabs(fine - coarse)};
}

Sample Middle(const Equation& equation, const double* letters, const Sample& a, const Sample& b, Sums& sums) {
    sums.refinements++;
    return SampleAt(equation, letters, a.t + (b.t - a.t) * 0.5);
}

// One panel of a piece, halved until its two extrapolations agree within its
// share of the tolerance; span: the range's width.
void Refine(const Equation& equation, const double* letters, const Sample& a, const Sample& b, double span,
            double size, Sums& sums) {
    struct Pending {
        Sample a, m, b;
        int depth;
    };
    static Pending stack[MaxDepth + 2];  // off the page's small stack
    int top = 0;
    stack[top++] = {a, Middle(equation, letters, a, b, sums), b, 0};
    while (top > 0) {
        const Pending p = stack[--top];
        if (!p.m.good) {
            sums.runsOff = 1;
            continue;
        }
        const Sample q = Middle(equation, letters, p.a, p.m, sums), r = Middle(equation, letters, p.m, p.b, sums);
        if (!q.good || !r.good) {
            sums.runsOff = 1;
            continue;
        }
        const double four = Chord(p.a, q) + Chord(q, p.m) + Chord(p.m, r) + Chord(r, p.b);
        const Extrapolated length =
            Extrapolate(Chord(p.a, p.b), Chord(p.a, p.m) + Chord(p.m, p.b), four);
        const double fans = Fan(p.a, q) + Fan(q, p.m) + Fan(p.m, r) + Fan(r, p.b);
        const Extrapolated area = Extrapolate(Fan(p.a, p.b), Fan(p.a, p.m) + Fan(p.m, p.b), fans);
        const double share = Tolerance * size * ((p.b.t - p.a.t) / span);
        const bool settled = length.error <= share && area.error <= share * size;
        if (settled || p.depth >= MaxDepth || sums.refinements >= MaxRefinements) {
            if (!settled) sums.unsettled = 1;
            sums.length += length.value;
            sums.polygon += four;
            sums.lengthError += length.error;
            sums.area += area.value;
            sums.areaError += area.error;
            sums.fanMagnitude += std::fabs(Fan(p.a, q)) + std::fabs(Fan(q, p.m)) + std::fabs(Fan(p.m, r)) +
                                 std::fabs(Fan(r, p.b));
            continue;
        }
        stack[top++] = {p.m, r, p.b, p.depth + 1};
        stack[top++] = {p.a, q, p.m, p.depth + 1};
    }
}

// From good to bad, the last point with a value. The curve may go on to the
// bad side's limit (r = sqrt(cos(2t)) into the origin) as far again as it
// went over the last bisections, where its value was already tiny: the
// distance from the good point 8 bisections back (256 times as far from the
// end in t; at least 15 times the rest of the way where it moves as the root
// of the distance, as a curve does where its value ends) is added to the
// length's bound.
Sample Edge(const Equation& equation, const double* letters, Sample good, Sample bad, Sums& sums) {
    Sample goods[9] = {good};
    int count = 1;
    for (int k = 0; k < Bisections; k++) {
        const double t = good.t + (bad.t - good.t) * 0.5;
        if (t == good.t || t == bad.t) break;
        const Sample m = SampleAt(equation, letters, t);
        if (!m.good) {
            bad = m;
            continue;
        }
        good = m;
        if (count == 9) {
            for (int i = 0; i < 8; i++) goods[i] = goods[i + 1];
            count = 8;
        }
        goods[count++] = good;
    }
    if (bad.finite) sums.runsOff = 1;
    // And the sliver from the origin that piece may sweep.
    const double rest = Chord(goods[0], good), reach = std::sqrt(good.x * good.x + good.y * good.y);
    sums.endAllowance += rest;
    sums.endArea += 0.5 * rest * (reach + rest);
    return good;
}

// The polygon of n segments at the drawing's parameters.
double PolygonX[MaxPolygon], PolygonY[MaxPolygon];

// The closed polygon of n segments has every point and crosses or touches
// itself nowhere.
bool Simple(const Equation& equation, const double* letters, int32_t n) {
    for (int32_t i = 0; i < n; i++)
        if (!TypedCurvePoint(equation, letters, ParameterAt(equation, i, n), PolygonX[i], PolygonY[i])) return false;
    return ClosedPolygonIsSimple(PolygonX, PolygonY, n);
}

}  // namespace

void TypedCurveFiguresOf(const Equation& equation, const double* letters, int32_t segments,
                         TypedCurveFigures& figures) {
    figures = {};
    double xLow = 0.0, xHigh = 0.0, yLow = 0.0, yHigh = 0.0;
    bool any = false;
    Sums sums = {};
    for (int32_t i = 0; i <= Samples; i++) {
        Sample& s = Sampled[i] = SampleAt(equation, letters, ParameterAt(equation, i, Samples));
        if (!s.good) {
            if (s.finite) sums.runsOff = 1;
            if (i == 0 || Sampled[i - 1].good) figures.undefinedStretches++;
            continue;
        }
        if (!any || s.x < xLow) xLow = s.x;
        if (!any || s.x > xHigh) xHigh = s.x;
        if (!any || s.y < yLow) yLow = s.y;
        if (!any || s.y > yHigh) yHigh = s.y;
        any = true;
    }
    const double size = std::max(xHigh - xLow, yHigh - yLow);
    figures.empty = static_cast<unsigned char>(!any);
    figures.point = static_cast<unsigned char>(any && size == 0.0);
    const Sample &first = Sampled[0], &last = Sampled[Samples];
    figures.closed = static_cast<unsigned char>(first.good && last.good &&
                                                Chord(first, last) <= MeetWithin * size);
    const double span = equation.to - equation.from;
    if (any && size > 0.0) {
        for (int32_t i = 0; i <= Samples;) {
            if (!Sampled[i].good) {
                i++;
                continue;
            }
            int32_t j = i;
            while (j < Samples && Sampled[j + 1].good) j++;
            const Sample from = i > 0 ? Edge(equation, letters, Sampled[i], Sampled[i - 1], sums) : Sampled[i];
            const Sample to = j < Samples ? Edge(equation, letters, Sampled[j], Sampled[j + 1], sums) : Sampled[j];
            if (from.t < Sampled[i].t) Refine(equation, letters, from, Sampled[i], span, size, sums);
            for (int32_t k = i; k < j; k++) Refine(equation, letters, Sampled[k], Sampled[k + 1], span, size, sums);
            if (Sampled[j].t < to.t) Refine(equation, letters, Sampled[j], to, span, size, sums);
            i = j + 1;
        }
    }
    figures.hasLength = static_cast<unsigned char>(!sums.runsOff && !sums.unsettled);
    // Each chord within 3 ulps, each sum within an ulp of what it adds to.
    const double rounding = 4.0 * DBL_EPSILON * double(sums.refinements + Samples + 1);
    // The inscribed polygon is never longer than the curve.
    const double bound = 3.0 * sums.lengthError;
    figures.lengthLow = std::max(sums.polygon, sums.length - bound) * (1.0 - rounding);
    figures.lengthHigh = (sums.length + bound + sums.endAllowance) * (1.0 + rounding);
    const double area = std::fabs(sums.area);
    const double areaBound = 3.0 * sums.areaError + rounding * sums.fanMagnitude + sums.endArea;
    figures.areaLow = area > areaBound ? area - areaBound : 0.0;
    figures.areaHigh = area + areaBound;
    if (!figures.hasLength || !(size > 0.0)) return;
    if (equation.form == PolarForm) {
        figures.area = SweptTypedArea;
    } else if (figures.closed && figures.undefinedStretches == 0) {
        const int32_t n = segments < 3 ? 3 : segments > MaxTypedSegments ? MaxTypedSegments : segments;
        if (Simple(equation, letters, n) && Simple(equation, letters, 2 * n)) figures.area = EnclosedTypedArea;
    }
}
