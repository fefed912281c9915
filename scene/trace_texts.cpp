// Trace mode's readout, one function per scene, from the scene's values and
// where the first strip of the last drawing stopped (TracedStrips[0]). In the
// scenes that draw several strips together (scene 1's curves, the hyperbola's
// half branches, the three cycloids, the four rolling curves, the lemniscate's
// lobes, the folium's halves) it speaks of the first one drawn: they all stop
// at the same fraction of their way. Where the curves are told apart by
// their parameters' numbers (the four rolling curves), the line names the
// one it reads out.
//
// Words that match the picture: an angle between two lines is from 0 to 90
// deg (a line has no direction); an angle is one quantity, said once (in
// radians first where a formula takes it, then in the other unit); a point
// is placed where the mechanism draws it (the rolling circle's centre is at
// (R + r)(cos theta, sin theta), which points away from theta when R + r < 0).
// Trace mode also draws the circles and lines a mechanism rolls on that the
// picture does not show (DrawUnseenCircle, DrawUnseenBaseLine,
// DrawUnseenPolygon).
//
// Writing: a parameter value and a length have three decimals, an angle in
// degrees one; none reads "-0.000"; a value of the scene is the shortest
// decimal that reads back as its float. A figure of the values alone (the
// rolling curves' (R+r)/r) is exact for the values as the panel writes them:
// to three decimals where its decimal ends within them, else as the fraction;
// a value times the traced parameter (r*theta, a*|t|, a*t) is rounded from
// the exact product of the value as written. The lengths to foci, focus and
// directrix, and their sum, difference or product, are measured from the
// point as drawn (its float coordinates), so that the line shows the
// invariant holding; the rolling curves' angles and lengths are worked out
// from the parameter.
//
// The rules, worked out from the generators' formulas:
// - ellipse: the foci +-sqrt(major^2 - minor^2) on the longer axis; the
//   distances to them sum to 2*max(a, b).
// - parabola y = a*x^2: focus (0, 1/(4a)), directrix y = -1/(4a).
// - hyperbola: foci (+-c, 0), c = sqrt(a^2 + b^2); the distance to (-c, 0)
//   less that to (c, 0) is 2a on the right branch, -2a on the left.
// - cycloids: the circle has turned theta and rolled r*theta along the line.
// - epi- and hypocycloids: the centre at S*(cos theta, sin theta), S = R + r:
//   at theta, or theta + 180 deg when S < 0, on the origin when S = 0; the
//   rolling circle turned S/r * theta (negative, clockwise, inside).
// - scene 8: both curves are a*|t| from the base point at angle t, none at
//   t = 0. The involute's segment is the string, on the circle's tangent
//   there; the curve as drawn has its segment along (sin t, cos t), at the
//   angle |remainder(2t, pi)| to the tangent's line (sin t, -cos t): 0 where
//   t is a multiple of pi/2, 90 deg at pi/4 + k*pi/2.
// - lemniscate: foci (+-a, 0), the distances' product a^2.
// - folium: the point is where the line y = t*x meets the curve.
// - spirals: the polar angle t, also in turns t/(2*pi), at the radius a*t.
#include "scene/trace_texts.h"

#include "curves/angle.h"
#include "curves/curve_points.h"
#include "curves/curve_trace.h"
#include "scene/exact_figures.h"
#include "scene/number_texts.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace {

const double Degrees = 180.0 / Pi;

Number Angle(double radians) { return Fixed(radians * Degrees, 1); }

double Distance(const TracedStrip& point, double x, double y) { return std::hypot(point.x - x, point.y - y); }

// A value of the scene as the panel writes it times the traced parameter (a
// double, so exactly a rational), rounded to three decimals, ties to even.
Number Product(float value, double t) {
    const Rational x = RationalMultiply(Shown(value), RationalOfDouble(t));
    Number n{};
    WritePlaces(RoundedPlaces(x, 3), 3, x.negative, n.text, sizeof n.text);
    return n;
}

// (R + r)/r of the values as written: three decimals where that is exact,
// else the fraction in lowest terms.
Number RollingRatio(float r, float R) {
    const Rational x = RationalDivide(RationalAdd(Shown(R), Shown(r)), Shown(r));
    const int places = DecimalPlaces(x);
    int64_t p = 0, q = 0;
    if (places >= 0 && places <= 3) return ExactFigure(x, 3);
    if (!RationalFraction(x, p, q)) return ExactFigure(x, 3);
    Number n{};
    Put(n.text, sizeof n.text, "%lld/%lld", static_cast<long long>(p), static_cast<long long>(q));
    return n;
}

}  // namespace

void DescribeBezierTrace(const float*, const TracedStrip& s, char* line, size_t size) {
    Put(line, size, "t = %s: de Casteljau's points at t of each segment, level by level",
        Fixed(s.parameter).text);
}

void DescribeCircleTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    Put(line, size, "the radius %s has swept %s deg (t = %s rad)", Value(p[CircleRadius]).text,
        Angle(s.parameter).text, Fixed(s.parameter).text);
}

void DescribeEllipseTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const double a = p[EllipseA], b = p[EllipseB];
    const double c = std::sqrt(std::fabs(a * a - b * b));
    const double fx = a >= b ? c : 0.0, fy = a >= b ? 0.0 : c;
    const double d1 = Distance(s, -fx, -fy), d2 = Distance(s, fx, fy);
    Put(line, size, "t = %s: string to the foci %s + %s = %s = 2*max(a, b)", Fixed(s.parameter).text,
        Fixed(d1).text, Fixed(d2).text, Fixed(d1 + d2).text);
}

void DescribeParabolaTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const double a = p[ParabolaA];
    const Number x = Fixed(s.parameter);
    if (a == 0.0) {
        Put(line, size, "x = %s: a = 0, a straight line: no focus, no directrix", x.text);
        return;
    }
    const double focus = 1.0 / (4.0 * a);
    Put(line, size, "x = %s: to the focus %s, to the directrix %s: equal", x.text, Fixed(Distance(s, 0.0, focus)).text,
        Fixed(std::fabs(s.y + focus)).text);
}

void DescribeHyperbolaTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const double c = std::hypot(double(p[HyperbolaA]), double(p[HyperbolaB]));
    const double left = Distance(s, -c, 0.0), right = Distance(s, c, 0.0);
    Put(line, size, "t = %s: to (-c, 0), (c, 0): %s - %s = %s = %s2a", Fixed(s.parameter).text,
        Fixed(left).text, Fixed(right).text, Fixed(left - right).text, s.x < 0.0f ? "-" : "");
}

void DescribeCycloidsTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    Put(line, size, "theta = %s rad = %s deg: the circle has rolled r*theta = %s", Fixed(s.parameter).text,
        Angle(s.parameter).text, Product(p[CycloidR], s.parameter).text);
}

// The first of the four curves, named; its rolling angle rounded as the
// generator rounds it. At the extremes (20 turns of r = -0.333, R = 5, whose
// ratio is -4667/333) the line is 72 columns: hence "turned" without "circle".
void DescribeEpicycloidsTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const float r = p[RollingR];
    if (r == 0.0f) {
        Put(line, size, "curve 1: centre at %s deg; r1 = 0: no rolling circle", Angle(s.parameter).text);
        return;
    }
    const float S = CentreDistance(r, p[RollingBigR]);
    if (S == 0.0f) {
        Put(line, size, "curve 1: R1 = -r1: the centre stays on the origin, the circle unturned");
        return;
    }
    const double centre = s.parameter * Degrees + (S < 0.0f ? 180.0 : 0.0);
    Put(line, size, "curve 1: centre at %s deg, turned %s deg; (R+r)/r = %s", Fixed(centre, 1).text,
        Angle(RollingAngle(r, S, s.parameter)).text, RollingRatio(r, p[RollingBigR]).text);
}

void DescribeInvoluteTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const double t = s.parameter;
    const Number at = Fixed(t), length = Product(p[InvoluteA], std::fabs(t));
    const bool involute = p[InvoluteCurve] != 0.0f;
    if (t == 0.0)
        Put(line, size, "t = %s: no %s yet, the point is on the circle%s", at.text, involute ? "string" : "segment",
            involute ? "" : "; not an involute");
    else if (involute)
        Put(line, size, "t = %s: string %s = a*|t|, tangent to the circle (0.0 deg)", at.text, length.text);
    else
        Put(line, size, "t = %s: segment %s at %s deg to the tangent, not an involute", at.text, length.text,
            Fixed(std::fabs(std::remainder(2.0 * t, Pi)) * Degrees, 1).text);
}

void DescribeLemniscateTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    const double a = p[LemniscateA];
    const double left = Distance(s, -a, 0.0), right = Distance(s, a, 0.0);
    Put(line, size, "t = %s: to the foci (+-a, 0) %s * %s = %s = a^2", Fixed(s.parameter).text, Fixed(left).text,
        Fixed(right).text, Fixed(left * right).text);
}

void DescribeFoliumTrace(const float*, const TracedStrip& s, char* line, size_t size) {
    Put(line, size, "t = %s: the line y = t*x meets the curve at (%s, %s)",
        Fixed(s.parameter).text, Fixed(s.x).text, Fixed(s.y).text);
}

void DescribeSpiralTrace(const float* p, const TracedStrip& s, char* line, size_t size) {
    Put(line, size, "t = %s rad = %s turns, at the radius a*t = %s", Fixed(s.parameter).text,
        Fixed(s.parameter / (2.0 * Pi)).text, Product(p[SpiralA], s.parameter).text);
}

void DescribeTrace(int32_t scene, const float* values, char* line, size_t size) {
    if (size == 0) return;
    line[0] = '\0';
    if (scene < 0 || scene >= SceneCount || !SceneTable[scene].describeTrace) return;
    if (TracedStripCount == 0) {
        Put(line, size, "no curve drawn: nothing to trace");
        return;
    }
    SceneTable[scene].describeTrace(values, TracedStrips[0], line, size);
}
