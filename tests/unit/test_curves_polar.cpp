// Lemniscate, folium and spiral: the lemniscate's growing index step and
// closing origin, the folium's mirrored strips, the spiral's end, bit for bit.
#include "curves/polar_curves.h"
#include "test_curves_log.h"

namespace {

// Two strips of equal length run over t = 0 to 100. The positive count leaves out the blue
// construction lines, which the later tests ask for with a negative count.
TEST(CurveLemniscate, SceneLemniscateComputes606VerticesPerStripAndClosesAtTheNode) {
    GlLogClear();
    DrawLemniscate(2.5f, 0.0f, 100.0f, 2000);
    EXPECT_EQ(LogOutline(), "strip v607 end strip v607 end");
    const std::vector<Primitive> p = RecordedPrimitives();
    // The first vertex is the node, with the signs of zero its products give.
    EXPECT_TRUE(SameVertex(p[0].vertices[0], 0.0f, -0.0f));
    // Vertex 605 is index 2000, where t reaches 100. The curve is still about 0.07 from the node
    // there, so the origin added after it is what closes the loop. That origin is a plain +0 in
    // both coordinates, unlike vertex 0, and SameVertex tells the two apart.
    EXPECT_TRUE(SameVertex(p[0].vertices[605], 0.05000999942421913f, 0.04998999834060669f));
    EXPECT_TRUE(SameVertex(p[0].vertices[606], 0.0f, 0.0f));
    // The second strip is the mirror image in the y axis.
    EXPECT_TRUE(SameVertex(p[1].vertices[0], -0.0f, -0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[605], -0.05000999942421913f, 0.04998999834060669f));
    EXPECT_TRUE(SameVertex(p[1].vertices[606], 0.0f, 0.0f));
}

// The step equals the number of decimal digits of the current index. For n = 2000 that gives 10
// indices below 10, 45 in steps of 2 up to 98, 300 in steps of 3 up to 997 and 251 in steps of 4
// from 1000 to 2000, together 606. A count of 0 is drawn as if it were 3.
TEST(CurveLemniscate, IndexStepGrowsWithTheDigitsOfTheIndex) {
    const struct {
        int32_t n;
        size_t computed;  // vertices before the closing origin
    } cases[] = {
        {0, 4},      // 0, 1, 2, 3
        {9, 10},     // 0 ... 9
        {10, 11},    // ... 10
        {11, 11},    // 12 would pass 11
        {15, 13},    // ... 10, 12, 14
        {100, 56},   // 0-9, the 45 even indices 10-98, 100
        {1000, 356}, // ... every third index 100-997, 1000
        {2000, 606},
    };
    for (const auto& c : cases) {
        GlLogClear();
        DrawLemniscate(1.0f, 0.0f, 3.0f, c.n);
        const std::vector<Primitive> p = RecordedPrimitives();
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].vertices.size(), c.computed + 1) << "n = " << c.n;
        EXPECT_EQ(p[1].vertices.size(), c.computed + 1) << "n = " << c.n;
    }
}

// Position in the strip and index part company after 10: vertices 10, 11 and 12 hold indices 10,
// 12 and 14. The next index, 16, would pass 15, so t stops at 3 * 14 / 15 = 2.8 and the origin
// follows as vertex 13.
TEST(CurveLemniscate, LastComputedPointCanFallShortOfTheEndOfTheInterval) {
    GlLogClear();
    DrawLemniscate(1.0f, 0.0f, 3.0f, 15);
    const std::vector<Primitive> p = RecordedPrimitives();
    // Index 14 of 15, t = 2.8, not t1 = 3.
    EXPECT_TRUE(SameVertex(p[0].vertices[12], 0.8417245149612427f, 0.49956008791923523f));
    EXPECT_TRUE(SameVertex(p[1].vertices[12], -0.8417245149612427f, 0.49956008791923523f));
    EXPECT_TRUE(SameVertex(p[0].vertices[13], 0.0f, 0.0f));
}

TEST(CurveLemniscate, ConstructionIsTheTangentsAtTheNode) {
    GlLogClear();
    DrawLemniscate(2.5f, 0.0f, 100.0f, -20);
    EXPECT_EQ(LogOutline(), "strip v17 end strip v17 end blue lines v4 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    // The tangents are y = x and y = -x, each drawn from x = -a to a, here 2.5.
    EXPECT_TRUE(SameVertex(p[2].vertices[0], -2.5f, -2.5f));
    EXPECT_TRUE(SameVertex(p[2].vertices[1], 2.5f, 2.5f));
    EXPECT_TRUE(SameVertex(p[2].vertices[2], -2.5f, 2.5f));
    EXPECT_TRUE(SameVertex(p[2].vertices[3], 2.5f, -2.5f));

    GlLogClear();
    // The magnitude of INT32_MIN does not fit in an int32_t. No curve point is computed for it, so
    // each strip holds just the closing origin, yet the tangents still follow as the third
    // primitive.
    DrawLemniscate(2.5f, 0.0f, 100.0f, INT32_MIN);
    const std::vector<Primitive> empty = RecordedPrimitives();
    ASSERT_EQ(empty.size(), 3u);
    for (int s = 0; s < 2; s++) {
        ASSERT_EQ(empty[s].vertices.size(), 1u);
        EXPECT_TRUE(SameVertex(empty[s].vertices[0], 0.0f, 0.0f));
    }
}

TEST(CurveFolium, StripsRunFromTheArmsToTheApexMirroredInTheDiagonal) {
    GlLogClear();
    DrawFolium(1.0f, -100);
    EXPECT_EQ(LogOutline(), "strip v101 end strip v101 end blue lines v2 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    const std::vector<Vertex>& first = p[0].vertices;
    const std::vector<Vertex>& second = p[1].vertices;
    // At t = -0.7 the divisor 1 + t^3 is 0.657, so x = 3t / 0.657 = -3.196 and y = 3t^2 / 0.657 =
    // 2.237. At t = 1 both coordinates come to 1.5, but x rounds to the float just below it.
    EXPECT_TRUE(SameVertex(first.front(), -3.1963469982147217f, 2.2374427318573f));
    EXPECT_TRUE(SameVertex(first.back(), 1.4999998807907104f, 1.5f));
    EXPECT_TRUE(SameVertex(second.front(), 2.2374427318573f, -3.1963469982147217f));
    EXPECT_TRUE(SameVertex(second.back(), 1.5f, 1.4999998807907104f));
    // The mirror shares one coordinate exactly; the other differs where the
    // first strip's rounded t^2 changes the result.
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); i++) {
        EXPECT_EQ(FloatBits(second[i].y), FloatBits(first[i].x)) << "vertex " << i;
        if (FloatBits(second[i].x) != FloatBits(first[i].y)) differing++;
    }
    // Both end vertices mirror exactly, so the differences counted here lie inside the strips. A
    // second strip made by swapping the stored coordinates of the first would leave the count at
    // 0.
    EXPECT_GT(differing, 0u);
    EXPECT_TRUE(SameVertex(p[2].vertices[0], -3.0f, 2.0f));
    EXPECT_TRUE(SameVertex(p[2].vertices[1], 2.0f, -3.0f));
}

// The asymptote is x + y = -a, drawn from x = -3 to x = 2 whatever a is. With a = 0.3 the heights
// are 3 - 0.3 = 2.7 and -2 - 0.3 = -2.3.
TEST(CurveFolium, AsymptoteShiftsWithTheScaleOverAFixedRange) {
    GlLogClear();
    DrawFolium(0.3f, -4);
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[2].vertices[0], -3.0f, 2.700000047683716f));
    EXPECT_TRUE(SameVertex(p[2].vertices[1], 2.0f, -2.299999952316284f));
}

TEST(CurveSpiral, SceneSpiralEndsAfterFifteenTurns) {
    GlLogClear();
    // The end angle is 30 pi as a float. The radius is a * t, so it ends at 0.03 * 94.248 = 2.827,
    // just inside the axes, which reach 3.
    DrawSpiral(0.03f, 0.0f, 94.2477798461914f, -1000);
    EXPECT_EQ(LogOutline(), "strip v1001 end blue lines v4 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], 0.0f, 0.0f));
    // Halfway, t is 15 pi, an odd multiple of pi, so the point lies on the negative x axis at half
    // the final radius. The tiny y is what rounding leaves of a sine that would be 0.
    EXPECT_TRUE(SameVertex(p[0].vertices[500], -1.4137166738510132f, -1.6858402318575827e-07f));
    EXPECT_TRUE(SameVertex(p[0].vertices[1000], 2.8274333477020264f, 6.743360927430331e-07f));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 0.0f, 3.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[1], 0.0f, -3.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[2], -3.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[3], 3.0f, 0.0f));
}

// The ends are taken in the order given, not sorted as the parabola's and hyperbola's are: vertex
// 0 has the same bits as the last vertex of the outward spiral.
TEST(CurveSpiral, ReversedIntervalWindsInwards) {
    GlLogClear();
    DrawSpiral(0.03f, 94.2477798461914f, 0.0f, 1000);
    const std::vector<Vertex> v = RecordedPrimitives()[0].vertices;
    EXPECT_TRUE(SameVertex(v[0], 2.8274333477020264f, 6.743360927430331e-07f));
    EXPECT_TRUE(SameVertex(v[1000], 0.0f, 0.0f));
}

// The folium over -0.7 to 1 is the specified one, bit for bit, with and
// without its asymptote, at the scene's and the gallery's a.
TEST(CurveVariants, TheFoliumFromMinus07To1IsTheSpecifiedOne) {
    const struct {
        float a;
        int32_t n;
    } cases[] = {{1.0f, -100}, {0.3f, 100}, {1.0f, 7}};
    for (const auto& c : cases) {
        GlLogClear();
        DrawFolium(c.a, c.n);
        const std::string specified = GlLogText();
        GlLogClear();
        DrawFoliumRange(c.a, -0.7f, 1.0f, c.n);
        EXPECT_EQ(GlLogText(), specified) << c.a << " " << c.n;
    }
    // The log still holds the last case, a = 1 with n = 7, as drawn by DrawFoliumRange. Vertex 7
    // is therefore the apex at t = 1, and these known values catch an error that both functions
    // share.
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], -3.1963469982147217f, 2.2374427318573f));
    EXPECT_TRUE(SameVertex(p[0].vertices[7], 1.4999998807907104f, 1.5f));
    EXPECT_TRUE(SameVertex(p[1].vertices[7], 1.5f, 1.4999998807907104f));
}

}  // namespace
