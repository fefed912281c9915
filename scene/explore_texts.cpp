// The explore panel's equations and meanings, one function per scene.
//
// Writing: a value is the shortest decimal that reads back as its float
// (Value); a number worked out from values has three decimals, an arch
// length four, rounded from the values as shown and never read as another
// (scene/exact_figures.h); R/|r| is its fraction, the equation's
// coefficients their decimals in full (a fraction where one does not end
// within three places). Products are "*", powers "^", a negative term is
// " - 0.3", never "+ -0.3"; every line fits 72 columns.
//
// The rules, worked out from the generators' formulas:
// - ellipse: a = b is a circle (e = 0, one focus at the centre); otherwise
//   e = sqrt(1 - (minor/major)^2), foci +-major*e on the longer axis.
// - parabola y = a*x^2: a = 0 a line; a > 0 opens upwards, a < 0 downwards;
//   focus (0, 1/(4a)), directrix y = -1/(4a), in the curve's own frame;
//   drawn (and traced) from the lower x up, whichever of x from and x to it is.
// - hyperbola: the right branch is drawn when x to > a, the left when
//   x from < -a; asymptotes y = +-(b/a)*x; foci (+-sqrt(a^2 + b^2), 0);
//   x from = x to on a branch is its two points (x, +-b*sqrt(x^2 - a^2)/a).
// - cycloids: an arch is 2*pi*r wide; d = 1 common (8*r long), below curtate,
//   above prolate, 0 a line; lengths from the complete elliptic integral.
// - epi- and hypocycloids (r > 0 outside, r < 0 inside, around when |r| > R:
//   the rolling circle encloses the fixed one; R / |r| = p / q): they close
//   after q turns and have p cusps at d = 1. Near each cusp a loop opens on
//   one side of d = 1: above it outside and inside with R / |r| > 2, below it
//   (and above 0) inside with R / |r| < 2, since such a curve is the one of
//   ratio p / (p - q) with 1/d (its second generation). Words that match the
//   picture: "p loops" only when each loop meets the rest of the curve at its
//   own crossing alone (scene/rolling_loops.h), "p crossing loops" when they
//   cross, and a rosette of its windings when the arm d*|r| outreaches the
//   centre's distance |R + r| and winds twice or more; an open curve counts
//   its whole loops only.
//   Inside with R = 2|r| is an ellipse, semi-axes |r|*(1 + d) and |r|*|1 - d|
//   (a segment at d = 1); inside with R = |r| a single point; d = 0 a circle.
//   At d = 1: outside p/q = 1 the cardioid, 2 the nephroid; inside 3 and 3/2
//   the deltoid, 4 and 4/3 the astroid, 1/2 the cardioid, 2/3 the nephroid.
//   A curve that does not close within 20 turns is drawn over 20.
// - the star: a drawing whose chords stray farther than CoarseDistance (a
//   pixel at the start camera) from the true curve, whatever its cusps or
//   loops, gets a star and its legend line (scene/drawing_distance.h).
// - lemniscate: each lobe's strip ends with a straight chord to the node,
//   said when it lies farther than CoarseDistance from the lobe it cuts off.
// - scene 8: curve 0 is drawn with y = a*(sin t + t*cos t), not an involute;
//   curve 1 is the involute y = a*(sin t - t*cos t).
// - view: when no curve meets the rectangle of the plane z = 0 that the start
//   camera sees (eye 7 in front, 45 degrees high, 800 x 600: +-3.866 by
//   +-2.899), a line says so.
#include "scene/explore_texts.h"

#include "curves/angle.h"
#include "curves/curve_points.h"
#include "scene/drawing_distance.h"
#include "scene/exact_figures.h"
#include "scene/number_texts.h"
#include "scene/rolling_closure.h"
#include "scene/rolling_loops.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int MaxMeanings = int(sizeof SceneTexts{}.meaning / sizeof SceneTexts{}.meaning[0]);
const double ViewHalfHeight = 7.0 * std::tan(Pi / 8.0);
const double ViewHalfWidth = ViewHalfHeight * 800.0 / 600.0;

// " + 0.3" or " - 0.3", a term after another.
Number Term(const Number& number) {
    Number n{};
    const bool negative = number.text[0] == '-';
    std::snprintf(n.text, sizeof n.text, " %c %.24s", negative ? '-' : '+', number.text + (negative ? 1 : 0));
    return n;
}

const char* Plural(long count) { return count == 1 ? "" : "s"; }

void Mean(SceneTexts& texts, const char* format, ...) {
    if (texts.meaningCount == MaxMeanings) return;
    char (&line)[96] = texts.meaning[texts.meaningCount++];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
}

// ---- What the start camera sees ----

// The curves traced as polylines (finely sampled, in the scene's frame),
// checked against the view rectangle segment by segment.
struct Sight {
    double shiftX, shiftY;
    double x, y;
    bool started, drawn, seen;
};
Sight Seen;

bool PointInView(double x, double y) { return std::fabs(x) <= ViewHalfWidth && std::fabs(y) <= ViewHalfHeight; }

// Whether the segment meets the rectangle: clipped against its four sides.
bool SegmentInView(double x0, double y0, double x1, double y1) {
    double from = 0.0, to = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + ViewHalfWidth, ViewHalfWidth - x0, y0 + ViewHalfHeight, ViewHalfHeight - y0};
    for (int side = 0; side < 4; side++) {
        if (p[side] == 0.0) {
            if (q[side] < 0.0) return false;
        } else {
            const double t = q[side] / p[side];
            if (p[side] < 0.0) from = std::fmax(from, t);
            else to = std::fmin(to, t);
            if (from > to) return false;
        }
    }
    return true;
}

void StartStrip(double shiftX, double shiftY) {
    Seen.shiftX = shiftX;
    Seen.shiftY = shiftY;
    Seen.started = false;
}

void Trace(double x, double y) {
    x += Seen.shiftX;
    y += Seen.shiftY;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Seen.started = false;
        return;
    }
    Seen.drawn = true;
    Seen.seen = Seen.seen || (Seen.started ? SegmentInView(Seen.x, Seen.y, x, y) : PointInView(x, y));
    Seen.x = x;
    Seen.y = y;
    Seen.started = true;
}

// A strip of samples + 1 points of a curve over t0 .. t1, each curve(t)
// (the family's point, curves/curve_points.h).
template <typename Curve>
void TraceCurve(double t0, double t1, int samples, Curve curve) {
    for (int i = 0; i <= samples; i++) {
        const auto point = curve(t0 + (t1 - t0) * i / samples);
        Trace(point.x, point.y);
    }
}

// The view worked out last: its curves, all the values they were traced at,
// and whether one was seen. Value-initialised, nothing is worked out yet.
struct ViewHint {
    void (*trace)(const float*);
    float values[MaxSceneParameters];
    bool seen;
};
ViewHint LastView;

// The star's legend: the drawing strays from the true curve by more than
// CoarseDistance, whatever its cusps or loops.
void MeanCoarse(SceneTexts& texts, double stray) {
    Mean(texts, "*: drawn up to %s from the true curve (over %s): n too small", Fixed(stray).text,
         Value(float(CoarseDistance)).text);
}

// A scene of one count: its star line when its drawing strays too far.
void StarCoarse(SceneTexts& texts, const float* values, double (*stray)(const float*)) {
    const double distance = CachedStray(stray, values, MaxSceneParameters);
    if (distance > CoarseDistance) MeanCoarse(texts, distance);
}

// Worked out again only when the scene's values change (the panel asks every
// frame); nothing to say when nothing is drawn.
void HintView(SceneTexts& texts, const float* values, void (*trace)(const float*)) {
    if (trace != LastView.trace || std::memcmp(LastView.values, values, sizeof LastView.values) != 0) {
        Seen = Sight{};
        trace(values);
        LastView.trace = trace;
        std::memcpy(LastView.values, values, sizeof LastView.values);
        LastView.seen = Seen.seen || !Seen.drawn;
    }
    if (!LastView.seen) Mean(texts, "no curve in view from the start camera (R): fly back with Down to see it");
}

// ---- Rolling circles ----

// How a rolling curve of scene 7 looks.
struct Rolling {
    bool inside;
    double ratio;   // R / |r|
    int turns;      // drawn over, 1 to 20
    long numerator;  // p of ratio = p / q when it closes (turns = q)
    bool closes;
    int64_t p, q;    // R / |r| of the values as shown, in lowest terms
};

// The fraction of the values as shown; on the keys' grids it closes within 20
// turns exactly when ClosingTurns says so, and after the same turns.
Rolling RollingOf(const float* c) {
    Rolling rolling{};
    rolling.inside = c[RollingR] < 0.0f;
    rolling.ratio = double(c[RollingBigR]) / std::fabs(double(c[RollingR]));
    const Rational ratio = RationalDivide(Shown(c[RollingBigR]), RationalAbsolute(Shown(c[RollingR])));
    // Past 62 bits: no value of the keys comes near.
    if (!RationalFraction(ratio, rolling.p, rolling.q)) rolling.p = 0, rolling.q = 1;
    rolling.closes = rolling.q <= MaxClosingTurns;
    rolling.numerator = long(rolling.p);
    rolling.turns = rolling.closes ? int(rolling.q) : MaxClosingTurns;
    return rolling;
}

bool RatioIs(const Rolling& rolling, long p, long q) {
    return rolling.closes && rolling.numerator == p && rolling.turns == q;
}

const char* CuspedName(const Rolling& rolling) {
    if (!rolling.inside) {
        if (RatioIs(rolling, 1, 1)) return "a cardioid";
        if (RatioIs(rolling, 2, 1)) return "a nephroid";
        return nullptr;
    }
    if (RatioIs(rolling, 3, 1) || RatioIs(rolling, 3, 2)) return "a deltoid";
    if (RatioIs(rolling, 4, 1) || RatioIs(rolling, 4, 3)) return "an astroid";
    if (RatioIs(rolling, 1, 2)) return "a cardioid";
    if (RatioIs(rolling, 2, 3)) return "a nephroid";
    return nullptr;
}

bool HasLoops(const Rolling& rolling, float d) {
    if (!rolling.inside || rolling.ratio > 2.0) return d > 1.0f;
    return d > 0.0f && d < 1.0f;
}

// A rolling circle larger than the fixed one encloses it and rolls around it.
const char* SideOf(const Rolling& rolling, const float* c) {
    if (!rolling.inside) return "outside";
    return -c[RollingR] > c[RollingBigR] ? "around" : "inside";
}

// The loops as the learner sees them: p of them only when each is alone. An
// open curve starts halfway through the loop at its first cusp and may stop
// in its last: only its whole loops count.
void WriteLoops(char* text, size_t size, const Rolling& rolling, const float* c, long cusps) {
    double halfSpan = 0.0;
    const LoopShape shape =
        RollingLoopShape(rolling.ratio, rolling.inside, c[RollingD], rolling.turns, cusps, rolling.closes, &halfSpan);
    const long count =
        rolling.closes ? cusps : long(std::floor((2 * Pi * MaxClosingTurns - halfSpan) * rolling.ratio / (2 * Pi)));
    if (shape == SeparateLoops) {
        std::snprintf(text, size, "%ld loop%s", count, Plural(count));
    } else if (shape == OverlappingLoops) {
        std::snprintf(text, size, "%ld crossing loop%s", count, Plural(count));
    } else if (rolling.closes) {
        // The larger term's turns: the arm's |p +- q| where d*|r| outreaches
        // the centre's |R + r| (the rule of rolling_loops.h), else the centre's q.
        const double S = rolling.ratio + (rolling.inside ? -1.0 : 1.0);
        const long wound = c[RollingD] > std::fabs(S) * (1.0 + 1e-6)
                               ? std::labs(rolling.numerator + (rolling.inside ? -rolling.turns : rolling.turns))
                               : rolling.turns;
        std::snprintf(text, size, "a rosette, %ld winding%s", wound, Plural(wound));
    } else {
        std::snprintf(text, size, "a rosette");
    }
}

// One line for curve k: its ratio, shape, cusps or loops and closing; a star
// for a curve drawn farther than CoarseDistance from itself, worst the
// farthest of the starred.
void MeanRolling(SceneTexts& texts, int k, const float* c, double& worst) {
    const Rolling rolling = RollingOf(c);
    const char* side = SideOf(rolling, c);
    const Rational r = RationalAbsolute(Shown(c[RollingR])), dShown = Shown(c[RollingD]), one = RationalOf(1);
    const float d = c[RollingD];
    // The ratio as its fraction (p, or p/q): three decimals would name another.
    char ratio[64];
    if (rolling.q == 1)
        std::snprintf(ratio, sizeof ratio, "%d %s R/|r| = %lld", k + 1, side, (long long)rolling.p);
    else
        std::snprintf(ratio, sizeof ratio, "%d %s R/|r| = %lld/%lld", k + 1, side, (long long)rolling.p,
                      (long long)rolling.q);
    const double stray = CachedStray(RollingStray, c, RollingStride);
    const bool coarse = stray > CoarseDistance;
    if (coarse) worst = std::fmax(worst, stray);
    const char* star = coarse ? " *" : "";
    if (rolling.inside && RatioIs(rolling, 1, 1)) {
        Mean(texts, "%s: a single point, (%s, 0)", ratio, ExactFigure(RationalMultiply(dShown, r)).text);
        return;
    }
    if (d == 0.0f) {
        Mean(texts, "%s, d = 0: a circle of radius %s%s", ratio,
             ExactFigure(RationalAbsolute(RationalAdd(Shown(c[RollingBigR]), Shown(c[RollingR])))).text, star);
        return;
    }
    if (rolling.inside && RatioIs(rolling, 2, 1)) {
        if (d == 1.0f)
            Mean(texts, "%s: a segment %s long (4*|r|)%s", ratio,
                 ExactFigure(RationalMultiply(RationalOf(4), r)).text, star);
        else
            Mean(texts, "%s: an ellipse, semi-axes %s and %s%s", ratio,
                 ExactFigure(RationalMultiply(r, RationalAdd(one, dShown))).text,
                 ExactFigure(RationalMultiply(r, RationalAbsolute(RationalSubtract(one, dShown)))).text, star);
        return;
    }
    char shape[64] = "";
    long count = 0;
    const char* what = nullptr;
    if (d == 1.0f) {
        what = "cusp";
        const char* name = CuspedName(rolling);
        if (name) std::snprintf(shape, sizeof shape, "%s, ", name);
    } else if (HasLoops(rolling, d)) {
        what = "loop";
    }
    // Cusps lie at the turns' multiples of q / p, the first at the start.
    if (what) count = rolling.closes ? rolling.numerator : long(MaxClosingTurns * rolling.p / rolling.q) + 1;
    char features[48] = "no cusps or loops";
    if (what) std::snprintf(features, sizeof features, "%ld %s%s", count, what, Plural(count));
    if (what && what[0] == 'l') WriteLoops(features, sizeof features, rolling, c, count);
    if (rolling.closes)
        Mean(texts, "%s: %s%s, closes after %d turn%s%s", ratio, shape, features, rolling.turns,
             Plural(rolling.turns), star);
    else
        Mean(texts, "%s: %s in 20 of its %lld turns%s", ratio, features, (long long)rolling.q, star);
}

// ---- Each scene's curves for the view ----

// The Bezier curves' generator keeps its weights in heap blocks of its own
// (curves/bezier.cpp): the view takes the same curves by de Casteljau's
// construction, in double.
struct PlanePoint {
    double x, y;
};

void TraceBezier(const float* p) {
    for (int mirror = 1; mirror >= -1; mirror -= 2)
        for (int count = 3; count <= 8; count++) {
            StartStrip(0.0, 0.0);
            TraceCurve(0.0, 1.0, 256, [&](double t) {
                double px[8], py[8];
                for (int i = 0; i < count; i++) px[i] = mirror * p[2 * i], py[i] = p[2 * i + 1];
                for (int level = count - 1; level > 0; level--)
                    for (int i = 0; i < level; i++)
                        px[i] += t * (px[i + 1] - px[i]), py[i] += t * (py[i + 1] - py[i]);
                return PlanePoint{px[0], py[0]};
            });
        }
    StartStrip(0.0, 0.0);
    TraceCurve(0.0, 1.0, 256, [&](double t) {
        const float* b = p + BezierSetBFirst;
        const double u = 1.0 - t, w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        PlanePoint point = {0.0, 0.0};
        for (int i = 0; i < 4; i++) point.x += w[i] * b[2 * i], point.y += w[i] * b[2 * i + 1];
        return point;
    });
}

void TraceEllipse(float a, float b) {
    StartStrip(0.0, 0.0);
    TraceCurve(0.0, 2 * Pi, 4096, [&](double t) { return EllipsePoint(a, b, t); });
}

void TraceCircle(const float* p) { TraceEllipse(p[CircleRadius], p[CircleRadius]); }
void TraceEllipseScene(const float* p) { TraceEllipse(p[EllipseA], p[EllipseB]); }

void TraceParabola(const float* p) {
    StartStrip(0.0, -2.0);
    TraceCurve(p[ParabolaFrom], p[ParabolaTo], 4096, [&](double x) { return ParabolaPoint(p[ParabolaA], x); });
}

// Each branch from where x = a / cos t enters the interval to where it
// leaves it: t = acos(a / x).
void TraceHyperbola(const float* p) {
    const float a = p[HyperbolaA], b = p[HyperbolaB];
    const double x0 = std::fmin(p[HyperbolaFrom], p[HyperbolaTo]);
    const double x1 = std::fmax(p[HyperbolaFrom], p[HyperbolaTo]);
    // The view is symmetric about the x axis: the upper halves are enough.
    auto branch = [&](double t) {
        const CurvePoint point = HyperbolaPoint(a, b, t);
        return PlanePoint{point.x, std::fabs(point.y)};
    };
    StartStrip(0.0, 0.0);
    if (x1 > a) TraceCurve(std::acos(a / std::fmax(x0, double(a))), std::acos(a / x1), 4096, branch);
    StartStrip(0.0, 0.0);
    if (x0 < -a) TraceCurve(std::acos(a / x0), std::acos(a / std::fmin(x1, -double(a))), 4096, branch);
}

// The arches centre on the origin, as the first does.
void TraceCycloids(const float* p) {
    const float r = p[CycloidR];
    const double arches = p[CycloidArches];
    const int ds[3] = {CycloidD1, CycloidD2, CycloidD3};
    for (int k : ds) {
        StartStrip(-Pi * r * arches, 0.0);
        TraceCurve(0.0, 2 * Pi * arches, int(512 * std::fmax(1.0, arches)),
                   [&](double t) { return TrochoidPoint(r, p[k], t); });
    }
}

void TraceEpicycloids(const float* p) {
    for (int k = 0; k < 4; k++) {
        const float* c = p + RollingStride * k;
        const Rolling rolling = RollingOf(c);
        const float S = CentreDistance(c[RollingR], c[RollingBigR]);
        const int samples = int(std::fmin(200000.0, rolling.turns * (256.0 + 32.0 * rolling.ratio)));
        StartStrip(0.0, 0.0);
        TraceCurve(0.0, 2 * Pi * rolling.turns, samples,
                   [&](double t) { return EpicycloidPoint(c[RollingR], c[RollingD], S, t); });
    }
}

void TraceInvolute(const float* p) {
    const double sign = p[InvoluteCurve] == 0.0f ? 1.0 : -1.0;
    StartStrip(0.0, 0.0);
    TraceCurve(p[InvoluteFrom], p[InvoluteTo], 8192, [&](double t) { return InvolutePoint(p[InvoluteA], sign, t); });
}

void TraceFolium(const float* p) {
    for (int mirror = 0; mirror < 2; mirror++) {
        StartStrip(0.0, 0.0);
        TraceCurve(p[FoliumFrom], p[FoliumTo], 8192, [&](double t) {
            return mirror ? MirroredFoliumPoint(p[FoliumA], t) : FoliumPoint(p[FoliumA], t);
        });
    }
}

}  // namespace

void ResetViewHint() { LastView = ViewHint{}; }

const char* TrochoidKind(float d) {
    if (d == 1.0f) return "common";
    return d < 1.0f ? "curtate" : "prolate";
}

// 4*r*(1 + d)*E(k), k = 2*sqrt(d)/(1 + d), with E by the arithmetic-geometric mean.
double CycloidArchLength(double r, double d) {
    if (d == 1.0) return 8.0 * r;
    const double k = 2.0 * std::sqrt(d) / (1.0 + d);
    double a = 1.0, b = std::fabs(1.0 - d) / (1.0 + d), weight = 0.5, sum = 0.5 * k * k;
    for (int i = 0; i < 40 && a - b > 1e-16 * a; i++) {
        const double c = 0.5 * (a - b);
        const double mean = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = mean;
        weight *= 2.0;
        sum += weight * c * c;
    }
    return 4.0 * r * (1.0 + d) * (Pi / (2.0 * a)) * (1.0 - sum);
}

namespace {

// An arch's length for the values as shown: d as the double nearest its
// decimal, the arithmetic-geometric mean's result taken within 1e-12 of
// itself. Its rounding errors are some 1e-16, times at most the elliptic
// integral K(k), below 7 where |1 - d| >= 0.01; against mpmath at 50 digits
// it is within 1.5e-15 for every d the keys give (bench/README.md).
Number ArchLengthFigure(float r, float d) {
    const Rational scale = Shown(r);
    if (d == 1.0f) return ExactFigure(RationalMultiply(RationalOf(8), scale), 4);
    const Rational length = RationalOfDouble(CycloidArchLength(1.0, DecimalDouble(ShortestDecimal(d))));
    const Rational slack = RationalDivide(length, RationalOf(1000000000000));
    return BoundedFigure(RationalMultiply(scale, RationalSubtract(length, slack)),
                         RationalMultiply(scale, RationalAdd(length, slack)), 4);
}

}  // namespace

void DescribeBezier(const float* p, int32_t selected, SceneTexts& texts) {
    Put(texts.equation, sizeof texts.equation, "B(t) = sum over j = 0..m of C(m,j)*t^j*(1 - t)^(m - j)*P[j]");
    if (selected >= 0 && selected < BezierSetBFirst) {
        const int point = selected / 2 + 1;
        const Number x = Value(p[selected & ~1]), y = Value(p[selected | 1]);
        if (point == 8)
            Mean(texts, "A8 = (%s, %s), marked: in the curve of 8 points, mirrored", x.text, y.text);
        else
            Mean(texts, "A%d = (%s, %s), marked: in the curves of %d to 8 points, mirrored", point,
                 x.text, y.text, point < 3 ? 3 : point);
    } else if (selected >= BezierSetBFirst && selected < BezierSegments) {
        Mean(texts, "B%d = (%s, %s), marked: in the arch over set B", (selected - BezierSetBFirst) / 2 + 1,
             Value(p[selected & ~1]).text, Value(p[selected | 1]).text);
    }
    Mean(texts, "set A: a curve over its first 3, 4 .. 8 points (m = 2 .. 7), mirrored");
    Mean(texts, "set B: one curve over its 4 points (m = 3); %s segments a curve",
         Value(p[BezierSegments]).text);
    StarCoarse(texts, p, BezierStray);
    HintView(texts, p, TraceBezier);
}

void DescribeCircle(const float* p, int32_t, SceneTexts& texts) {
    const Number value = Value(p[CircleRadius]);
    Put(texts.equation, sizeof texts.equation, "x = %s*cos(t), y = %s*sin(t)", value.text, value.text);
    const Rational shown = Shown(p[CircleRadius]);
    Mean(texts, "radius %s: circumference %s (2*pi*r), area %s (pi*r^2)", value.text,
         PiTimesFigure(RationalMultiply(RationalOf(2), shown)).text,
         PiTimesFigure(RationalMultiply(shown, shown)).text);
    StarCoarse(texts, p, CircleStray);
    HintView(texts, p, TraceCircle);
}

void DescribeEllipse(const float* p, int32_t, SceneTexts& texts) {
    const float a = p[EllipseA], b = p[EllipseB];
    Put(texts.equation, sizeof texts.equation, "x = %s*cos(t), y = %s*sin(t)", Value(a).text, Value(b).text);
    if (a == b) {
        Mean(texts, "a = b: a circle of radius %s, e = 0, its one focus at the centre", Value(a).text);
    } else {
        const float major = a > b ? a : b, minor = a > b ? b : a;
        // e^2 = 1 - (minor/major)^2 and c^2 = major^2 - minor^2: below 1, and foci inside the vertices.
        const Rational M = Shown(major), m = Shown(minor), one = RationalOf(1);
        const Rational squared = RationalSubtract(RationalMultiply(M, M), RationalMultiply(m, m));
        const Number c = RootFigure(squared, 3, &M);
        Mean(texts, "e = sqrt(1 - (%s/%s)^2) = %s", Value(minor).text, Value(major).text,
             RootFigure(RationalDivide(squared, RationalMultiply(M, M)), 3, &one).text);
        if (a > b)
            Mean(texts, "foci (+-%s, 0), on the longer axis", c.text);
        else
            Mean(texts, "foci (0, +-%s), on the longer axis", c.text);
    }
    StarCoarse(texts, p, EllipseStray);
    HintView(texts, p, TraceEllipseScene);
}

void DescribeParabola(const float* p, int32_t, SceneTexts& texts) {
    const float a = p[ParabolaA];
    Put(texts.equation, sizeof texts.equation, "y = %s*x^2, x from %s to %s", Value(a).text, Value(p[ParabolaFrom]).text,
        Value(p[ParabolaTo]).text);
    const Rational focus =
        a == 0.0f ? RationalOf(0) : RationalDivide(RationalOf(1), RationalMultiply(RationalOf(4), Shown(a)));
    if (a == 0.0f)
        Mean(texts, "a = 0: a straight line, y = 0 (no focus)");
    else
        Mean(texts, "opens %s; focus (0, %s) = (0, 1/(4a)), directrix y = %s",
             a > 0.0f ? "upwards" : "downwards", ExactFigure(focus).text,
             ExactFigure(RationalSubtract(RationalOf(0), focus)).text);
    if (p[ParabolaFrom] == p[ParabolaTo]) Mean(texts, "x from = x to: the arc is a single point");
    // The generator draws (and trace mode moves) from the lower x up.
    if (p[ParabolaFrom] > p[ParabolaTo])
        Mean(texts, "drawn and traced from x = %s up to %s, the lower end first", Value(p[ParabolaTo]).text,
             Value(p[ParabolaFrom]).text);
    Mean(texts, "in its own frame; the scene draws it 2 lower, its vertex at (0, -2)");
    StarCoarse(texts, p, ParabolaStray);
    HintView(texts, p, TraceParabola);
}

void DescribeHyperbola(const float* p, int32_t, SceneTexts& texts) {
    const float x0 = std::fmin(p[HyperbolaFrom], p[HyperbolaTo]);
    const float x1 = std::fmax(p[HyperbolaFrom], p[HyperbolaTo]);
    Put(texts.equation, sizeof texts.equation, "x = %s/cos(t), y = %s*tan(t), x from %s to %s", Value(p[HyperbolaA]).text,
        Value(p[HyperbolaB]).text, Value(p[HyperbolaFrom]).text, Value(p[HyperbolaTo]).text);
    // e^2 = 1 + (b/a)^2 and c^2 = a^2 + b^2: above 1, and foci beyond the vertices.
    const Rational a = Shown(p[HyperbolaA]), b = Shown(p[HyperbolaB]), one = RationalOf(1);
    const Rational squared = RationalAdd(RationalMultiply(a, a), RationalMultiply(b, b));
    Mean(texts, "asymptotes y = +-(b/a)*x = +-%s*x", ExactFigure(RationalDivide(b, a)).text);
    Mean(texts, "e = sqrt(1 + (b/a)^2) = %s; foci (+-%s, 0)",
         RootFigure(RationalDivide(squared, RationalMultiply(a, a)), 3, &one).text, RootFigure(squared, 3, &a).text);
    const bool right = x1 > p[HyperbolaA], left = x0 < -p[HyperbolaA];
    if (x0 == x1 && (right || left)) {
        // y^2 = b^2 (x^2 - a^2) / a^2
        const Rational x = Shown(x0), aa = RationalMultiply(a, a);
        const Rational yy = RationalDivide(RationalMultiply(RationalMultiply(b, b), RationalSubtract(RationalMultiply(x, x), aa)), aa);
        Mean(texts, "x from = x to: two points, (%s, +-%s)", Value(x0).text, RootFigure(yy).text);
    }
    else if (right && left)
        Mean(texts, "both branches, each from its vertex (+-%s, 0) out", Value(p[HyperbolaA]).text);
    else if (right || left)
        Mean(texts, "only the %s branch (the %s one needs x %s %s)", right ? "right" : "left",
             right ? "left" : "right", right ? "below" : "above", Value(right ? -p[HyperbolaA] : p[HyperbolaA]).text);
    else
        Mean(texts, "no branch: x from %s to %s does not pass the vertices (+-%s, 0)", Value(x0).text,
             Value(x1).text, Value(p[HyperbolaA]).text);
    StarCoarse(texts, p, HyperbolaStray);
    HintView(texts, p, TraceHyperbola);
}

void DescribeCycloids(const float* p, int32_t, SceneTexts& texts) {
    const Number r = Value(p[CycloidR]);
    Put(texts.equation, sizeof texts.equation, "x = %s*(t - d*sin t), y = %s*(1 - d*cos t); d = %s, %s, %s", r.text, r.text,
        Value(p[CycloidD1]).text, Value(p[CycloidD2]).text, Value(p[CycloidD3]).text);
    const int ds[3] = {CycloidD1, CycloidD2, CycloidD3};
    char kinds[3][32], lengths[3][48];
    for (int i = 0; i < 3; i++) {
        const float d = p[ds[i]];
        std::snprintf(kinds[i], sizeof kinds[i], "d%d %s", i + 1, d == 0.0f ? "a line" : TrochoidKind(d));
        std::snprintf(lengths[i], sizeof lengths[i], "%s%s", ArchLengthFigure(p[CycloidR], d).text,
                      d == 1.0f ? " (8*r)" : "");
    }
    Mean(texts, "%s, %s, %s", kinds[0], kinds[1], kinds[2]);
    const long arches = std::lround(p[CycloidArches]);
    Mean(texts, "%ld arch%s %s wide (2*pi*r)", arches, arches == 1 ? "," : "es, each",
         PiTimesFigure(RationalMultiply(RationalOf(2), Shown(p[CycloidR]))).text);
    Mean(texts, "an arch's length: %s, %s, %s", lengths[0], lengths[1], lengths[2]);
    StarCoarse(texts, p, CycloidsStray);
    HintView(texts, p, TraceCycloids);
}

namespace {

// Curve k's equation: S = R + r and d*r are decimals, written in full; S/r
// where it ends within three places, else its fraction.
void PutRollingEquation(SceneTexts& texts, int k, const float* e) {
    const Rational r = Shown(e[RollingR]), S = RationalAdd(r, Shown(e[RollingBigR]));
    const Rational term = RationalSubtract(RationalOf(0), RationalMultiply(Shown(e[RollingD]), r));
    Put(texts.equation, sizeof texts.equation, "%d: x = %s*cos(t)%s*cos(%s*t), y the same with sin", k + 1,
        DecimalOrFraction(S, MostPlaces).text, Term(DecimalOrFraction(term, MostPlaces)).text,
        DecimalOrFraction(RationalDivide(S, r), 3).text);
}

}  // namespace

void DescribeRollingCurve(const float* c, SceneTexts& texts) {
    PutRollingEquation(texts, 0, c);
    double worst = 0.0;
    MeanRolling(texts, 0, c, worst);
}

void DescribeEpicycloids(const float* p, int32_t selected, SceneTexts& texts) {
    // The equation of the selected parameter's curve; the meaning of all four.
    const int selectedCurve = selected >= 0 && selected < 4 * RollingStride ? selected / RollingStride : 0;
    PutRollingEquation(texts, selectedCurve, p + RollingStride * selectedCurve);
    double worst = 0.0;
    for (int k = 0; k < 4; k++) MeanRolling(texts, k, p + RollingStride * k, worst);
    if (worst > 0.0) MeanCoarse(texts, worst);
    HintView(texts, p, TraceEpicycloids);
}

void DescribeInvolute(const float* p, int32_t, SceneTexts& texts) {
    const Number a = Value(p[InvoluteA]);
    const bool involute = p[InvoluteCurve] != 0.0f;
    Put(texts.equation, sizeof texts.equation, "x = %s*(cos t + t*sin t), y = %s*(sin t %c t*cos t)", a.text, a.text,
        involute ? '-' : '+');
    if (involute) {
        Mean(texts, "curve 1: the involute of the circle of radius %s, the end of a", a.text);
        Mean(texts, "taut string unwound from it, a*|t| long at t");
    } else {
        Mean(texts, "curve 0, as drawn: NOT an involute of the circle of radius %s", a.text);
        Mean(texts, "(the involute has a minus, y = a*(sin t - t*cos t): curve 1)");
    }
    const Rational span = RationalAbsolute(RationalSubtract(Shown(p[InvoluteTo]), Shown(p[InvoluteFrom])));
    Mean(texts, "t from %s to %s: %s turns of the circle", Value(p[InvoluteFrom]).text, Value(p[InvoluteTo]).text,
         OverPiFigure(RationalDivide(span, RationalOf(2))).text);
    StarCoarse(texts, p, InvoluteStray);
    HintView(texts, p, TraceInvolute);
}

void DescribeLemniscate(const float* p, int32_t, SceneTexts& texts) {
    const Number a = Value(p[LemniscateA]);
    Put(texts.equation, sizeof texts.equation, "(x^2 + y^2)^2 = 2*%s^2*(x^2 - y^2), t from %s to %s", a.text,
        Value(p[LemniscateFrom]).text, Value(p[LemniscateTo]).text);
    const Rational shown = Shown(p[LemniscateA]), squared = RationalMultiply(shown, shown);
    Mean(texts, "foci (+-%s, 0): the product of the distances to them is a^2 = %s", a.text, ExactFigure(squared).text);
    const double t0 = std::fmin(p[LemniscateFrom], p[LemniscateTo]);
    const double t1 = std::fmax(p[LemniscateFrom], p[LemniscateTo]);
    const double tip = std::sqrt(2.0);
    const Number reach = RootFigure(RationalMultiply(RationalOf(2), squared));
    if ((t0 <= tip && tip <= t1) || (t0 <= -tip && -tip <= t1))
        Mean(texts, "the lobes reach x = +-%s (a*sqrt(2)), at t = +-1.414", reach.text);
    else
        Mean(texts, "t misses +-1.414: the lobes stop short of their tips x = +-%s", reach.text);
    // The strips close at the node with a chord: said when it is not the lobe.
    if (CachedStray(LemniscateClosingStray, p, MaxSceneParameters) > CoarseDistance)
        Mean(texts, "each lobe is closed by a straight chord from its end to the node (0, 0)");
    StarCoarse(texts, p, LemniscateStray);
    // No view hint: each strip ends at the node (0, 0), always in view.
}

void DescribeFolium(const float* p, int32_t, SceneTexts& texts) {
    const Number a = Value(p[FoliumA]);
    Put(texts.equation, sizeof texts.equation, "x^3 + y^3 = 3*%s*x*y, t from %s to %s", a.text, Value(p[FoliumFrom]).text,
        Value(p[FoliumTo]).text);
    const Number apex =
        ExactFigure(RationalDivide(RationalMultiply(RationalOf(3), Shown(p[FoliumA])), RationalOf(2)));
    const float t0 = std::fmin(p[FoliumFrom], p[FoliumTo]), t1 = std::fmax(p[FoliumFrom], p[FoliumTo]);
    if (t0 <= 0.0f && t1 >= 1.0f)
        Mean(texts, "the whole loop (t 0 to 1 and its mirror image), apex (%s, %s)", apex.text, apex.text);
    else
        Mean(texts, "the loop is not whole: it takes t from 0 to 1 (apex (%s, %s))", apex.text, apex.text);
    Mean(texts, "asymptote x + y%s = 0, which the arms near as t nears -1", Term(a).text);
    StarCoarse(texts, p, FoliumStray);
    HintView(texts, p, TraceFolium);
}

void DescribeSpiral(const float* p, int32_t, SceneTexts& texts) {
    const long turns = std::lround(p[SpiralTurns]);
    Put(texts.equation, sizeof texts.equation, "r = %s*t, t from 0 to %ld*2*pi", Value(p[SpiralA]).text, turns);
    const Rational apart = RationalMultiply(RationalOf(2), Shown(p[SpiralA]));
    Mean(texts, "%ld turn%s, %s apart (2*pi*a), out to radius %s", turns, Plural(turns), PiTimesFigure(apart).text,
         PiTimesFigure(RationalMultiply(apart, RationalOf(turns))).text);
    StarCoarse(texts, p, SpiralStray);
    // No view hint: the spiral starts at the origin, always in view.
}

void DescribeSpinningSpiral(const float* p, int32_t selected, SceneTexts& texts) {
    DescribeSpiral(p, selected, texts);
    const float spin = p[SpiralSpin];
    if (spin == 0.0f)
        Mean(texts, "not spinning (spin 0)");
    else
        Mean(texts, "spinning %s at %s degrees a second, one turn in %s s",
             spin > 0.0f ? "counter-clockwise" : "clockwise", Value(std::fabs(spin)).text,
             ExactFigure(RationalDivide(RationalOf(360), RationalAbsolute(Shown(spin)))).text);
}
