// The rolling curves in trace mode: each generator draws its mechanism where
// its own strip stopped, the spoke or string ending on the strip's last
// vertex bit for bit, and with the mode off draws nothing of it.
#include "curves/curve_trace.h"
#include "curves/cycloids.h"
#include "scene/scene_table.h"
#include "scene/scene_parameters.h"
#include "test_curves_trace_log.h"

#include <cmath>
#include <functional>

namespace {

const double Pi = 3.14159265358979323846;

struct Tracing {
    explicit Tracing(double progress) {
        CurveTracing = {1, progress};
        TracedStripCount = 0;
    }
    ~Tracing() {
        CurveTracing = {0, 0.0};
        TracedStripCount = 0;
    }
};

bool IsMechanismColour(const GlCall& call) {
    return call.name == "glColor3f" &&
           call.args == std::vector<double>{MechanismRed, MechanismGreen, MechanismBlue};
}

// The primitives after the last mechanism colour of the log: the mechanism.
std::vector<Primitive> LastMechanism() {
    size_t from = 0;
    for (size_t i = 0; i < GlLog.size(); i++)
        if (IsMechanismColour(GlLog[i])) from = i;
    std::vector<Primitive> primitives;
    for (size_t i = from; i < GlLog.size(); i++) {
        if (GlLog[i].name == "glBegin") primitives.push_back({int(GlLog[i].args[0]), {}});
        if (GlLog[i].name == "glVertex3fv" && !primitives.empty())
            primitives.back().vertices.push_back(
                {float(GlLog[i].args[0]), float(GlLog[i].args[1]), float(GlLog[i].args[2])});
    }
    return primitives;
}

// Loops of count vertices: 48 the rolling circles, 12 the contact and base points' rings.
int Loops(size_t count) {
    int loops = 0;
    for (const Primitive& p : RecordedPrimitives()) loops += p.mode == GL_LINE_LOOP && p.vertices.size() == count;
    return loops;
}

TEST(TracedRollingCurves, MechanismStandsWhereTheStripStopped) {
    const struct {
        const char* name;
        double progress;
        std::function<void()> draw;
        double parameter;  // where the strip stops, worked out from the progress
        size_t spokeEnd;   // the segment's end among the last primitive's vertices
    } cases[] = {
        // half of one turn: theta = pi (the float factor's pi); the circle rolled r*theta
        {"cycloid", 0.5, [] { DrawCycloid(1.0f, 1.6f, 40); }, 6.283185258507729 / 2, 1},
        {"cycloid arches", 0.25, [] { DrawCycloidArches(0.5f, 0.4f, 2, -40); }, 6.283185258507729 / 2, 1},
        // a quarter of two turns: theta = pi
        {"hypocycloid", 0.25, [] { DrawEpicycloidTurns(-0.2f, 1.2f, 0.5f, 2, 100); }, 6.283185258507729 / 2, 3},
        // t from -6 to 6: at 0.75, t = 3
        {"curve as drawn", 0.75, [] { DrawInvolute(0.5f, -6.0f, 6.0f, -100); }, 3.0, 1},
        {"involute", 0.75, [] { DrawCircleInvolute(0.5f, -6.0f, 6.0f, 100); }, 3.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tracing tracing(c.progress);
        GlLogClear();
        c.draw();
        ASSERT_EQ(TracedStripCount, 1);
        EXPECT_NEAR(TracedStrips[0].parameter, c.parameter, 1e-12);
        const Primitive strip = RecordedPrimitives()[0];
        const Vertex last = strip.vertices.back();
        EXPECT_EQ(FloatBits(last.x), FloatBits(TracedStrips[0].x));
        EXPECT_EQ(FloatBits(last.y), FloatBits(TracedStrips[0].y));
        const std::vector<Primitive> mechanism = LastMechanism();
        ASSERT_FALSE(mechanism.empty());
        const Primitive& segments = mechanism.back();
        ASSERT_EQ(segments.mode, GL_LINES);
        ASSERT_GT(segments.vertices.size(), c.spokeEnd);
        EXPECT_TRUE(SameVertex(segments.vertices[c.spokeEnd], last.x, last.y));
        EXPECT_EQ(GlLog.back().name, "glColor3f");
        EXPECT_EQ(GlLog.back().args, (std::vector<double>{1, 1, 1}));
    }
}

struct Point {
    double x, y;
};

Point Centre(const Primitive& loop) {
    Point c{0.0, 0.0};
    for (const Vertex& v : loop.vertices) c.x += v.x, c.y += v.y;
    return {c.x / loop.vertices.size(), c.y / loop.vertices.size()};
}

double Between(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point At(const Vertex& v) { return {v.x, v.y}; }

// Sampled over the whole way: the rolling circle stands on its contact point
// that far along the line (the distance rolled is the arc r*theta), the
// rolling circle touches the fixed one at its contact point, the string is
// a*|t| long and tangent; the spokes d*|r| long.
TEST(TracedRollingCurves, InvariantsHoldAlongTheWholeWay) {
    for (int k = 0; k <= 20; k++) {
        const double progress = k / 20.0;
        SCOPED_TRACE(::testing::Message() << "progress " << progress);
        {
            const Tracing tracing(progress);
            GlLogClear();
            DrawCycloidArches(0.7f, 1.6f, 3, 60);
            const double theta = TracedStrips[0].parameter;
            const std::vector<Primitive> m = LastMechanism();
            ASSERT_EQ(m.size(), 3u);
            const Point centre = Centre(m[0]), contact = Centre(m[1]);
            EXPECT_NEAR(centre.y, 0.7, 1e-5);
            EXPECT_NEAR(contact.y, 0.0, 1e-5);
            EXPECT_NEAR(contact.x, 0.7 * theta, 1e-5);
            EXPECT_NEAR(centre.x, contact.x, 1e-5);
            EXPECT_NEAR(Between(At(m[2].vertices[0]), At(m[2].vertices[1])), 1.6 * 0.7, 1e-5);
        }
        for (float r : {0.3f, -0.3f}) {
            const Tracing tracing(progress);
            GlLogClear();
            DrawEpicycloidTurns(r, 1.1f, 1.5f, 3, 90);
            const std::vector<Primitive> m = LastMechanism();
            ASSERT_EQ(m.size(), 3u);
            const Point centre = Centre(m[0]), contact = Centre(m[1]), origin{0.0, 0.0};
            EXPECT_NEAR(Between(centre, origin), 1.1 + r, 1e-5);
            EXPECT_NEAR(Between(contact, origin), 1.1, 1e-5);
            EXPECT_NEAR(Between(centre, contact), std::fabs(r), 1e-5);
            EXPECT_NEAR(std::atan2(centre.y, centre.x), std::remainder(TracedStrips[0].parameter, 2 * Pi), 1e-5);
            EXPECT_NEAR(Between(At(m[2].vertices[2]), At(m[2].vertices[3])), 1.5 * std::fabs(r), 1e-5);
        }
        for (int involute = 0; involute < 2; involute++) {
            const Tracing tracing(progress);
            GlLogClear();
            if (involute)
                DrawCircleInvolute(0.5f, -6.0f, 6.0f, 100);
            else
                DrawInvolute(0.5f, -6.0f, 6.0f, 100);
            const double t = TracedStrips[0].parameter;
            const std::vector<Primitive> m = LastMechanism();
            ASSERT_EQ(m.size(), 2u);
            const Point base = At(m[1].vertices[0]), end = At(m[1].vertices[1]);
            EXPECT_NEAR(Between(base, {0.0, 0.0}), 0.5, 1e-5);
            EXPECT_NEAR(Between(base, end), 0.5 * std::fabs(t), 1e-5);
            // The angle with the string's way sign(t) (sin t, -cos t): 0 for
            // the involute, acos(-cos 2t) for the curve as drawn (the readout
            // gives the smaller of it and its supplement, the angle of the lines).
            if (std::fabs(t) < 0.01) continue;
            const double sign = t < 0.0 ? -1.0 : 1.0;
            const double cosine = ((end.x - base.x) * std::sin(t) - (end.y - base.y) * std::cos(t)) * sign /
                                  Between(base, end);
            EXPECT_NEAR(cosine, involute ? 1.0 : -std::cos(2.0 * t), 1e-5);
        }
    }
}

TEST(TracedRollingCurves, EveryCurveOfTheScenesAndTheGalleryHasItsMechanism) {
    std::vector<float> values(MaxSceneParameters, 0.0f);
    // The gallery: nine cycloids, four rolling curves and the curve of scene 8,
    // with the five fixed circles it does not draw; scene 7's curves 2 and 3
    // with theirs (unseen: DrawUnseenCircle).
    const struct {
        int32_t scene;
        int circles, rings;
    } scenes[] = {{0, 9 + 4 + 5, 9 + 4 + 1}, {6, 3, 3}, {7, 4 + 2, 4}, {8, 0, 1}};
    for (const auto& s : scenes) {
        for (int32_t i = 0; i < SceneTable[s.scene].parameterCount; i++)
            values[i] = SceneTable[s.scene].parameters[i].start;
        const SceneDrawing drawing = {values.data(), 0.0f, 0, ConstructionAsSpecified, -1};
        GlLogClear();
        SceneTable[s.scene].draw(drawing);
        EXPECT_EQ(Loops(48) + Loops(12), 0) << "scene " << s.scene << " with trace mode off";
        const Tracing tracing(0.3);
        GlLogClear();
        SceneTable[s.scene].draw(drawing);
        EXPECT_EQ(Loops(48), s.circles) << "scene " << s.scene;
        EXPECT_EQ(Loops(12), s.rings) << "scene " << s.scene;
    }
}

// A control polygon: its vertex count and its last point.
struct Polygon {
    size_t count;
    float x, y;
    bool operator==(const Polygon& o) const { return count == o.count && x == o.x && y == o.y; }
};

// Trace mode draws what a mechanism rolls on or unwinds from where the
// picture does not show it, in the mechanism colour, and nothing else: scene
// 7's curves 2 and 3 roll on fixed circles of their own (R = 1.2 and 1.4)
// that no construction draws, C off hides every construction, the gallery
// draws none. A circle already shown (by a construction or an earlier
// curve) is not drawn again. De Casteljau's construction divides the legs
// of the control polygon: scene 1 draws set A's only (the curves of 3 to 7
// points have its first ones), not its mirror image's or set B's.
TEST(TracedRollingCurves, TheCirclesAndLinesRolledOnThatThePictureDoesNotShow) {
    const float TwoPi = 6.2831853f;
    const struct {
        const char* name;
        int32_t scene;
        Construction construction;
        std::vector<std::pair<int32_t, float>> changes;
        std::vector<double> circles;  // radii about the origin, in drawing order
        std::vector<double> lines;    // base lines from the origin along x, their lengths
        std::vector<Polygon> polygons = {};
    } cases[] = {
        // set A ends at (2, -2), its mirror image at (-2, -2), set B at (2.3, -2)
        {"Bezier as specified", 1, ConstructionAsSpecified, {}, {}, {}, {{8, -2.0f, -2.0f}, {4, 2.3f, -2.0f}}},
        {"Bezier, C on", 1, ConstructionOn, {}, {}, {}, {}},
        {"Bezier, C off", 1, ConstructionOff, {}, {}, {}, {{8, 2.0f, -2.0f}, {8, -2.0f, -2.0f}, {4, 2.3f, -2.0f}}},
        {"rolling curves as specified", 7, ConstructionAsSpecified, {}, {1.2, 1.4}, {}},
        {"rolling curves, C on", 7, ConstructionOn, {}, {}, {}},
        {"rolling curves, C off", 7, ConstructionOff, {}, {0.6, 1.2, 1.4, 2.2}, {}},
        {"curve 2 on curve 1's circle", 7, ConstructionAsSpecified, {{RollingStride + RollingBigR, 0.6f}}, {1.4}, {}},
        {"curves 2 and 3 on one circle", 7, ConstructionAsSpecified, {{RollingStride + RollingBigR, 1.4f}}, {1.4}, {}},
        {"cycloids as specified", 6, ConstructionAsSpecified, {}, {}, {}},
        {"cycloids, C off", 6, ConstructionOff, {}, {}, {TwoPi}},
        {"three arches of r = 0.5, C off", 6, ConstructionOff, {{CycloidR, 0.5f}, {CycloidArches, 3.0f}}, {}, {1.5 * TwoPi}},
        {"scene 8 as specified", 8, ConstructionAsSpecified, {}, {}, {}},
        {"scene 8, C off", 8, ConstructionOff, {}, {0.5}, {}},
        {"involute, C off", 8, ConstructionOff, {{InvoluteCurve, 1.0f}, {InvoluteA, 2.0f}}, {2.0}, {}},
        // the four rolling curves' R, the involute's a; a quarter turn's line under each of the three arches
        // and its two Bezier curves' polygons, ending at (-1.2, 2.6) and (0.8, 2)
        {"gallery", 0, ConstructionAsSpecified, {}, {0.2, 0.4, 0.5, 0.7, 0.2}, {TwoPi / 4, TwoPi / 4, TwoPi / 4},
         {{4, -1.2f, 2.6f}, {5, 0.8f, 2.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> values(MaxSceneParameters, 0.0f);
        for (int32_t i = 0; i < SceneTable[c.scene].parameterCount; i++)
            values[i] = SceneTable[c.scene].parameters[i].start;
        for (const auto& change : c.changes) values[change.first] = change.second;
        const SceneDrawing drawing = {values.data(), 0.0f, 0, c.construction, -1};
        std::vector<double> circles, lines;
        std::vector<Polygon> polygons;
        const auto unseen = [&] {
            circles.clear(), lines.clear(), polygons.clear();
            for (const ColouredPrimitive& p : MechanismPrimitives(RecordedColouredPrimitives())) {
                const Point centre = Centre({p.mode, p.vertices});
                if (p.mode == GL_LINE_LOOP && Between(centre, {0.0, 0.0}) < 1e-6)
                    circles.push_back(Between(At(p.vertices[0]), centre));
                if (p.mode == GL_LINES && p.vertices.size() == 2 && p.vertices[0].x == 0.0f &&
                    p.vertices[0].y == 0.0f && p.vertices[1].y == 0.0f)
                    lines.push_back(p.vertices[1].x);
                const Polygon polygon{p.vertices.size(), p.vertices.back().x, p.vertices.back().y};
                if (p.mode == GL_LINE_STRIP && (polygon == Polygon{8, 2.0f, -2.0f} || polygon == Polygon{8, -2.0f, -2.0f} ||
                                                polygon == Polygon{4, 2.3f, -2.0f} || polygon == Polygon{4, -1.2f, 2.6f} ||
                                                polygon == Polygon{5, 0.8f, 2.0f}))
                    polygons.push_back(polygon);
            }
        };
        GlLogClear();
        SceneTable[c.scene].draw(drawing);
        unseen();
        EXPECT_TRUE(circles.empty() && lines.empty() && polygons.empty()) << "with trace mode off";
        {
            const Tracing tracing(0.3);
            GlLogClear();
            SceneTable[c.scene].draw(drawing);
            unseen();
        }
        ASSERT_EQ(circles.size(), c.circles.size());
        for (size_t i = 0; i < circles.size(); i++) EXPECT_NEAR(circles[i], c.circles[i], 1e-6);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); i++) EXPECT_NEAR(lines[i], c.lines[i], 1e-5);
        EXPECT_TRUE(polygons == c.polygons);
    }
}

}  // namespace
