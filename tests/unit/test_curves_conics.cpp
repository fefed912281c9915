// Circle, ellipse, parabola and hyperbola: their strips vertex by vertex and
// their construction lines, compared bit for bit.
#include "curves/circle_ellipse.h"
#include "curves/parabola_hyperbola.h"
#include "test_curves_log.h"

#include <cmath>

namespace {

// Angles of the full turn as the generators form them, ending short of 2 pi.
const double Third = 2.094395086169243, TwoThirds = 4.188790172338486;
const double HalfTurn = 3.1415926292538643, FullTurn = 6.283185258507729;

TEST(CurveCircle, SmallCountsTraceTheFullTurnAngles) {
    const float r = 2.5f;
    const struct {
        int32_t n;
        std::vector<double> angles;
    } cases[] = {
        {0, {0.0, Third, TwoThirds, FullTurn}},  // a triangle
        {1, {0.0, FullTurn}},                    // a strip of zero length
        {2, {0.0, HalfTurn, FullTurn}},          // one diameter out and back
    };
    for (const auto& c : cases) {
        GlLogClear();
        DrawCircle(r, c.n);
        const std::vector<Primitive> strips = RecordedPrimitives();
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_EQ(strips[0].mode, GL_LINE_STRIP);
        ASSERT_EQ(strips[0].vertices.size(), c.angles.size()) << "n = " << c.n;
        for (size_t i = 0; i < c.angles.size(); i++)
            EXPECT_TRUE(SameVertex(strips[0].vertices[i], float(std::cos(c.angles[i]) * r),
                                   float(std::sin(c.angles[i]) * r)))
                << "n = " << c.n << ", vertex " << i;
    }
}

TEST(CurveCircle, SceneCircleEndsShortOfItsStartAndShowsBothDiameters) {
    GlLogClear();
    DrawCircle(1.0f, -50);
    EXPECT_EQ(LogOutline(), "strip v51 end blue lines v4 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices.front(), 1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices.back(), 1.0f, -4.867185765533577e-08f));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], -1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[1], 1.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[2], 0.0f, -1.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[3], 0.0f, 1.0f));
}

TEST(CurveCircle, NegativeRadiusStartsOnTheNegativeAxis) {
    GlLogClear();
    DrawCircle(-2.0f, -8);
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], -2.0f, -0.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices[2], float(std::cos(HalfTurn / 2) * -2.0f),
                           float(std::sin(HalfTurn / 2) * -2.0f)));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], 2.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[1], -2.0f, 0.0f));
}

TEST(CurveEllipse, SceneEllipseScalesEachAxisAndShowsTheAxes) {
    GlLogClear();
    DrawEllipse(3.0f, 1.0f, -50);
    EXPECT_EQ(LogOutline(), "strip v51 end blue lines v4 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], 3.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices[25], -3.0f, float(std::sin(HalfTurn))));
    EXPECT_TRUE(SameVertex(p[0].vertices[50], 3.0f, float(std::sin(FullTurn))));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], -3.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[1], 3.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[2], 0.0f, -1.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[3], 0.0f, 1.0f));
}

TEST(CurveParabola, SceneParabolaRunsUpwardsFromTheSmallerEnd) {
    GlLogClear();
    DrawParabola(2.0f, -2.0f, 1.0f, -50);
    EXPECT_EQ(LogOutline(), "strip v51 end blue lines v4 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], -2.0f, 4.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices[25], 0.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[0].vertices[50], 2.0f, 4.0f));
    // The height multiplies the unrounded x by the stored one: 2.56 comes out
    // as 2.5599999 here, where the stored x squared would give 2.5600002.
    EXPECT_TRUE(SameVertex(p[0].vertices[5], -1.600000023841858f, 2.559999942779541f));
    EXPECT_TRUE(SameVertex(p[0].vertices[45], 1.600000023841858f, 2.559999942779541f));
    EXPECT_TRUE(SameVertex(p[0].vertices[1], -1.9199999570846558f, 3.6863999366760254f));
    EXPECT_TRUE(SameVertex(p[1].vertices[0], -2.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[1], 2.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[2], 0.0f, 0.0f));
    EXPECT_TRUE(SameVertex(p[1].vertices[3], 0.0f, 4.0f));
}

TEST(CurveParabola, EndsInEitherOrderGiveTheSameOutput) {
    GlLogClear();
    DrawParabola(-0.3f, 0.7f, 1.3f, -7);
    const std::string ascending = GlLogText();
    GlLogClear();
    DrawParabola(0.7f, -0.3f, 1.3f, -7);
    EXPECT_EQ(GlLogText(), ascending);
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], -0.30000001192092896f, 0.11700000613927841f));
    EXPECT_TRUE(SameVertex(p[0].vertices[3], 0.12857142090797424f, 0.021489791572093964f));
    EXPECT_TRUE(SameVertex(p[0].vertices[7], 0.699999988079071f, 0.6369999647140503f));
}

TEST(CurveParabola, HeightSegmentCoversTheHeightsTheArcReaches) {
    const struct {
        float x0, x1;
        float low, high;
    } cases[] = {
        {1.0f, 2.0f, 1.0f, 4.0f},    // interval right of 0
        {-3.0f, -1.0f, 9.0f, 1.0f},  // left of 0: from a x0^2 to a x1^2
        {-3.0f, 1.0f, 0.0f, 9.0f},   // holds 0, far end on the left
        {-1.0f, 3.0f, 0.0f, 9.0f},   // holds 0, far end on the right
        {0.0f, 2.0f, 0.0f, 4.0f},    // starts at 0
    };
    for (const auto& c : cases) {
        GlLogClear();
        DrawParabola(c.x0, c.x1, 1.0f, -4);
        const std::vector<Primitive> p = RecordedPrimitives();
        ASSERT_EQ(p.size(), 2u);
        ASSERT_EQ(p[1].vertices.size(), 4u);
        EXPECT_TRUE(SameVertex(p[1].vertices[0], c.x0, 0.0f)) << c.x0 << ".." << c.x1;
        EXPECT_TRUE(SameVertex(p[1].vertices[1], c.x1, 0.0f)) << c.x0 << ".." << c.x1;
        EXPECT_TRUE(SameVertex(p[1].vertices[2], 0.0f, c.low)) << c.x0 << ".." << c.x1;
        EXPECT_TRUE(SameVertex(p[1].vertices[3], 0.0f, c.high)) << c.x0 << ".." << c.x1;
    }
}

// Boundary and mirror angles of scene 5's hyperbola.
const float tA = 0.0f, tB = 1.159279465675354f, tC = 3.1415927410125732f,
            tD = 1.9823131561279297f;
const float uA = 6.2831854820251465f, uB = 5.123905658721924f, uC = 3.141592502593994f,
            uD = 4.300872325897217f;

Vertex HyperbolaPoint(float t) {
    return {float(1.0f / std::cos(double(t))), float(std::tan(double(t)) * 1.0f), 0.0f};
}

TEST(CurveHyperbola, SceneHyperbolaStripsRunBetweenItsBoundaryAngles) {
    GlLogClear();
    DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20);
    EXPECT_EQ(LogOutline(),
              "strip v21 end strip v21 end strip v21 end strip v21 end "
              "blue strip v2 end strip v2 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    const float ends[4][2] = {{tA, tB}, {uB, uA}, {tD, tC}, {uC, uD}};
    for (int s = 0; s < 4; s++) {
        const Vertex first = HyperbolaPoint(ends[s][0]), last = HyperbolaPoint(ends[s][1]);
        EXPECT_TRUE(SameVertex(p[s].vertices.front(), first.x, first.y)) << "strip " << s;
        EXPECT_TRUE(SameVertex(p[s].vertices.back(), last.x, last.y)) << "strip " << s;
    }
    // Right upper half from the vertex out to x = 2.5; left lower half ends at
    // the vertex with a y of about 8.7e-8, pi as a float being a little large.
    EXPECT_TRUE(SameVertex(p[0].vertices.front(), 1.0f, 0.0f));
    EXPECT_GT(p[0].vertices.back().y, 2.29f);
    EXPECT_LT(p[1].vertices.front().y, -2.29f);
    EXPECT_TRUE(SameVertex(p[2].vertices.back(), -1.0f, float(std::tan(double(tC)))));
    EXPECT_GT(p[2].vertices.back().y, 8.7e-8f);
    EXPECT_LT(p[2].vertices.front().y, -2.29f);
    // Asymptotes y = +-x over the interval.
    EXPECT_TRUE(SameVertex(p[4].vertices[0], -2.5f, -2.5f));
    EXPECT_TRUE(SameVertex(p[4].vertices[1], 2.5f, 2.5f));
    EXPECT_TRUE(SameVertex(p[5].vertices[0], -2.5f, 2.5f));
    EXPECT_TRUE(SameVertex(p[5].vertices[1], 2.5f, -2.5f));
}

TEST(CurveHyperbola, IntervalDecidesWhichBranchesAreDrawn) {
    const struct {
        float x0, x1;
        const char* outline;
        float firstX, lastX;  // x where the first strip starts and the last one ends
    } cases[] = {
        {-0.5f, 0.5f, "", 0, 0},                               // inside [-a, a]
        {-1.0f, 1.0f, "", 0, 0},                               // vertices at the ends draw nothing
        {0.5f, 3.0f, "strip v5 end strip v5 end", 1.0f, 1.0f},  // right branch from the vertex
        {1.0f, 3.0f, "strip v5 end strip v5 end", 1.0f, 1.0f},
        {1.5f, 3.0f, "strip v5 end strip v5 end", 1.5f, 1.5f},
        {-3.0f, -1.5f, "strip v5 end strip v5 end", -3.0f, -3.0f},
        {-3.0f, 0.0f, "strip v5 end strip v5 end", -3.0f, -3.0f},
    };
    for (const auto& c : cases) {
        GlLogClear();
        DrawHyperbola(1.0f, 1.0f, c.x0, c.x1, 4);
        EXPECT_EQ(LogOutline(), c.outline) << c.x0 << ".." << c.x1;
        const std::vector<Primitive> p = RecordedPrimitives();
        if (p.empty()) continue;
        // Which arc, not its rounding: the mirror angles are floats, so the
        // steep ends land within a few 1e-6 of the interval's end.
        EXPECT_NEAR(p.front().vertices.front().x, c.firstX, 1e-5) << c.x0 << ".." << c.x1;
        EXPECT_NEAR(p.back().vertices.back().x, c.lastX, 1e-5) << c.x0 << ".." << c.x1;
    }
}

TEST(CurveHyperbola, MirrorAngleIsRoundedOnceFromTheDoubleTurn) {
    GlLogClear();
    DrawHyperbola(1.0f, 1.0f, 1.7f, 3.0f, 4);
    const std::vector<Primitive> p = RecordedPrimitives();
    ASSERT_EQ(p.size(), 2u);
    // The lower half ends at uA = turn - tA; the float turn minus tA would end
    // one float further along.
    EXPECT_TRUE(SameVertex(p[1].vertices[4], 1.700000286102295f, -1.3747731447219849f));
}

TEST(CurveHyperbola, EqualEndsBeyondTheVertexRepeatOnePoint) {
    GlLogClear();
    DrawHyperbola(1.0f, 1.0f, 2.0f, 2.0f, 3);
    const std::vector<Primitive> p = RecordedPrimitives();
    ASSERT_EQ(p.size(), 2u);
    for (const Primitive& strip : p) {
        ASSERT_EQ(strip.vertices.size(), 4u);
        for (const Vertex& v : strip.vertices)
            EXPECT_TRUE(SameVertex(v, strip.vertices[0].x, strip.vertices[0].y));
    }
    EXPECT_FLOAT_EQ(p[0].vertices[0].x, 2.0f);
    EXPECT_GT(p[0].vertices[0].y, 0.0f);
    EXPECT_LT(p[1].vertices[0].y, 0.0f);
}

TEST(CurveHyperbola, ReversedIntervalGivesTheSameOutput) {
    GlLogClear();
    DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20);
    const std::string ascending = GlLogText();
    GlLogClear();
    DrawHyperbola(1.0f, 1.0f, 2.5f, -2.5f, -20);
    EXPECT_EQ(GlLogText(), ascending);
}

TEST(CurveHyperbola, NonPositiveSemiAxisDrawsNoBranchAndStaysFinite) {
    GlLogClear();
    DrawHyperbola(-1.0f, 1.0f, -2.5f, 2.5f, -20);
    EXPECT_EQ(LogOutline(), "blue strip v2 end strip v2 end white");
    const std::vector<Primitive> p = RecordedPrimitives();
    EXPECT_TRUE(SameVertex(p[0].vertices[0], -2.5f, 2.5f));
    EXPECT_TRUE(SameVertex(p[0].vertices[1], 2.5f, -2.5f));

    GlLogClear();
    DrawHyperbola(0.0f, 1.0f, -2.5f, 2.5f, -20);
    EXPECT_EQ(LogOutline(), "blue white");

    GlLogClear();
    DrawHyperbola(-1.0f, 1.0f, -2.5f, 2.5f, 20);
    EXPECT_EQ(LogOutline(), "");
}

}  // namespace
