// Cycloid, epicycloid and involute: strips checked bit for bit at the points
// whose values are known, and their construction circles.
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "test_curves_log.h"

#include <functional>

namespace {

std::string Recorded(const std::function<void()>& calls) {
    GlLogClear();
    calls();
    return GlLogText();
}

TEST(CurveCycloid, CommonCycloidReachesItsApexAndNextCusp) {
    GlLogClear();
    DrawCycloid(1.0f, 1.0f, 40);
    EXPECT_EQ(LogOutline(), "strip v41 end");
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 0.0f, 0.0f));
    EXPECT_TRUE(SameVertex(v[20], 3.141592502593994f, 2.0f));
    EXPECT_TRUE(SameVertex(v[40], 6.2831854820251465f, 1.2212453270876722e-15f));
}

TEST(CurveCycloid, ZeroDistanceTracesTheCentreAtHeightR) {
    GlLogClear();
    DrawCycloid(0.5f, 0.0f, 10);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    ASSERT_EQ(v.size(), 11u);
    for (const Vertex& p : v) EXPECT_EQ(FloatBits(p.y), FloatBits(0.5f));
    EXPECT_TRUE(SameVertex(v[0], 0.0f, 0.5f));
    EXPECT_TRUE(SameVertex(v[10], float(6.283185258507729 * 0.5f), 0.5f));
}

TEST(CurveCycloid, ConstructionIsTheUnitCircleAndBaseLineWhateverTheRadius) {
    GlLogClear();
    DrawCycloid(2.0f, 1.0f, -40);
    EXPECT_EQ(LogOutline(),
              "strip v41 end blue push glTranslatef(0,1,0) strip v51 end blue lines v4 end white pop "
              "blue lines v2 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[20], 6.283185005187988f, 4.0f));  // twice as large
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 1.0f, 0.0f));                 // unit circle
    EXPECT_TRUE(SameVertex(p[2].vertices[1], 1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[3].vertices[0], 0.0f, 0.0f));  // base line
    EXPECT_TRUE(SameVertex(p[3].vertices[1], 6.2831854820251465f, 0.0f));
}

TEST(CurveEpicycloid, NephroidAndAstroidStartAndCloseWhereTheyShould) {
    GlLogClear();
    DrawEpicycloid(1.0f, 2.0f, 1.0f, 60);
    std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    ASSERT_EQ(v.size(), 61u);
    EXPECT_TRUE(SameVertex(v[0], 2.0f, 0.0f));
    EXPECT_TRUE(SameVertex(v[60], 2.0f, -1.9371509552001953e-07f));

    GlLogClear();
    DrawEpicycloid(-0.25f, 1.0f, 1.0f, 40);
    v = RecordedPrimitives()[0].vertices;
    ASSERT_EQ(v.size(), 41u);
    EXPECT_TRUE(SameVertex(v[0], 1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(v[10], 1.210719347000122e-08f, 1.0f));  // the cusp on the y axis
    EXPECT_TRUE(SameVertex(v[40], 1.0f, -4.842877388000488e-08f));
}

TEST(CurveEpicycloid, SceneEpicycloidRoundsTheRollingAngle) {
    GlLogClear();
    DrawEpicycloid(0.2f, 1.4f, 1.8f, 150);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 1.2400000095367432f, 0.0f));
    EXPECT_TRUE(SameVertex(v[1], 1.258621096611023f, -0.05139094591140747f));
    EXPECT_TRUE(SameVertex(v[150], 1.2400000095367432f, -5.81430185775389e-07f));
}

TEST(CurveEpicycloid, ConstructionShowsTheRollingCircleInsideForNegativeRadius) {
    GlLogClear();
    DrawEpicycloid(-0.25f, 1.0f, 1.0f, -40);
    EXPECT_EQ(LogOutline(),
              "strip v41 end blue strip v51 end push glTranslatef(0.75,0,0) strip v51 end pop white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 1.0f, 0.0f));      // fixed circle, radius R
    EXPECT_TRUE(SameVertex(p[2].vertices[0], -0.25f, -0.0f));   // rolling circle, radius r
}

TEST(CurveEpicycloid, ZeroRollingRadiusTracesTheFixedCircle) {
    GlLogClear();
    DrawCircle(1.5f, 30);
    const std::vector<Primitive> circle = RecordedPrimitives();
    GlLogClear();
    DrawEpicycloid(0.0f, 1.5f, 2.0f, -30);
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(AllFinite(p));
    ASSERT_EQ(p.size(), 3u);
    ASSERT_EQ(p[0].vertices.size(), 31u);
    for (size_t i = 0; i < 31; i++)
        EXPECT_TRUE(SameVertex(p[0].vertices[i], circle[0].vertices[i].x, circle[0].vertices[i].y))
            << "vertex " << i;
}

TEST(CurveInvolute, PassesThroughTheBaseCircleAndIsSymmetric) {
    GlLogClear();
    DrawInvolute(1.0f, 0.0f, 3.1415927410125732f, 1);
    std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(v[1], -1.000000238418579f, -3.1415927410125732f));  // (-a, -pi a)

    GlLogClear();
    DrawInvolute(0.5f, -6.0f, 6.0f, -100);
    EXPECT_EQ(LogOutline(), "strip v101 end blue strip v51 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    v = p[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], -0.3581613600254059f, -2.7408030033111572f));
    EXPECT_TRUE(SameVertex(v[50], 0.5f, 0.0f));
    EXPECT_TRUE(SameVertex(v[100], -0.3581613600254059f, 2.7408030033111572f));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 0.5f, 0.0f));  // base circle of radius a
}

TEST(CurveInvolute, SpanIsRoundedToAFloat) {
    GlLogClear();
    DrawInvolute(1.0f, 0.1f, 3.7f, 10);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[5], 1.4746805429458618f, 0.33204972743988037f));
    EXPECT_TRUE(SameVertex(v[10], -2.8084940910339355f, -3.6678061485290527f));
}

// Explore mode's variants at one arch (r = 1 where the construction is drawn)
// and one turn draw the specified calls bit for bit: every argument list of
// the scenes and the gallery, and the strips whose points are known.
TEST(CurveVariants, OneArchAndOneTurnAreTheSpecifiedCurves) {
    const struct {
        float r, d;
        int32_t n;
    } cycloids[] = {{1.0f, 1.0f, 40}, {1.0f, 1.6f, 40}, {1.0f, 0.4f, -40},
                    {0.25f, 1.0f, 40}, {0.25f, 1.6f, 40}, {0.25f, 0.4f, 40}};
    for (const auto& c : cycloids)
        EXPECT_EQ(Recorded([&] { DrawCycloidArches(c.r, c.d, 1, c.n); }), Recorded([&] { DrawCycloid(c.r, c.d, c.n); }))
            << c.r << " " << c.d;
    const struct {
        float r, R, d;
        int32_t n;
    } rolling[] = {{-0.1f, 0.6f, 3.0f, -100},     {-0.2f, 1.2f, 0.5f, 100},     {0.2f, 1.4f, 1.8f, 150},
                   {0.22f, 2.2f, 0.5f, -100},     {-0.0333333f, 0.2f, 3.0f, 80}, {-0.0666666f, 0.4f, 0.5f, 80},
                   {0.08333333f, 0.5f, 1.8f, 80}, {0.11666666f, 0.7f, 0.5f, 80}};
    for (const auto& c : rolling)
        EXPECT_EQ(Recorded([&] { DrawEpicycloidTurns(c.r, c.R, c.d, 1, c.n); }),
                  Recorded([&] { DrawEpicycloid(c.r, c.R, c.d, c.n); }))
            << c.r << " " << c.R;

    GlLogClear();
    DrawCycloidArches(1.0f, 1.0f, 1, -40);
    EXPECT_EQ(LogOutline(),
              "strip v41 end blue push glTranslatef(0,1,0) strip v51 end blue lines v4 end white pop "
              "blue lines v2 end white");
    std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[20], 3.141592502593994f, 2.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices[40], 6.2831854820251465f, 1.2212453270876722e-15f));
    EXPECT_TRUE(SameVertex(p[3].vertices[1], 6.2831854820251465f, 0.0f));
    GlLogClear();
    DrawEpicycloidTurns(0.2f, 1.4f, 1.8f, 1, 150);
    p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[1], 1.258621096611023f, -0.05139094591140747f));
    EXPECT_TRUE(SameVertex(p[0].vertices[150], 1.2400000095367432f, -5.81430185775389e-07f));
}

// Away from r = 1 the rolling circle and base line follow the curve: the
// circle of radius r stands on the origin, the line runs under every arch.
TEST(CurveVariants, TheArchesConstructionFollowsRAndTheArches) {
    GlLogClear();
    DrawCycloidArches(2.0f, 1.0f, 3, -60);
    EXPECT_EQ(LogOutline(),
              "strip v61 end blue push glTranslatef(0,2,0) strip v51 end blue lines v4 end white pop "
              "blue lines v2 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    // Vertex 10 of 60 over three turns is the first arch's apex (pi r, 2 r).
    EXPECT_NEAR(p[0].vertices[10].x, M_PI * 2, 1e-5);
    EXPECT_NEAR(p[0].vertices[10].y, 4.0, 1e-6);
    EXPECT_NEAR(p[0].vertices[60].x, 6 * M_PI * 2, 1e-5);
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 2.0f, 0.0f));  // radius r
    EXPECT_NEAR(p[3].vertices[1].x, 6 * M_PI * 2, 1e-5);    // three arches of 2 pi r
}

// y = a (sin t - t cos t): at t = pi the involute is at (-a, pi a), the curve
// with the plus at (-a, -pi a); both share x and the base circle.
TEST(CurveVariants, TheInvoluteOfTheCircleHasTheMinus) {
    GlLogClear();
    DrawCircleInvolute(1.0f, 0.0f, 3.1415927410125732f, -1);
    EXPECT_EQ(LogOutline(), "strip v2 end blue strip v51 end white");
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 1.0f, 0.0f));
    EXPECT_NEAR(v[1].x, -1.0, 1e-6);
    EXPECT_NEAR(v[1].y, M_PI, 1e-6);
}

}  // namespace
