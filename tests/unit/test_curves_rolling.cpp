// Cycloid, epicycloid and involute: strips checked bit for bit at the points
// whose values are known, and their construction circles.
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "test_curves_log.h"

namespace {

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

}  // namespace
