// The typed curve's strips: where they break (poles, jumps, points that are
// not defined) and where they never do, and the bound on every vertex.
#include "typed_curve_log.h"

#include <cmath>

namespace {

const double Pi = 3.14159265358979323846;

// 999 segments put no sample on a pole or an end of a domain: the breaks
// come from the jump test (or, next to 1/(x - 1)^3, from the bound).
TEST(TypedCurveBreaks, PolesAndJumpsEndStripsWhereTheyAre) {
    const struct {
        const char* text;
        std::vector<double> breaks;  // x of each break (t for polar), in order
    } cases[] = {
        {"y = 1/x", {0.0}},
        {"y = tan(x)", {-Pi / 2, Pi / 2}},
        {"y = 1/(x - 1)^3", {1.0}},
        {"y = 1/x^2", {0.0}},  // the samples at -0.004 and 0.004: a short flat chord
        {"y = 1/(x - 0.3)^2", {0.3}},
        {"y = floor(x)", {-3, -2, -1, 0, 1, 2, 3}},  // and x = 4, its last sample alone
        {"y = sqrt(1 - x^2)", {}},                    // one strip from -1 to 1
        {"r = 1/cos(t)", {Pi / 2, 3 * Pi / 2}},
        {"y = x^2", {}},
        {"y = 1/(x^2 + 0.0001)", {}},  // steep, 10000 high, but continuous
        {"y = sqrt(abs(x))", {}},      // a square root's steep start at 0
        {"r = 1 + cos(t)", {}},
        {"x = 2*cos(t), y = 2*sin(t)", {}},
        {"x = t - sin(t), y = 1 - cos(t), t = 0 .. 4*pi", {}},  // two cusps
    };
    for (const auto& c : cases) {
        const std::vector<Primitive> strips = DrawnTyped(c.text, 999, 200);
        ASSERT_EQ(strips.size(), c.breaks.size() + 1) << c.text;
        for (size_t s = 0; s < strips.size(); s++) {
            // Each strip lies between two breaks; r = 1/cos(t)'s are in t,
            // and it draws the line x = 1 (its breaks: the next test).
            for (size_t k = 1; k < strips[s].vertices.size(); k++) {
                const Vertex& a = strips[s].vertices[k - 1];
                const Vertex& b = strips[s].vertices[k];
                if (c.text[0] == 'r' && !c.breaks.empty()) {
                    EXPECT_NEAR(a.x, 1.0, 1e-6) << c.text;
                    continue;
                }
                for (double at : c.breaks)
                    EXPECT_FALSE((a.x < at && b.x > at) || (a.x > at && b.x < at))
                        << c.text << ": strip " << s << " crosses " << at << " at vertex " << k;
            }
        }
    }
}

// Odd poles break at every count from 6 on, and smooth curves, steep ones
// and cusps among them, stay whole at every count from 300 on.
TEST(TypedCurveBreaks, BreaksDoNotDependOnTheCount) {
    const struct {
        const char* text;
        size_t strips;
        int32_t from;
    } cases[] = {
        {"y = 1/x", 2, 6},
        {"y = tan(x)", 3, 6},
        {"y = 1/(x - 0.3)", 2, 6},
        {"r = 1/cos(t)", 3, 6},
        {"y = x^2", 1, 300},
        {"y = 1/(x^2 + 0.0001)", 1, 300},
        {"y = sqrt(abs(x))", 1, 300},
        {"y = 100*sin(x)", 1, 300},
        {"r = 1 + cos(t)", 1, 300},
        {"x = cos(t)^3, y = sin(t)^3", 1, 300},
        {"x = t - sin(t), y = 1 - cos(t), t = 0 .. 4*pi", 1, 300},
    };
    for (const auto& c : cases)
        for (int32_t n = c.from; n <= 5000; n += 43)
            EXPECT_EQ(DrawnTyped(c.text, n, 200).size(), c.strips) << c.text << " at " << n;
}

// Each strip of r = 1/cos(t), the line x = 1, runs up in y: three of them,
// broken where y would go from very high to very low.
TEST(TypedCurveBreaks, SecantBreaksWhereYWouldJumpDown) {
    const std::vector<Primitive> strips = DrawnTyped("r = 1/cos(t)", 999, 200);
    ASSERT_EQ(strips.size(), 3u);
    for (const Primitive& strip : strips)
        for (size_t k = 1; k < strip.vertices.size(); k++) EXPECT_GT(strip.vertices[k].y, strip.vertices[k - 1].y);
}

// A sample on the pole itself, or outside the domain, ends the strip there.
TEST(TypedCurveBreaks, UndefinedSamplesEndTheStrip) {
    // x = -4 + 8 i / 1000: i = 500 is 0, i = 375 and 625 are -1 and 1.
    const std::vector<Primitive> reciprocal = DrawnTyped("y = 1/x", 1000, 200);
    ASSERT_EQ(reciprocal.size(), 2u);
    EXPECT_EQ(reciprocal[0].vertices.size(), 500u);
    EXPECT_EQ(reciprocal[1].vertices.size(), 500u);
    const std::vector<Primitive> half = DrawnTyped("y = sqrt(1 - x^2)", 1000, 200);
    ASSERT_EQ(half.size(), 1u);
    ASSERT_EQ(half[0].vertices.size(), 251u);
    EXPECT_TRUE(SameVertex(half[0].vertices[0], -1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(half[0].vertices[125], 0.0f, 1.0f));
    EXPECT_TRUE(SameVertex(half[0].vertices[250], 1.0f, 0.0f));
}

bool Bounded(float v) { return std::isfinite(v) && std::fabs(v) <= 1e6f; }

// Whatever the equation, the counts or the letters: strips of two vertices
// or more, every vertex finite and within 1e6 of the origin.
TEST(TypedCurveBreaks, HostileEquationsDrawOnlyBoundedVertices) {
    const struct {
        const char* text;
        int strips;  // -1: any
    } cases[] = {
        {"y = exp(1000)", 0},
        {"y = x^1e308", 1},  // 0 inside (-1, 1); 1 at x = -1 and 1, a jump off the strip; inf beyond
        {"y = 1/0", 0},
        {"y = ln(-1)", 0},
        {"y = (-8)^(1/3)", 0},
        {"y = 1e300*x", 0},  // only x = 0 is within the bound: a strip of one vertex, not drawn
        {"y = 1e6*x", 1},
        {"r = exp(200*t)", 1},
        {"x = tan(t)*1e7, y = t", -1},
        {"x = exp(t^9), y = exp(-t^9), t = -1e5 .. 1e5", -1},
        {"exp(1000*x) = y", -1},
        {"1/(x*y) = 1", -1},
        {"x^2 + y^2 = 1e300", 0},
        {"sin(1e300*x*y) = 0", -1},
    };
    const int32_t counts[][2] = {{1000, 200}, {0, 0}, {-5, -5}, {2000000000, 2000000000}, {3, 20}};
    for (const auto& c : cases)
        for (const auto& count : counts) {
            TypedLetters letters = LettersAtOne();
            const std::vector<Primitive> strips = DrawnTyped(c.text, count[0], count[1], letters);
            if (c.strips >= 0 && count[0] == 1000) {
                EXPECT_EQ(static_cast<int>(strips.size()), c.strips) << c.text;
            }
            for (const Primitive& strip : strips) {
                EXPECT_GE(strip.vertices.size(), 2u) << c.text;
                for (const Vertex& v : strip.vertices)
                    EXPECT_TRUE(Bounded(v.x) && Bounded(v.y) && v.z == 0.0f) << c.text;
            }
            EXPECT_EQ(GlCallsNamed("glBegin").size(), GlCallsNamed("glEnd").size()) << c.text;
        }
}

}  // namespace
