// Trace mode's mechanisms of the rolling curves at parameters worked out by
// hand: the rolling circle's centre and radius, the contact or base point,
// the spoke or string and where it ends, in the mechanism colour.
#include "curves/curve_trace.h"
#include "curves/cycloids.h"
#include "test_curves_log.h"

#include <cmath>

namespace {

const double Pi = 3.14159265358979323846;
const double Near = 1e-5;

struct Point {
    double x, y;
};

// The centre of a loop of evenly spaced points, and every point's distance from it.
Point LoopCentre(const Primitive& loop) {
    Point c{0.0, 0.0};
    for (const Vertex& v : loop.vertices) c.x += v.x, c.y += v.y;
    return {c.x / loop.vertices.size(), c.y / loop.vertices.size()};
}

::testing::AssertionResult IsCircle(const Primitive& loop, Point centre, double radius) {
    if (loop.mode != GL_LINE_LOOP || loop.vertices.size() < 12)
        return ::testing::AssertionFailure() << "not a loop of 12 or more vertices";
    const Point c = LoopCentre(loop);
    if (std::fabs(c.x - centre.x) > Near || std::fabs(c.y - centre.y) > Near)
        return ::testing::AssertionFailure() << "centre (" << c.x << ", " << c.y << ")";
    for (const Vertex& v : loop.vertices)
        if (std::fabs(std::hypot(v.x - centre.x, v.y - centre.y) - radius) > Near)
            return ::testing::AssertionFailure() << "vertex (" << v.x << ", " << v.y << ") off the radius " << radius;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult At(const Vertex& v, Point p) {
    if (std::fabs(v.x - p.x) <= Near && std::fabs(v.y - p.y) <= Near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") instead of (" << p.x << ", " << p.y << ")";
}

// Orange before the mechanism, white after it, and nothing but lines, strips and loops.
void ExpectMechanismColours() {
    const std::vector<GlCall> colours = GlCallsNamed("glColor3f");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].args, (std::vector<double>{MechanismRed, MechanismGreen, MechanismBlue}));
    EXPECT_EQ(colours[1].args, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(GlLog.front().name, "glColor3f");
    EXPECT_EQ(GlLog.back().name, "glColor3f");
    for (const Primitive& p : RecordedPrimitives())
        EXPECT_TRUE(p.mode == GL_LINES || p.mode == GL_LINE_STRIP || p.mode == GL_LINE_LOOP) << p.mode;
}

TEST(RollingMechanism, CycloidCircleStandsOnItsContactPointWithTheSpokeToThePoint) {
    // r = 1, d = 1.6 at theta = pi: the circle has rolled pi; the point is
    // (pi - 1.6 sin pi, 1 - 1.6 cos pi) = (pi, 2.6), straight above the centre.
    GlLogClear();
    DrawCycloidMechanism(1.0f, 1.6f, Pi);
    ExpectMechanismColours();
    const std::vector<Primitive> p = RecordedPrimitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(IsCircle(p[0], {Pi, 1.0}, 1.0));   // the rolling circle
    EXPECT_TRUE(IsCircle(p[1], {Pi, 0.0}, 0.05));  // the contact point's ring
    ASSERT_EQ(p[2].mode, GL_LINES);
    ASSERT_EQ(p[2].vertices.size(), 2u);
    EXPECT_TRUE(At(p[2].vertices[0], {Pi, 1.0}));
    EXPECT_TRUE(At(p[2].vertices[1], {Pi, 2.6}));

    // r = 0.5, d = 0.4 at theta = pi/2: centre (pi/4, 0.5), the point
    // 0.5 * (pi/2 - 0.4, 1 - 0) = (pi/4 - 0.2, 0.5), the spoke 0.2 = d*r long.
    GlLogClear();
    DrawCycloidMechanism(0.5f, 0.4f, Pi / 2);
    const std::vector<Primitive> q = RecordedPrimitives();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_TRUE(IsCircle(q[0], {Pi / 4, 0.5}, 0.5));
    EXPECT_TRUE(IsCircle(q[1], {Pi / 4, 0.0}, 0.05));
    EXPECT_TRUE(At(q[2].vertices[0], {Pi / 4, 0.5}));
    EXPECT_TRUE(At(q[2].vertices[1], {Pi / 4 - 0.2, 0.5}));
}

TEST(RollingMechanism, EpicycloidAndHypocycloidCircleArmContactAndSpoke) {
    // Each case: the rolling circle's centre, the contact point on the fixed
    // circle and the drawing point, worked out from
    // centre (R + r)(cos theta, sin theta), contact R (cos theta, sin theta),
    // point centre - d r (cos phi, sin phi), phi = (R + r) theta / r; the
    // contact point's ring 0.05, or half the rolling radius when that is less.
    const struct {
        float r, R, d;
        double theta;
        Point centre, contact, point;
        double ring;
    } cases[] = {
        // outside, r = 0.5, R = 1.5 (S = 2), d = 2: phi = 0, then 2 pi
        {0.5f, 1.5f, 2.0f, 0.0, {2.0, 0.0}, {1.5, 0.0}, {1.0, 0.0}, 0.05},
        {0.5f, 1.5f, 2.0f, Pi / 2, {0.0, 2.0}, {0.0, 1.5}, {-1.0, 2.0}, 0.05},
        // inside, r = -0.5, R = 1.5 (S = 1, the deltoid), d = 1: phi = 0, then -pi;
        // at 0 the point is the cusp on the contact point
        {-0.5f, 1.5f, 1.0f, 0.0, {1.0, 0.0}, {1.5, 0.0}, {1.5, 0.0}, 0.05},
        {-0.5f, 1.5f, 1.0f, Pi / 2, {0.0, 1.0}, {0.0, 1.5}, {-0.5, 1.0}, 0.05},
        // a small circle, r = -0.08, R = 0.4 (S = 0.32), d = 0.5, at pi: phi = -4 pi
        {-0.08f, 0.4f, 0.5f, Pi, {-0.32, 0.0}, {-0.4, 0.0}, {-0.28, 0.0}, 0.04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r " << c.r << " theta " << c.theta);
        GlLogClear();
        DrawEpicycloidMechanism(c.r, c.R, c.d, c.theta);
        ExpectMechanismColours();
        const std::vector<Primitive> p = RecordedPrimitives();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_TRUE(IsCircle(p[0], c.centre, std::fabs(c.r)));
        EXPECT_TRUE(IsCircle(p[1], c.contact, c.ring));
        ASSERT_EQ(p[2].mode, GL_LINES);
        ASSERT_EQ(p[2].vertices.size(), 4u);
        EXPECT_TRUE(At(p[2].vertices[0], {0.0, 0.0}));  // the arm
        EXPECT_TRUE(At(p[2].vertices[1], c.centre));
        EXPECT_TRUE(At(p[2].vertices[2], c.centre));  // the spoke, d*|r| long
        EXPECT_TRUE(At(p[2].vertices[3], c.point));
        EXPECT_NEAR(std::hypot(c.point.x - c.centre.x, c.point.y - c.centre.y), c.d * std::fabs(c.r), Near);
    }
}

// The segment of a mechanism from the base point, as drawn.
struct Drawn {
    Point base, end;
};

Drawn InvoluteSegment(void (*mechanism)(float, double), float a, double t) {
    GlLogClear();
    mechanism(a, t);
    ExpectMechanismColours();
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_EQ(p.size(), 2u);
    if (p.size() != 2u || p[1].vertices.size() != 2u) return {};
    EXPECT_TRUE(IsCircle(p[0], {p[1].vertices[0].x, p[1].vertices[0].y}, 0.05));  // the base point's ring
    return {{p[1].vertices[0].x, p[1].vertices[0].y}, {p[1].vertices[1].x, p[1].vertices[1].y}};
}

TEST(RollingMechanism, InvoluteStringIsTangentAndAsLongAsTheArcUnwound) {
    // a = 0.5 at t = pi: base (-0.5, 0), the point a*(cos t + t sin t, sin t - t cos t) = (-0.5, 0.5 pi).
    const Drawn s = InvoluteSegment(DrawCircleInvoluteMechanism, 0.5f, Pi);
    EXPECT_NEAR(s.base.x, -0.5, Near);
    EXPECT_NEAR(s.base.y, 0.0, Near);
    EXPECT_NEAR(s.end.x, -0.5, Near);
    EXPECT_NEAR(s.end.y, 0.5 * Pi, Near);
    const double dx = s.end.x - s.base.x, dy = s.end.y - s.base.y;
    EXPECT_NEAR(std::hypot(dx, dy), 0.5 * Pi, Near);
    EXPECT_NEAR(dx * s.base.x + dy * s.base.y, 0.0, Near);  // at right angles to the radius

    // a = 1 at t = -pi/2: base (0, -1), the point (0 + pi/2, -1 - 0) = (pi/2, -1).
    const Drawn n = InvoluteSegment(DrawCircleInvoluteMechanism, 1.0f, -Pi / 2);
    EXPECT_NEAR(n.base.x, 0.0, Near);
    EXPECT_NEAR(n.base.y, -1.0, Near);
    EXPECT_NEAR(n.end.x, Pi / 2, Near);
    EXPECT_NEAR(n.end.y, -1.0, Near);
}

TEST(RollingMechanism, CurveAsDrawnIsNotTangentAtMostPoints) {
    // a = 0.5 at t = pi/4: base 0.5 (c, c) with c = sqrt(2)/2, the point
    // 0.5 c (1 + pi/4, 1 + pi/4): the segment runs along the radius, a*t long.
    const double c = std::sqrt(0.5);
    const Drawn s = InvoluteSegment(DrawInvoluteMechanism, 0.5f, Pi / 4);
    EXPECT_NEAR(s.base.x, 0.5 * c, Near);
    EXPECT_NEAR(s.base.y, 0.5 * c, Near);
    EXPECT_NEAR(s.end.x, 0.5 * c * (1 + Pi / 4), Near);
    EXPECT_NEAR(s.end.y, 0.5 * c * (1 + Pi / 4), Near);
    EXPECT_NEAR(std::hypot(s.end.x - s.base.x, s.end.y - s.base.y), 0.5 * Pi / 4, Near);

    // At t = pi it is (-0.5, -0.5 pi): on the tangent line, but the other way from the string.
    const Drawn p = InvoluteSegment(DrawInvoluteMechanism, 0.5f, Pi);
    EXPECT_NEAR(p.end.x, -0.5, Near);
    EXPECT_NEAR(p.end.y, -0.5 * Pi, Near);
}

}  // namespace
