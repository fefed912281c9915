// Explore mode draws what the panel says: a rolling curve over the turns that
// close it (20 when none within 20 does), the cycloids over their arches with
// their rolling circle and base line, the folium over its parameter range, and
// scene 8's choice of curve; checked in the frame's call stream against
// hand-worked points.
#include "curves/cycloids.h"
#include "frame/explore.h"
#include "scene/draw_scene.h"
#include "scene/scene_parameters.h"
#include "scene_call_lists.h"
#include "system_state.h"
#include "test_curves_log.h"

#include <cmath>

namespace {

class ExploreDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        Explore.on = 1;
    }
    void TearDown() override { ResetSystemState(); }

    // Scene at its start values but for the given ones, drawn as the frame draws it.
    std::vector<Primitive> Draw(int32_t scene, std::initializer_list<std::pair<int32_t, float>> changes) {
        for (const auto& change : changes) ChangeExploreValues(scene)[change.first] = change.second;
        const SceneValues values(ExploreValuesOf(scene), ExploreValuesOf(scene) + SceneTable[scene].parameterCount);
        const std::string expected = ExpectedSceneLog(scene, values);
        GlLogClear();
        DrawScene(scene, FrameDrawing(scene, 0.0f));
        EXPECT_EQ(GlLogText(), expected) << "the call list of the scene at its values";
        return RecordedPrimitives();
    }
};

double Distance(const Vertex& a, const Vertex& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

void ExpectNear(const Vertex& v, double x, double y, double tolerance) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
}

}  // namespace

// The README's picture: r1 = -0.08, d1 = 2 (R1 = 0.6): R / |r| = 7.5 = 15 / 2,
// so two turns close it; the 100 segments are shared by the two turns.
TEST_F(ExploreDrawingTest, TheReadmesHypotrochoidClosesAfterItsTwoTurns) {
    const std::vector<Primitive> p = Draw(7, {{RollingR, -0.08f}, {RollingD, 2.0f}});
    ASSERT_EQ(p[0].vertices.size(), 101u);
    const Vertex& first = p[0].vertices.front();
    EXPECT_NEAR(first.x, 0.6 - 0.08 + 2 * 0.08, 1e-6) << "R - |r| + d |r|";
    EXPECT_LT(Distance(p[0].vertices.back(), first), 1e-5);
    // Halfway, after one turn, it is not back: the centre has come round, the
    // rolling circle has turned 6.5 times, so the tracing point is opposite.
    EXPECT_NEAR(p[0].vertices[50].x, 0.52 - 2 * 0.08, 1e-5);
    // One turn, as the scene draws it with the mode off, leaves it open there.
    GlLogClear();
    DrawEpicycloid(-0.08f, 0.6f, 2.0f, 100);
    EXPECT_GT(Distance(RecordedPrimitives()[0].vertices.back(), first), 0.3);
}

// R / |r| = 0.6 / 0.23 = 60 / 23: no q up to 20 closes it, so 20 turns are
// drawn. With d = 0 the curve is the path of the centre, the circle of radius
// R - |r| = 0.37 run round 20 times: vertex 1 of 100 at a fifth of a turn
// (72 degrees), vertex 5 back at the start after one.
TEST_F(ExploreDrawingTest, ACurveThatDoesNotCloseWithinTwentyTurnsIsDrawnOverTwenty) {
    const std::vector<Primitive> p = Draw(7, {{RollingR, -0.23f}, {RollingD, 0.0f}});
    ASSERT_EQ(p[0].vertices.size(), 101u);
    ExpectNear(p[0].vertices[0], 0.37, 0.0, 1e-6);
    ExpectNear(p[0].vertices[1], 0.37 * std::cos(0.4 * M_PI), 0.37 * std::sin(0.4 * M_PI), 1e-6);
    for (int i : {5, 50, 100}) ExpectNear(p[0].vertices[size_t(i)], 0.37, 0.0, 1e-5);
}

// r = 0.5 and two arches of d = 1 (all three cycloids), 4 segments: the cusps
// at x = 0, pi and 2 pi, the apexes (pi / 2, 1) and (3 pi / 2, 1); the scene
// moved left by pi, half its width; the third with the rolling circle of
// radius 0.5 standing on the origin and the base line under both arches.
TEST_F(ExploreDrawingTest, TheCycloidsSpanTheirArchesCentredWithTheirRollingCircle) {
    const std::vector<Primitive> p =
        Draw(6, {{CycloidR, 0.5f}, {CycloidD1, 1.0f}, {CycloidD2, 1.0f}, {CycloidD3, 1.0f},
                 {CycloidSegments, 4.0f}, {CycloidArches, 2.0f}});
    const std::vector<GlCall> moves = GlCallsNamed("glTranslatef");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[0].args[0], -M_PI, 1e-6);
    EXPECT_EQ(moves[1].args, (std::vector<double>{0, 0.5, 0})) << "the rolling circle's centre";
    ASSERT_EQ(p.size(), 3u + 2u + 1u) << "three curves; the circle and its diameters; the base line";
    const double hand[5][2] = {{0, 0}, {M_PI / 2, 1}, {M_PI, 0}, {3 * M_PI / 2, 1}, {2 * M_PI, 0}};
    for (int curve = 0; curve < 3; curve++) {
        ASSERT_EQ(p[size_t(curve)].vertices.size(), 5u);
        for (int i = 0; i < 5; i++) ExpectNear(p[size_t(curve)].vertices[size_t(i)], hand[i][0], hand[i][1], 1e-5);
    }
    ExpectNear(p[3].vertices[0], 0.5, 0.0, 1e-7);  // radius r about its centre
    ASSERT_EQ(p[5].vertices.size(), 2u);
    ExpectNear(p[5].vertices[0], 0.0, 0.0, 0.0);
    ExpectNear(p[5].vertices[1], 2 * M_PI, 0.0, 1e-6);
}

// a = 1, t from -0.9 to 2, 2 segments: t = -0.9, 0.55, 2 in
// x = 3t / (1 + t^3), y = 3t^2 / (1 + t^3); the second strip is the mirror in y = x.
TEST_F(ExploreDrawingTest, TheFoliumRunsOverItsParameterRange) {
    const std::vector<Primitive> p =
        Draw(10, {{FoliumSegments, 2.0f}, {FoliumFrom, -0.9f}, {FoliumTo, 2.0f}});
    const double hand[3][2] = {{-2.7 / 0.271, 2.43 / 0.271},           // 1 - 0.729
                               {1.65 / 1.166375, 0.9075 / 1.166375},   // 1 + 0.166375
                               {6.0 / 9.0, 12.0 / 9.0}};
    ASSERT_EQ(p[0].vertices.size(), 3u);
    ASSERT_EQ(p[1].vertices.size(), 3u);
    for (int i = 0; i < 3; i++) {
        const double tolerance = i == 0 ? 1e-4 : 1e-6;  // at -0.9 x moves 100 times as fast as t
        ExpectNear(p[0].vertices[size_t(i)], hand[i][0], hand[i][1], tolerance);
        ExpectNear(p[1].vertices[size_t(i)], hand[i][1], hand[i][0], tolerance);
    }
}

// a = 0.5, t from 0 to 2 pi, 2 segments: t = 0, pi, 2 pi. x = 0.5 (cos t +
// t sin t) is 0.5, -0.5, 0.5 for both; y = 0.5 (sin t +- t cos t) is 0,
// -+pi / 2, +-pi: the plus curve first, the involute of the circle with 1.
TEST_F(ExploreDrawingTest, SceneEightDrawsTheCurveItsChoiceNames) {
    const float twoPi = 6.2831855f;
    const struct {
        float curve, sign;
    } cases[] = {{0.0f, 1.0f}, {1.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        const std::vector<Primitive> p =
            Draw(8, {{InvoluteFrom, 0.0f}, {InvoluteTo, twoPi}, {InvoluteSegments, 2.0f}, {InvoluteCurve, c.curve}});
        ASSERT_EQ(p[0].vertices.size(), 3u);
        ExpectNear(p[0].vertices[0], 0.5, 0.0, 1e-6);
        ExpectNear(p[0].vertices[1], -0.5, -c.sign * M_PI / 2, 1e-6);
        ExpectNear(p[0].vertices[2], 0.5, c.sign * M_PI, 1e-6);
    }
}
