// Trace mode's readout against cases worked out by hand: each scene's
// parameter and invariant at known points, with the record of where the
// strips stopped built here; and every line readable at the ranges' ends.
#include "curves/curve_trace.h"
#include "scene/explore_texts.h"
#include "scene/rolling_closure.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"
#include "scene/trace_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const double Pi = 3.14159265358979323846;

// The scene's start values with some changed.
std::vector<float> Values(int32_t scene, std::vector<std::pair<int32_t, float>> changes = {}) {
    std::vector<float> values(MaxSceneParameters, 0.0f);
    for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++) values[i] = SceneTable[scene].parameters[i].start;
    for (const auto& change : changes) values[change.first] = change.second;
    return values;
}

// The readout with the first strip stopped at (x, y) and parameter.
std::string Readout(int32_t scene, const std::vector<float>& values, double x, double y, double parameter) {
    TracedStrips[0] = {float(x), float(y), parameter};
    TracedStripCount = 1;
    char line[80];
    DescribeTrace(scene, values.data(), line, sizeof line);
    TracedStripCount = 0;
    return line;
}

TEST(TraceTexts, EachSceneSaysItsParameterAndInvariant) {
    const struct {
        int32_t scene;
        std::vector<std::pair<int32_t, float>> changes;
        double x, y, parameter;
        const char* line;
    } cases[] = {
        {0, {}, 0.0, 0.0, 0.5, ""},
        {1, {}, 1.0, 1.0, 0.5, "t = 0.500: de Casteljau's points at t of each segment, level by level"},
        {2, {}, 0.0, 1.0, Pi / 2, "the radius 1 has swept 90.0 deg (t = 1.571 rad)"},
        {2, {{CircleRadius, 0.5f}}, -0.5, 0.0, Pi, "the radius 0.5 has swept 180.0 deg (t = 3.142 rad)"},
        // a = 3, b = 1: foci (+-2.828, 0); at the top both 3 away, at (3, 0) 3 +- 2.828
        {3, {}, 0.0, 1.0, Pi / 2, "t = 1.571: string to the foci 3.000 + 3.000 = 6.000 = 2*max(a, b)"},
        {3, {}, 3.0, 0.0, 0.0, "t = 0.000: string to the foci 5.828 + 0.172 = 6.000 = 2*max(a, b)"},
        // a = 1, b = 3: foci (0, +-2.828), the lower one first
        {3, {{EllipseA, 1.0f}, {EllipseB, 3.0f}}, 0.0, 3.0, Pi / 2,
         "t = 1.571: string to the foci 5.828 + 0.172 = 6.000 = 2*max(a, b)"},
        {3, {{EllipseA, 2.0f}, {EllipseB, 2.0f}}, -2.0, 0.0, Pi,
         "t = 3.142: string to the foci 2.000 + 2.000 = 4.000 = 2*max(a, b)"},
        // y = x^2 at x = 1: focus (0, 0.25), both 1.25 away; y = -0.5 x^2 at 2: focus (0, -0.5), both 2.5
        {4, {}, 1.0, 1.0, 1.0, "x = 1.000: to the focus 1.250, to the directrix 1.250: equal"},
        {4, {{ParabolaA, -0.5f}}, 2.0, -2.0, 2.0, "x = 2.000: to the focus 2.500, to the directrix 2.500: equal"},
        {4, {{ParabolaA, 0.0f}}, -2.0, 0.0, -2.0, "x = -2.000: a = 0, a straight line: no focus, no directrix"},
        // a = b = 1: c = sqrt(2); the vertex (1, 0), and (-2, -sqrt(3)) at t = 2 pi / 3
        {5, {}, 1.0, 0.0, 0.0, "t = 0.000: to (-c, 0), (c, 0): 2.414 - 0.414 = 2.000 = 2a"},
        {5, {}, -2.0, -std::sqrt(3.0), 2 * Pi / 3, "t = 2.094: to (-c, 0), (c, 0): 1.828 - 3.828 = -2.000 = -2a"},
        {6, {}, Pi, 2.0, Pi, "theta = 3.142 rad = 180.0 deg: the circle has rolled r*theta = 3.142"},
        {6, {{CycloidR, 2.5f}, {CycloidArches, 3.0f}}, 47.1, 0.0, 6 * Pi,
         "theta = 18.850 rad = 1080.0 deg: the circle has rolled r*theta = 47.124"},
        // r = -0.1, R = 0.6: (R + r)/r = -5, so a quarter turn of the centre turns the circle -450 deg
        {7, {}, 0.0, 0.0, Pi / 2, "curve 1: centre at 90.0 deg, turned -450.0 deg; (R+r)/r = -5.000"},
        {7, {{RollingR, 0.2f}, {RollingBigR, 1.4f}}, 0.0, 0.0, 2 * Pi,
         "curve 1: centre at 360.0 deg, turned 2880.0 deg; (R+r)/r = 8.000"},
        // the involute: a*|t| = 0.5 pi at pi, tangent
        {8, {{InvoluteCurve, 1.0f}}, -0.5, 0.5 * Pi, Pi,
         "t = 3.142: string 1.571 = a*|t|, tangent to the circle (0.0 deg)"},
        // a = 2.5: the tip (a sqrt 2, 0) is a sqrt 2 +- a from the foci; the node a from both
        {9, {}, 2.5 * std::sqrt(2.0), 0.0, std::sqrt(2.0),
         "t = 1.414: to the foci (+-a, 0) 6.036 * 1.036 = 6.250 = a^2"},
        {9, {}, 0.0, 0.0, 100.0, "t = 100.000: to the foci (+-a, 0) 2.500 * 2.500 = 6.250 = a^2"},
        // a = 1: 3t/(1 + t^3), 3t^2/(1 + t^3)
        {10, {}, 4.0 / 3.0, 2.0 / 3.0, 0.5, "t = 0.500: the line y = t*x meets the curve at (1.333, 0.667)"},
        {10, {}, -2.1 / 0.657, 1.47 / 0.657, -0.7, "t = -0.700: the line y = t*x meets the curve at (-3.196, 2.237)"},
        // a = 0.03: 15 turns out to 0.03 * 30 pi
        {11, {}, 2.827, 0.0, 30 * Pi, "t = 94.248 rad = 15.000 turns, at the radius a*t = 2.827"},
        {12, {}, -0.094, 0.0, Pi, "t = 3.142 rad = 0.500 turns, at the radius a*t = 0.094"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Readout(c.scene, Values(c.scene, c.changes), c.x, c.y, c.parameter), c.line) << "scene " << c.scene;
}

// Words that match the picture, worked out by hand: the rolling circle's
// centre where it is drawn, S(cos theta, sin theta) with S = R + r, which
// for S < 0 is theta + 180 deg; the curve read out named; (R+r)/r exact for
// the values as written, a fraction where its decimal does not end within
// three places; a value times the traced parameter rounded from the exact
// product; the angle between two lines from 0 to 90 deg; an angle said once.
TEST(TraceTexts, WordsThatMatchThePicture) {
    const struct {
        int32_t scene;
        std::vector<std::pair<int32_t, float>> changes;
        double parameter;
        const char* line;
    } cases[] = {
        // r1 = -1, R1 = 0.5 (T, Space, Home, P x 10): 1/2 closes after 2 turns, so theta
        // = 0.1 * 720 = 72 deg; S = -0.5 puts the centre at 252 deg; the circle turned
        // S/r * 72 = 36 deg; (R+r)/r = -0.5/-1
        {7, {{RollingR, -1.0f}, {RollingBigR, 0.5f}}, 0.4 * Pi,
         "curve 1: centre at 252.0 deg, turned 36.0 deg; (R+r)/r = 0.500"},
        {7, {{RollingR, -1.0f}, {RollingBigR, 0.5f}}, 0.0, "curve 1: centre at 180.0 deg, turned 0.0 deg; (R+r)/r = 0.500"},
        // S = 0: r = -R, the centre on the origin for every theta
        {7, {{RollingR, -0.5f}, {RollingBigR, 0.5f}}, Pi,
         "curve 1: R1 = -r1: the centre stays on the origin, the circle unturned"},
        // (0.1 - 0.03)/-0.03 = -7/3: -2.333... would read as -2333/1000; a quarter turn turns it -210 deg
        {7, {{RollingR, -0.03f}, {RollingBigR, 0.1f}}, Pi / 2,
         "curve 1: centre at 90.0 deg, turned -210.0 deg; (R+r)/r = -7/3"},
        // (1.39 - 0.8)/-0.8 = -0.7375 = -59/80, four places; the float quotient reads -0.737
        {7, {{RollingR, -0.8f}, {RollingBigR, 1.39f}}, Pi / 2,
         "curve 1: centre at 90.0 deg, turned -66.4 deg; (R+r)/r = -59/80"},
        // (0.1 + 0.8)/0.8 = 1.125 exactly, though the float quotient is 1.12499...
        {7, {{RollingR, 0.8f}, {RollingBigR, 0.1f}}, Pi, "curve 1: centre at 180.0 deg, turned 202.5 deg; (R+r)/r = 1.125"},
        // the plus curve of scene 8, a = 0.5: the segment a*|t| along (sin t, cos t), the
        // tangent's line along (sin t, -cos t): cos = |sin^2 t - cos^2 t| = |cos 2t|, so
        // at t = -0.226 acos(cos 0.452) = 25.898 deg (the directions make 154.1)
        {8, {}, -0.226, "t = -0.226: segment 0.113 at 25.9 deg to the tangent, not an involute"},
        // t = 1: acos(|cos 2|) = acos(0.41615) = 65.408 deg
        {8, {}, 1.0, "t = 1.000: segment 0.500 at 65.4 deg to the tangent, not an involute"},
        // on the tangent at every multiple of pi/2, across it at pi/4
        {8, {}, Pi, "t = 3.142: segment 1.571 at 0.0 deg to the tangent, not an involute"},
        {8, {}, -Pi, "t = -3.142: segment 1.571 at 0.0 deg to the tangent, not an involute"},
        {8, {}, Pi / 2, "t = 1.571: segment 0.785 at 0.0 deg to the tangent, not an involute"},
        {8, {}, Pi / 4, "t = 0.785: segment 0.393 at 90.0 deg to the tangent, not an involute"},
        {8, {}, -3 * Pi / 4, "t = -2.356: segment 1.178 at 90.0 deg to the tangent, not an involute"},
        // t = 0: the point is the base point, no segment and no string
        {8, {}, 0.0, "t = 0.000: no segment yet, the point is on the circle; not an involute"},
        {8, {{InvoluteCurve, 1.0f}}, 0.0, "t = 0.000: no string yet, the point is on the circle"},
        // r*theta from r = 0.3 as written: 0.3 * 4.114999999 = 1.2344999997, where the
        // float 0.30000001 gives 1.2345000488, which would read 1.235
        {6, {{CycloidR, 0.3f}}, 4.114999999, "theta = 4.115 rad = 235.8 deg: the circle has rolled r*theta = 1.234"},
        // a*|t| exact for a = 0.1 as written, ties to even (Python's fractions): 0.1 * 0.125
        // = 0.0125 is a tie, 0.012, where the double product reads 0.013; |-5.885| is the
        // double 5.88499999999999978..., 0.58849999... reads 0.588; the angles acos(|cos 2t|)
        {8, {{InvoluteA, 0.1f}}, 0.125, "t = 0.125: segment 0.012 at 14.3 deg to the tangent, not an involute"},
        {8, {{InvoluteA, 0.1f}}, -6.0 + 0.01 * 11.5,
         "t = -5.885: segment 0.588 at 45.6 deg to the tangent, not an involute"},
        // 0.3 * 0.125 = 0.0375, a tie: 0.038
        {8, {{InvoluteA, 0.3f}, {InvoluteCurve, 1.0f}}, 0.125,
         "t = 0.125: string 0.038 = a*|t|, tangent to the circle (0.0 deg)"},
        // scene 11 after 12 of its 15 turns: t = 24 pi = 75.398, a*t = 2.262
        {11, {}, 24 * Pi, "t = 75.398 rad = 12.000 turns, at the radius a*t = 2.262"},
        {11, {}, 0.0, "t = 0.000 rad = 0.000 turns, at the radius a*t = 0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Readout(c.scene, Values(c.scene, c.changes), 0.0, 0.0, c.parameter), c.line) << c.parameter;
}

// Scene 7's line at the end of the way for every r1 and R1 the keys reach
// (r1 in thousandths, R1 in hundredths): the longest, 72 columns, at 20
// turns with a long fraction (r1 = -0.333, R1 = 5: -4667/333).
TEST(TraceTexts, TheRollingCurvesLineFitsForEveryReachableValue) {
    size_t longest = 0;
    std::vector<float> values = Values(7);
    for (int32_t big = 10; big <= 500; big++)
        for (int32_t small = -1000; small <= 1000; small++) {
            if (small == 0) continue;
            values[RollingR] = float(small / 1000.0);
            values[RollingBigR] = float(big / 100.0);
            long p = 0;
            const int closing = ClosingTurns(double(values[RollingBigR]) / std::fabs(double(values[RollingR])), &p);
            const std::string line = Readout(7, values, 0.0, 0.0, (closing ? closing : 20) * 2 * Pi);
            ASSERT_LE(line.size(), 72u) << line;
            longest = std::max(longest, line.size());
        }
    EXPECT_EQ(longest, 72u);
}

// a*|t| in the involute's line against an independent model in integers: a
// = A/100 and t = T * 2^E exactly (frexp), so |a*t| * 1000 is
// A*T*1000 / (100 * 2^-E), divided with its remainder and rounded to even,
// for every a the keys reach, t at eighths (exact ties) and on the traced
// grid of ranges of an odd number of halves.
TEST(TraceTexts, TheStringsLengthIsRoundedFromTheExactProduct) {
    __extension__ typedef unsigned __int128 Wide;
    std::vector<double> ts;
    for (int j = -240; j <= 240; j++) ts.push_back(j / 8.0);
    for (double w : {11.5, 0.5, 59.5})
        for (int k = 0; k <= 1000; k++) ts.push_back(-6.0 + (k / 1000.0) * w);
    std::vector<float> values = Values(8, {{InvoluteCurve, 1.0f}});
    int ties = 0;
    for (int A = 10; A <= 300; A++) {
        values[InvoluteA] = float(A / 100.0);
        for (double t : ts) {
            if (t == 0.0) continue;
            int exponent = 0;
            const double mantissa = std::frexp(std::fabs(t), &exponent);
            const Wide T = Wide(std::ldexp(mantissa, 53));
            const int shift = 53 - exponent;  // t = T / 2^shift
            const Wide numerator = Wide(A) * T * 1000, denominator = Wide(100) << shift;
            Wide n = numerator / denominator;
            const Wide twice = 2 * (numerator % denominator);
            ties += twice == denominator;
            if (twice > denominator || (twice == denominator && n % 2 == 1)) n++;
            char expected[40];
            std::snprintf(expected, sizeof expected, "string %llu.%03llu =", (unsigned long long)(n / 1000),
                          (unsigned long long)(n % 1000));
            const std::string line = Readout(8, values, 0.0, 0.0, t);
            ASSERT_NE(line.find(expected), std::string::npos) << line << " for a = " << A / 100.0 << ", t = " << t;
        }
    }
    EXPECT_GT(ties, 1000) << "the sweep meets ties";
}

TEST(TraceTexts, NoStripNoPointAndTheSmallestBufferIsCut) {
    TracedStripCount = 0;  // the hyperbola with no branch in its x range
    char line[80];
    DescribeTrace(5, Values(5, {{HyperbolaFrom, -0.5f}, {HyperbolaTo, 0.5f}}).data(), line, sizeof line);
    EXPECT_STREQ(line, "no curve drawn: nothing to trace");
    char small[8];
    TracedStrips[0] = {0.0f, 1.0f, Pi / 2};
    TracedStripCount = 1;
    DescribeTrace(2, Values(2).data(), small, sizeof small);
    TracedStripCount = 0;
    EXPECT_STREQ(small, "the rad");
}

// The curve's point at parameter t for the scene at values, as its formula gives it.
struct Sample {
    double x, y;
};

Sample PointOf(int32_t scene, const std::vector<float>& p, double t) {
    switch (scene) {
        case 2: return {p[CircleRadius] * std::cos(t), p[CircleRadius] * std::sin(t)};
        case 3: return {p[EllipseA] * std::cos(t), p[EllipseB] * std::sin(t)};
        case 4: return {t, p[ParabolaA] * t * t};
        case 5: return {p[HyperbolaA] / std::cos(t), p[HyperbolaB] * std::tan(t)};
        case 8: return {p[InvoluteA] * (std::cos(t) + t * std::sin(t)), p[InvoluteA] * (std::sin(t) + t * std::cos(t))};
        case 9: {
            const double D = t * t * t * t + 4.0;
            return {2 * p[LemniscateA] * t * (t * t + 2) / D, 2 * p[LemniscateA] * t * (t * t - 2) / D};
        }
        case 10: return {3 * p[FoliumA] * t / (1 + t * t * t), 3 * p[FoliumA] * t * t / (1 + t * t * t)};
        case 11:
        case 12: return {p[SpiralA] * t * std::cos(t), p[SpiralA] * t * std::sin(t)};
        default: return {0.0, 0.0};
    }
}

// Every line in the font's ASCII within 72 columns, without "-0.000", with
// each scene's values at the ends of their ranges (fine steps included) and
// the parameter at the ends of its way.
TEST(TraceTexts, EveryLineFitsAtTheRangesEnds) {
    struct Case {
        int32_t scene;
        std::vector<std::pair<int32_t, float>> changes;
        std::vector<double> parameters;
    };
    std::vector<Case> cases;
    const double turn = 2 * Pi;
    cases.push_back({1, {}, {0.0, 1.0}});
    for (float r : {0.1f, 5.0f}) cases.push_back({2, {{CircleRadius, r}}, {0.0, Pi, turn}});
    for (float a : {0.1f, 5.0f})
        for (float b : {0.1f, 5.0f}) cases.push_back({3, {{EllipseA, a}, {EllipseB, b}}, {0.0, 1.0, Pi / 2, turn}});
    for (float a : {-5.0f, -0.01f, 0.0f, 0.01f, 5.0f}) cases.push_back({4, {{ParabolaA, a}}, {-5.0, -0.0, 5.0}});
    for (float a : {0.1f, 5.0f})
        for (float b : {0.1f, 5.0f}) {
            const double right = std::acos(a / 10.0), left = std::acos(-a / 10.0);
            cases.push_back({5, {{HyperbolaA, a}, {HyperbolaB, b}}, {0.0, right, left, Pi}});
        }
    for (float r : {0.1f, 3.0f}) cases.push_back({6, {{CycloidR, r}, {CycloidArches, 10.0f}}, {0.0, 10 * turn}});
    for (float r : {-1.0f, -0.021f, -0.001f, 0.001f, 0.021f, 1.0f})
        for (float R : {0.1f, 4.99f, 5.0f}) {
            long p = 0;
            const int closing = ClosingTurns(double(R) / std::fabs(double(r)), &p);
            cases.push_back({7, {{RollingR, r}, {RollingBigR, R}}, {0.0, (closing ? closing : 20) * turn}});
        }
    for (float a : {0.1f, 3.0f})
        for (float curve : {0.0f, 1.0f})
            cases.push_back({8, {{InvoluteA, a}, {InvoluteCurve, curve}}, {-30.0, -0.0, 30.0}});
    for (float a : {0.1f, 5.0f}) cases.push_back({9, {{LemniscateA, a}}, {-1000.0, -std::sqrt(2.0), 0.0, 1000.0}});
    for (float a : {0.1f, 3.0f}) cases.push_back({10, {{FoliumA, a}}, {-0.98, -0.0, 10.0}});
    for (int32_t scene : {11, 12})
        for (float a : {0.005f, 0.2f}) cases.push_back({scene, {{SpiralA, a}, {SpiralTurns, 50.0f}}, {0.0, 50 * turn}});
    for (const Case& c : cases) {
        const std::vector<float> values = Values(c.scene, c.changes);
        for (double t : c.parameters) {
            const Sample s = PointOf(c.scene, values, t);
            const std::string line = Readout(c.scene, values, s.x, s.y, t);
            EXPECT_FALSE(line.empty()) << c.scene;
            EXPECT_LE(line.size(), 72u) << line;
            for (char ch : line) EXPECT_TRUE(ch == ' ' || (ch >= 33 && ch <= 126)) << line;
            EXPECT_EQ(line.find("-0.000"), std::string::npos) << line;
            EXPECT_EQ(line.find("-0.0 "), std::string::npos) << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
        }
    }
}

}  // namespace
