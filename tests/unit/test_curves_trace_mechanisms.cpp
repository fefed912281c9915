// Trace mode's mechanisms at worked values (the vertices within 1e-5, as they
// are computed in floats), and each one's invariant sampled along the whole
// way: the ellipse's string, the parabola's focus and directrix, the
// hyperbola's and the lemniscate's foci, the folium's line, the spiral's ray,
// the circle's radius and angle, Bezier's de Casteljau construction.
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "test_curves_trace_log.h"

namespace {

const double Tolerance = 1e-5;

// The primitives in the mechanism colour after the marks of the strips.
std::vector<ColouredPrimitive> Mechanism() {
    std::vector<ColouredPrimitive> all = MechanismPrimitives(RecordedColouredPrimitives());
    all.erase(all.begin(), all.begin() + TracedStripCount);
    return all;
}

// The centre of a fixed point's diamond.
Vertex Centre(const ColouredPrimitive& diamond) {
    return {(diamond.vertices[0].x + diamond.vertices[2].x) / 2, (diamond.vertices[1].y + diamond.vertices[3].y) / 2, 0.0f};
}

// The sampled way: 0, 1 / 40, ..., 1.
std::vector<double> Samples() {
    std::vector<double> p;
    for (int k = 0; k <= 40; k++) p.push_back(k / 40.0);
    return p;
}

double SegmentLength(const std::vector<Vertex>& v, size_t first) {
    return Distance(v[first].x, v[first].y, v[first + 1].x, v[first + 1].y);
}

TEST(TraceMechanism, EllipseStringRunsFromTheFociOnTheLongerAxis) {
    const struct {
        float a, b;
        float fx, fy;  // the focus at +c, worked by hand
    } cases[] = {
        {3.0f, 1.0f, 2.8284271f, 0.0f},  // c^2 = 9 - 1
        {1.0f, 2.0f, 0.0f, 1.7320508f},  // b longer: c^2 = 4 - 1 on the y axis
        {-3.0f, 1.0f, 2.8284271f, 0.0f}, // the same ellipse from the other side
    };
    for (const auto& c : cases) {
        const float longer = std::fabs(c.a) > std::fabs(c.b) ? std::fabs(c.a) : std::fabs(c.b);
        for (double progress : Samples()) {
            DrawTraced(progress, [&] { DrawEllipse(c.a, c.b, -50); });
            const std::vector<ColouredPrimitive> m = Mechanism();
            ASSERT_EQ(m.size(), 3u);
            ASSERT_EQ(m[0].mode, GL_LINE_LOOP);
            ASSERT_EQ(m[0].vertices.size(), 4u);
            EXPECT_NEAR(Centre(m[0]).x, c.fx, Tolerance);
            EXPECT_NEAR(Centre(m[0]).y, c.fy, Tolerance);
            EXPECT_NEAR(Centre(m[1]).x, -c.fx, Tolerance);
            EXPECT_NEAR(Centre(m[1]).y, -c.fy, Tolerance);
            const std::vector<Vertex>& s = m[2].vertices;
            ASSERT_EQ(s.size(), 4u);
            EXPECT_NEAR(s[0].x, c.fx, Tolerance);
            EXPECT_NEAR(s[2].x, -c.fx, Tolerance);
            EXPECT_TRUE(SameVertex(s[1], TracedStrips[0].x, TracedStrips[0].y));
            EXPECT_TRUE(SameVertex(s[3], TracedStrips[0].x, TracedStrips[0].y));
            // The gardener's string: the two lengths sum to the longer axis.
            EXPECT_NEAR(SegmentLength(s, 0) + SegmentLength(s, 2), 2 * longer, Tolerance)
                << c.a << ", " << c.b << " at " << progress;
        }
    }
    // A circle's foci are its centre: one point and one segment.
    DrawTraced(0.3, [] { DrawEllipse(2.0f, 2.0f, 50); });
    const std::vector<ColouredPrimitive> m = Mechanism();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(Centre(m[0]).x, 0.0, Tolerance);
    EXPECT_NEAR(Centre(m[0]).y, 0.0, Tolerance);
    ASSERT_EQ(m[1].vertices.size(), 2u);
    EXPECT_NEAR(SegmentLength(m[1].vertices, 0), 2.0, Tolerance);
}

TEST(TraceMechanism, ParabolaPointIsAsFarFromTheFocusAsFromTheDirectrix) {
    // a = 1 at x = 1 (three quarters of the way from -2 to 2): the focus
    // (0, 0.25), the directrix y = -0.25; both lengths sqrt(1 + 0.75^2) = 1.25.
    DrawTraced(0.75, [] { DrawParabola(2.0f, -2.0f, 1.0f, -40); });
    std::vector<ColouredPrimitive> m = Mechanism();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(Centre(m[0]).x, 0.0, Tolerance);
    EXPECT_NEAR(Centre(m[0]).y, 0.25, Tolerance);
    std::vector<Vertex> s = m[1].vertices;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_TRUE(SameVertex(s[0], -2.0f, -0.25f));
    EXPECT_TRUE(SameVertex(s[1], 2.0f, -0.25f));
    EXPECT_TRUE(SameVertex(s[2], 1.0f, 1.0f));
    EXPECT_TRUE(SameVertex(s[3], 0.0f, 0.25f));
    EXPECT_TRUE(SameVertex(s[4], 1.0f, 1.0f));
    EXPECT_TRUE(SameVertex(s[5], 1.0f, -0.25f));
    EXPECT_NEAR(SegmentLength(s, 2), 1.25, Tolerance);
    EXPECT_NEAR(SegmentLength(s, 4), 1.25, Tolerance);
    for (float a : {1.0f, 0.5f, -2.0f}) {
        for (double progress : Samples()) {
            DrawTraced(progress, [a] { DrawParabola(-1.5f, 1.0f, a, 50); });
            m = Mechanism();
            ASSERT_EQ(m.size(), 2u);
            s = m[1].vertices;
            EXPECT_NEAR(SegmentLength(s, 2), SegmentLength(s, 4), Tolerance) << a << " at " << progress;
            EXPECT_NEAR(s[0].y, -1.0 / (4 * a), Tolerance);
        }
    }
    // a = 0 is the line y = 0: no focus and no directrix, only the point.
    DrawTraced(0.5, [] { DrawParabola(-1.0f, 1.0f, 0.0f, 50); });
    EXPECT_EQ(LogOutline(), "strip v26 end glColor3f(1,0.5,0) lines v4 end white");
}

TEST(TraceMechanism, HyperbolaFocalLengthsDifferByTheAxisOnEveryHalfBranch) {
    const struct {
        float a, b, x0, x1;
        int strips;
    } cases[] = {
        {1.0f, 1.0f, -2.5f, 2.5f, 4},
        {0.3f, 0.3f, -1.0f, 1.0f, 4},
        {2.0f, 0.5f, 1.0f, 5.0f, 2},  // the right branch only
    };
    for (const auto& c : cases) {
        const double focus = std::sqrt(double(c.a) * c.a + double(c.b) * c.b);
        for (double progress : Samples()) {
            DrawTraced(progress, [&] { DrawHyperbola(c.a, c.b, c.x0, c.x1, 20); });
            ASSERT_EQ(TracedStripCount, c.strips);
            const std::vector<ColouredPrimitive> m = Mechanism();
            ASSERT_EQ(m.size(), 3u);
            EXPECT_NEAR(Centre(m[0]).x, focus, Tolerance);
            EXPECT_NEAR(Centre(m[1]).x, -focus, Tolerance);
            const std::vector<Vertex>& s = m[2].vertices;
            ASSERT_EQ(s.size(), size_t(4 * c.strips));
            for (int k = 0; k < c.strips; k++) {
                EXPECT_TRUE(SameVertex(s[4 * k + 1], TracedStrips[k].x, TracedStrips[k].y));
                const double difference = SegmentLength(s, 4 * k) - SegmentLength(s, 4 * k + 2);
                // Nearer the focus of its own branch: +2a on the right, -2a on the left.
                const double expected = TracedStrips[k].x > 0 ? -2.0 * c.a : 2.0 * c.a;
                EXPECT_NEAR(difference, expected, Tolerance) << c.a << " strip " << k << " at " << progress;
            }
        }
    }
}

TEST(TraceMechanism, LemniscateFocalLengthsMultiplyToASquared) {
    // Its tip (a sqrt 2, 0) at t = sqrt 2, the end of the way to t1 = sqrt 2:
    // a (sqrt 2 - 1) = 1.0355339 and a (sqrt 2 + 1) = 6.0355339, product 6.25.
    DrawTraced(1.0, [] { DrawLemniscate(2.5f, 0.0f, 1.4142135f, 9); });
    std::vector<ColouredPrimitive> m = Mechanism();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(Centre(m[0]).x, 2.5, Tolerance);
    EXPECT_NEAR(Centre(m[1]).x, -2.5, Tolerance);
    std::vector<Vertex> s = m[2].vertices;
    ASSERT_EQ(s.size(), 8u);
    EXPECT_NEAR(s[1].x, 3.5355339, Tolerance);
    EXPECT_NEAR(s[1].y, 0.0, Tolerance);
    EXPECT_NEAR(SegmentLength(s, 0), 1.0355339, Tolerance);
    EXPECT_NEAR(SegmentLength(s, 2), 6.0355339, Tolerance);
    EXPECT_NEAR(SegmentLength(s, 0) * SegmentLength(s, 2), 6.25, Tolerance);
    // The mirrored lobe's tip: the same lengths the other way round.
    EXPECT_NEAR(SegmentLength(s, 4), 6.0355339, Tolerance);
    EXPECT_NEAR(SegmentLength(s, 6), 1.0355339, Tolerance);
    for (float a : {2.5f, 1.0f}) {
        for (double progress : Samples()) {
            DrawTraced(progress, [a] { DrawLemniscate(a, 0.0f, 100.0f, 2000); });
            m = Mechanism();
            ASSERT_EQ(m.size(), 3u);
            s = m[2].vertices;
            for (int k = 0; k < 2; k++)
                EXPECT_NEAR(SegmentLength(s, 4 * k) * SegmentLength(s, 4 * k + 2), double(a) * a, Tolerance)
                    << a << " lobe " << k << " at " << progress;
        }
    }
}

// The point (x, y) lies on the segment's line through the origin.
void ExpectLineThroughOriginAndPoint(const Vertex& from, const Vertex& to, float x, float y, double slope) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    EXPECT_NEAR(from.x * dy - from.y * dx, 0.0, Tolerance);  // the origin
    EXPECT_NEAR((x - from.x) * dy - (y - from.y) * dx, 0.0, Tolerance);
    EXPECT_NEAR(dy - slope * dx, 0.0, Tolerance);
}

TEST(TraceMechanism, FoliumLineThroughTheOriginHasSlopeT) {
    for (double progress : Samples()) {
        DrawTraced(progress, [] { DrawFolium(1.0f, -100); });
        const std::vector<ColouredPrimitive> m = Mechanism();
        ASSERT_EQ(m.size(), 1u);
        const std::vector<Vertex>& s = m[0].vertices;
        ASSERT_EQ(s.size(), 4u);
        const double t = TracedStrips[0].parameter, u = TracedStrips[1].parameter;
        ExpectLineThroughOriginAndPoint(s[0], s[1], TracedStrips[0].x, TracedStrips[0].y, t);
        // The mirrored strip's line: slope 1 / t, as x = t y.
        const Vertex flippedFrom = {s[2].y, s[2].x, 0}, flippedTo = {s[3].y, s[3].x, 0};
        ExpectLineThroughOriginAndPoint(flippedFrom, flippedTo, TracedStrips[1].y, TracedStrips[1].x, u);
    }
    // t = 1 at the end: the apex (1.5, 1.5) on the diagonal.
    DrawTraced(1.0, [] { DrawFolium(1.0f, 100); });
    EXPECT_NEAR(TracedStrips[0].parameter, 1.0, 1e-7);
    EXPECT_NEAR(TracedStrips[0].x, 1.5, Tolerance);
    EXPECT_NEAR(TracedStrips[0].y, 1.5, Tolerance);
}

TEST(TraceMechanism, SpiralRayReachesThePointAtRadiusAT) {
    for (double progress : Samples()) {
        DrawTraced(progress, [] { DrawSpiral(0.03f, 0.0f, 94.2477798461914f, 1000); });
        const std::vector<ColouredPrimitive> m = Mechanism();
        ASSERT_EQ(m.size(), 1u);
        const std::vector<Vertex>& s = m[0].vertices;
        ASSERT_EQ(s.size(), 2u);
        EXPECT_TRUE(SameVertex(s[0], 0.0f, 0.0f));
        EXPECT_TRUE(SameVertex(s[1], TracedStrips[0].x, TracedStrips[0].y));
        const double t = TracedStrips[0].parameter;
        EXPECT_DOUBLE_EQ(t, 0.0 + progress * 94.2477798461914f);
        EXPECT_NEAR(SegmentLength(s, 0), 0.03f * t, Tolerance);
    }
}

TEST(TraceMechanism, CircleRadiusAndTheArcOfTheAngleSwept) {
    // A third of the way: 120 degrees.
    DrawTraced(1.0 / 3, [] { DrawCircle(2.0f, 60); });
    std::vector<ColouredPrimitive> m = Mechanism();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(SameVertex(m[0].vertices[0], 0.0f, 0.0f));
    EXPECT_NEAR(m[0].vertices[1].x, -1.0, Tolerance);
    EXPECT_NEAR(m[0].vertices[1].y, std::sqrt(3.0), Tolerance);
    const std::vector<Vertex>& arc = m[1].vertices;
    ASSERT_EQ(m[1].mode, GL_LINE_STRIP);
    EXPECT_TRUE(SameVertex(arc.front(), 0.5f, 0.0f));
    EXPECT_NEAR(arc.back().x, -0.25, Tolerance);
    EXPECT_NEAR(arc.back().y, std::sqrt(3.0) / 4, Tolerance);
    for (double progress : Samples()) {
        DrawTraced(progress, [] { DrawCircle(1.0f, -50); });
        m = Mechanism();
        ASSERT_EQ(m.size(), 2u);
        // The arc ends on the radius, at a quarter of it.
        EXPECT_NEAR(m[1].vertices.back().x * 4, TracedStrips[0].x, Tolerance);
        EXPECT_NEAR(m[1].vertices.back().y * 4, TracedStrips[0].y, Tolerance);
        EXPECT_NEAR(SegmentLength(m[0].vertices, 0), 1.0, Tolerance);
    }
}

const float SetB[4][3] = {{-2.3f, -2, 0}, {-2.3f, 4.3f, 0}, {2.3f, 4.3f, 0}, {2.3f, -2, 0}};
const float SetA[8][3] = {{0, 0, 0},       {0, 1, 0},  {0.5f, 2, 0}, {1, 2, 0},
                          {1.5f, 1.5f, 0}, {2, 0, 0}, {2, -1, 0},   {2, -2, 0}};

TEST(TraceMechanism, DeCasteljauLevelsComeDownToTheCurvesPoint) {
    // The arch at t = 0.5: the legs' midpoints (-2.3, 1.15), (0, 4.3), (2.3, 1.15),
    // then (-1.15, 2.725), (1.15, 2.725), and between them the curve's vertex 25, (0, 2.725).
    DrawTraced(0.5, [] { DrawBezier(4, &SetB[0][0], 50); });
    const std::vector<Vertex> curve = CurveStrips(RecordedColouredPrimitives())[0];
    ASSERT_EQ(curve.size(), 26u);
    std::vector<ColouredPrimitive> m = Mechanism();
    ASSERT_EQ(m.size(), 2u);
    const struct {
        size_t primitive, vertex;
        double x, y;
    } expected[] = {
        {0, 0, -2.3, 1.15}, {0, 1, 0.0, 4.3}, {0, 2, 2.3, 1.15},
        {1, 0, -1.15, 2.725}, {1, 1, 0.0, 2.725}, {1, 2, 1.15, 2.725},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(m[e.primitive].vertices[e.vertex].x, e.x, Tolerance);
        EXPECT_NEAR(m[e.primitive].vertices[e.vertex].y, e.y, Tolerance);
    }
    EXPECT_NEAR(m[1].vertices[1].x, curve[25].x, Tolerance);
    EXPECT_NEAR(m[1].vertices[1].y, curve[25].y, Tolerance);
    // Along the way, for eight points: levels of 7 ... 2 points, the last through the curve's point.
    for (double progress : Samples()) {
        DrawTraced(progress, [] { DrawBezier(8, &SetA[0][0], -50); });
        m = Mechanism();
        ASSERT_EQ(m.size(), 6u);
        for (size_t level = 0; level < 5; level++) EXPECT_EQ(m[level].vertices.size(), 7 - level);
        ASSERT_EQ(m[5].vertices.size(), 3u);
        EXPECT_NEAR(m[5].vertices[1].x, TracedStrips[0].x, Tolerance) << progress;
        EXPECT_NEAR(m[5].vertices[1].y, TracedStrips[0].y, Tolerance) << progress;
    }
    // Two points have no level between: the point alone.
    DrawTraced(0.5, [] { DrawBezier(2, &SetA[0][0], 10); });
    EXPECT_EQ(Mechanism().size(), 0u);
}

}  // namespace
