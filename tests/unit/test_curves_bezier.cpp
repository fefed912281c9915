// The Bezier generator: end points, roundings of the Bernstein sums, the
// control polygon, refused point counts and exact coefficients for any degree
// whose coefficients a float can hold.
#include "curves/bezier.h"
#include "test_curves_log.h"

#include <climits>
#include <cstring>

namespace {

const float SetA[8][3] = {{0, 0, 0},       {0, 1, 0},  {0.5f, 2, 0}, {1, 2, 0},
                          {1.5f, 1.5f, 0}, {2, 0, 0}, {2, -1, 0},   {2, -2, 0}};

TEST(BezierCurve, FewerThanTwoPointsDrawNothing) {
    for (int32_t count : {1, 0, -1, INT_MIN}) {
        GlLogClear();
        DrawBezier(count, &SetA[0][0], -50);
        EXPECT_TRUE(GlLog.empty()) << "pointCount " << count;
    }
}

TEST(BezierCurve, EightPointCurveRunsExactlyFromFirstToLastPoint) {
    GlLogClear();
    DrawBezier(8, &SetA[0][0], 50);
    EXPECT_EQ(LogOutline(), "strip v51 end");
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 0.0f, 0.0f));
    // Here t and the weights must each be rounded to floats to land on these.
    EXPECT_TRUE(SameVertex(v[12], 0.4126717448234558f, 1.3353228569030762f));
    EXPECT_TRUE(SameVertex(v[17], 0.7131820917129517f, 1.5203100442886353f));
    EXPECT_TRUE(SameVertex(v[50], 2.0f, -2.0f));
}

TEST(BezierCurve, NegativeCountAddsTheControlPolygonInBlueAndLeavesWhite) {
    GlLogClear();
    DrawBezier(8, &SetA[0][0], 50);
    const std::string curve = GlLogText();
    const size_t curveCalls = GlLog.size();
    GlLogClear();
    DrawBezier(8, &SetA[0][0], -50);
    EXPECT_EQ(GlLogText(0, curveCalls), curve);
    EXPECT_EQ(LogOutline(), "strip v51 end strip blue v8 white end");
    const std::vector<Primitive> p = RecordedPrimitives();
    for (int k = 0; k < 8; k++)
        EXPECT_TRUE(SameVertex(p[1].vertices[k], SetA[k][0], SetA[k][1], SetA[k][2])) << k;
}

TEST(BezierCurve, TwoPointsGiveEvenlySpacedPointsOnTheSegment) {
    const float segment[2][3] = {{0, 0, 0}, {3, 6, -3}};
    GlLogClear();
    DrawBezier(2, &segment[0][0], 0);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(SameVertex(v[0], 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(SameVertex(v[1], 1.0f, 2.0f, -1.0f));
    EXPECT_TRUE(SameVertex(v[2], 2.0f, 4.0f, -2.0f));
    EXPECT_TRUE(SameVertex(v[3], 3.0f, 6.0f, -3.0f));
}

TEST(BezierCurve, ZIsSummedLikeXAndY) {
    const float points[3][3] = {{-2.3f, -2.0f, 0.7f}, {-2.3f, 4.3f, -1.1f}, {2.3f, 4.3f, 2.9f}};
    GlLogClear();
    DrawBezier(3, &points[0][0], 9);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], -2.3f, -2.0f, 0.7f));
    EXPECT_TRUE(SameVertex(v[4], -1.3913580179214478f, 2.355555772781372f, 0.24567902088165283f));
    EXPECT_TRUE(SameVertex(v[7], 0.4827161133289337f, 3.98888897895813f, 1.408642053604126f));
    EXPECT_TRUE(SameVertex(v[9], 2.3f, 4.3f, 2.9f));

    // With z equal to y the two sums match term for term.
    const float lifted[4][3] = {{0, 0.1f, 0.1f}, {1, 2.7f, 2.7f}, {2, -0.3f, -0.3f}, {3, 1.9f, 1.9f}};
    GlLogClear();
    DrawBezier(4, &lifted[0][0], 37);
    const std::vector<Vertex> curve = RecordedPrimitives()[0].vertices;
    ASSERT_EQ(curve.size(), 38u);
    for (const Vertex& vertex : curve)
        EXPECT_EQ(FloatBits(vertex.z), FloatBits(vertex.y));
}

TEST(BezierCurve, PointArrayIsOnlyRead) {
    float points[8][3];
    std::memcpy(points, SetA, sizeof points);
    DrawBezier(8, &points[0][0], -50);
    EXPECT_EQ(std::memcmp(points, SetA, sizeof points), 0);
}

// With one point at (1, 0, 0) and the rest at the origin, the vertex at t = 1/2
// is that point's Bernstein weight, C(n, k) / 2^n rounded once to a float.
TEST(BezierCurve, CoefficientsAreExactUpTo132Points) {
    const struct {
        int32_t count;
        float weight;  // C(n, k) / 2^n for n = count - 1, k = n / 2
    } cases[] = {
        {13, 0.2255859375f},         // 12! still fits 32 bits
        {14, 0.20947265625f},        // 13! does not
        {20, 0.17619705200195312f},
        {34, 0.1358337551355362f},
        {68, 0.09640265256166458f},  // the last degree whose coefficients fit 64 bits
        {70, 0.09502547234296799f},
        {100, 0.07958924025297165f},
        {132, 0.06931553781032562f},  // C(131, 65), the largest a float holds
    };
    float points[132][3] = {};
    for (const auto& c : cases) {
        const int32_t k = (c.count - 1) / 2;
        std::memset(points, 0, sizeof points);
        points[k][0] = 1.0f;
        GlLogClear();
        DrawBezier(c.count, &points[0][0], 2);
        const std::vector<Primitive> p = RecordedPrimitives();
        ASSERT_EQ(p.size(), 1u) << c.count << " points";
        ASSERT_EQ(p[0].vertices.size(), 3u);
        EXPECT_TRUE(SameVertex(p[0].vertices[1], c.weight, 0.0f)) << c.count << " points";
    }
}

TEST(BezierCurve, MorePointsThanAFloatCoefficientHoldsDrawNothing) {
    float points[133][3] = {};
    GlLogClear();
    DrawBezier(133, &points[0][0], -10);
    EXPECT_TRUE(GlLog.empty());
}

}  // namespace
