// Trace mode's cut of every generator's strips: a prefix of the full strip,
// bit for bit, then the point at the progress; the whole strip at the end;
// the lengths of the strips that move evenly along them; the drawing point's
// mark and record. The full strips are recorded with trace mode off.
#include "curves/angle.h"
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "test_curves_trace_log.h"

#include <climits>

namespace {

const float SetA[8][3] = {{0, 0, 0},       {0, 1, 0},  {0.5f, 2, 0}, {1, 2, 0},
                          {1.5f, 1.5f, 0}, {2, 0, 0}, {2, -1, 0},   {2, -2, 0}};
const float SetB[4][3] = {{-2.3f, -2, 0}, {-2.3f, 4.3f, 0}, {2.3f, 4.3f, 0}, {2.3f, -2, 0}};

struct GeneratorCase {
    const char* name;
    int32_t n;      // the normalised count of its strips
    bool byLength;  // its point moves evenly along the length, not in the parameter
    std::function<void()> draw;
    bool closesAtNode = false;  // the lemniscate's lobes end at the node, which no t reaches
};

const GeneratorCase Generators[] = {
    {"circle", 50, false, [] { DrawCircle(1.0f, -50); }},
    {"gallery circle", 50, false, [] { DrawCircle(0.5f, 50); }},
    {"circle of negative radius", 7, false, [] { DrawCircle(-2.0f, 7); }},
    {"ellipse", 50, false, [] { DrawEllipse(3.0f, 1.0f, -50); }},
    {"parabola", 50, false, [] { DrawParabola(2.0f, -2.0f, 1.0f, -50); }},
    {"parabola at a = 0", 3, false, [] { DrawParabola(-1.0f, 1.0f, 0.0f, 0); }},
    {"hyperbola", 20, true, [] { DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20); }},
    {"gallery hyperbola", 20, true, [] { DrawHyperbola(0.3f, 0.3f, -1.0f, 1.0f, 20); }},
    {"hyperbola far out", 3, true, [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 3); }},
    {"hyperbola of no length", 10, true, [] { DrawHyperbola(1.0f, 1.0f, 2.0f, 2.0f, 10); }},
    {"cycloid", 40, false, [] { DrawCycloid(1.0f, 1.6f, 40); }},
    {"cycloid with its circle", 40, false, [] { DrawCycloid(1.0f, 0.4f, -40); }},
    {"cycloid arches", 60, false, [] { DrawCycloidArches(0.5f, 1.0f, 3, -60); }},
    {"hypocycloid", 100, false, [] { DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100); }},
    {"epicycloid turns", 150, false, [] { DrawEpicycloidTurns(0.3f, 1.0f, 1.0f, 3, -150); }},
    {"involute as drawn", 100, false, [] { DrawInvolute(0.5f, -6.0f, 6.0f, -100); }},
    {"circle involute", 100, false, [] { DrawCircleInvolute(0.5f, 6.0f, -6.0f, 100); }},
    {"lemniscate", 2000, true, [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }, true},
    {"lemniscate short of t1", 15, true, [] { DrawLemniscate(1.0f, 0.0f, 3.0f, -15); }, true},
    {"lemniscate backwards", 3, true, [] { DrawLemniscate(0.1f, 100.0f, -1000.0f, 3); }, true},
    {"lemniscate of no length", 15, true, [] { DrawLemniscate(1.0f, 2.0f, 2.0f, 15); }, true},
    {"folium", 100, true, [] { DrawFolium(1.0f, -100); }},
    {"folium range", 200, true, [] { DrawFoliumRange(0.5f, -0.5f, 3.0f, 200); }},
    {"folium along its arm", 3, true, [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 3); }},
    {"folium backwards", 100, true, [] { DrawFoliumRange(1.0f, 10.0f, -0.98f, 100); }},
    {"spiral", 1000, false, [] { DrawSpiral(0.03f, 0.0f, 94.2477798461914f, 1000); }},
    {"spiral inwards", 300, false, [] { DrawSpiral(0.02f, 50.26548385620117f, 0.0f, -300); }},
    {"Bezier of eight points", 50, false, [] { DrawBezier(8, &SetA[0][0], -50); }},
    {"Bezier arch", 50, false, [] { DrawBezier(4, &SetB[0][0], 50); }},
    {"Bezier line", 3, false, [] { DrawBezier(2, &SetA[0][0], 0); }},
};

std::vector<std::vector<Vertex>> FullStrips(const GeneratorCase& g) {
    GlLogClear();
    g.draw();
    return CurveStrips(RecordedColouredPrimitives());
}

bool SameBits(const Vertex& a, const Vertex& b) { return SameVertex(a, b.x, b.y, b.z); }

// The progress values of a strip of n segments: the start, a little way, a
// vertex exactly, between two vertices, most of the way, the end.
std::vector<double> Progresses(int32_t n) {
    const int32_t i = n / 3;
    return {0.0, 1e-4, double(i) / n, (i + 0.5) / n, 0.5, 0.999, 1.0};
}

TEST(TraceCut, EveryStripIsAPrefixOfTheFullOneThenThePoint) {
    for (const GeneratorCase& g : Generators) {
        const std::vector<std::vector<Vertex>> full = FullStrips(g);
        ASSERT_FALSE(full.empty()) << g.name;
        for (double progress : Progresses(g.n)) {
            DrawTraced(progress, g.draw);
            const std::vector<std::vector<Vertex>> cut = CurveStrips(RecordedColouredPrimitives());
            ASSERT_EQ(cut.size(), full.size()) << g.name << " at " << progress;
            ASSERT_EQ(TracedStripCount, int32_t(full.size())) << g.name << " at " << progress;
            for (size_t s = 0; s < full.size(); s++) {
                const std::vector<Vertex>& c = cut[s];
                const std::vector<Vertex>& f = full[s];
                ASSERT_FALSE(c.empty()) << g.name << " strip " << s << " at " << progress;
                ASSERT_LE(c.size(), f.size()) << g.name << " strip " << s << " at " << progress;
                // Every vertex but the last is the full strip's, bit for bit;
                // the last is one more of them or the point at the progress.
                for (size_t k = 0; k + 1 < c.size(); k++)
                    ASSERT_TRUE(SameBits(c[k], f[k])) << g.name << " strip " << s << " vertex " << k << " at "
                                                      << progress;
                const Vertex& end = c.back();
                // The point is not the last vertex kept again (kept vertices
                // may repeat where the full strip does).
                const size_t m = c.size();
                if (m >= 2 && !(SameBits(end, f[m - 1]) && SameBits(f[m - 1], f[m - 2]))) {
                    EXPECT_FALSE(SameBits(end, c[m - 2])) << g.name << " strip " << s << " repeats its last vertex";
                }
                // The record of the strip is its last vertex; at the end the
                // lemniscate's node closes the strip after it.
                const TracedStrip& record = TracedStrips[s];
                const bool node = g.closesAtNode && progress == 1.0;
                const Vertex& point = node ? c[c.size() - 2] : end;
                EXPECT_TRUE(SameVertex(point, record.x, record.y, end.z)) << g.name << " strip " << s;
                if (progress == 1.0) {
                    ASSERT_EQ(c.size(), f.size()) << g.name << " strip " << s;
                    EXPECT_TRUE(SameBits(end, f.back())) << g.name << " strip " << s;
                }
                if (progress == 0.0) {
                    EXPECT_TRUE(SameBits(c[0], f[0])) << g.name << " strip " << s;
                }
                if (g.byLength) continue;
                // Evenly in the parameter: the vertices i with i / n_f at or
                // before the progress, and the point unless it is the next of them.
                int64_t kept = 0;
                for (int64_t i = 0; i <= g.n; i++) kept += double(i) / float(g.n) <= progress;
                const bool atVertex = double(kept - 1) / float(g.n) == progress;
                EXPECT_EQ(c.size(), size_t(atVertex ? kept : kept + 1)) << g.name << " strip " << s << " at " << progress;
            }
        }
    }
}

TEST(TraceCut, EachStripEndsWithTheCrossOfItsPointInTheMechanismColour) {
    const double half = 0.06f;
    for (const GeneratorCase& g : Generators) {
        DrawTraced(0.37, g.draw);
        const std::vector<ColouredPrimitive> primitives = RecordedColouredPrimitives();
        size_t strip = 0;
        for (size_t k = 0; k < primitives.size(); k++) {
            const ColouredPrimitive& p = primitives[k];
            if (p.mode != GL_LINE_STRIP || InMechanismColour(p) || InConstructionColour(p)) continue;
            ASSERT_LT(k + 1, primitives.size()) << g.name;
            const ColouredPrimitive& mark = primitives[k + 1];
            EXPECT_TRUE(InMechanismColour(mark)) << g.name;
            ASSERT_EQ(mark.mode, GL_LINES) << g.name;
            ASSERT_EQ(mark.vertices.size(), 4u) << g.name;
            const float x = TracedStrips[strip].x, y = TracedStrips[strip].y;
            EXPECT_TRUE(SameVertex(mark.vertices[0], float(x - half), y)) << g.name;
            EXPECT_TRUE(SameVertex(mark.vertices[1], float(x + half), y)) << g.name;
            EXPECT_TRUE(SameVertex(mark.vertices[2], x, float(y - half))) << g.name;
            EXPECT_TRUE(SameVertex(mark.vertices[3], x, float(y + half))) << g.name;
            strip++;
        }
        EXPECT_EQ(int32_t(strip), TracedStripCount) << g.name;
        // The colour is white again once the generator is done.
        std::vector<GlCall> colours = GlCallsNamed("glColor3f");
        ASSERT_FALSE(colours.empty()) << g.name;
        EXPECT_EQ(colours.back().args, (std::vector<double>{1, 1, 1})) << g.name;
    }
}

TEST(TraceCut, TraceModeOffDrawsExactlyTheCallsOfBefore) {
    // Trace mode off with a progress left over changes nothing.
    for (const GeneratorCase& g : Generators) {
        GlLogClear();
        g.draw();
        const std::string off = GlLogText();
        CurveTracing.progress = 0.5;
        TracedStripCount = 0;
        GlLogClear();
        g.draw();
        CurveTracing.progress = 0.0;
        EXPECT_EQ(GlLogText(), off) << g.name;
        EXPECT_EQ(TracedStripCount, 0) << g.name;
    }
}

TEST(TraceCut, TheMostNegativeCountKeepsItsEmptyStripsAndDrawsNoPoint) {
    DrawTraced(0.5, [] { DrawCircle(1.0f, INT_MIN); });
    EXPECT_EQ(LogOutline(), "strip end blue lines v4 end white");
    DrawTraced(0.5, [] { DrawLemniscate(2.5f, 0.0f, 100.0f, INT_MIN); });
    EXPECT_EQ(LogOutline(), "strip v1 end strip v1 end blue lines v4 end white");
    DrawTraced(0.5, [] { DrawBezier(4, &SetB[0][0], INT_MIN); });
    EXPECT_EQ(LogOutline(), "strip end strip blue v4 white end");
    EXPECT_EQ(TracedStripCount, 0);
}

TEST(TraceCut, LengthStripsPlaceThePointAtItsShareOfTheTrueLength) {
    // Each window is the t where the curve's true length so far is the
    // progress less and plus half a per cent of its length over the way: from
    // a polyline of 2,000,000 chords through the exact formula in double
    // (Python, the scenes' float ends), worked before this test. The point
    // does not depend on the count: the fewest segments get the same window.
    // A width of 0 marks the lemniscate, whose vertices are not every i.
    const float tB = float(std::acos(double(0.1f) / 10.0)), tD = float(std::acos(double(0.1f) / -10.0));
    const float pi = float(DegToRad * 180.0);
    const struct {
        const char* name;
        std::function<void()> draw;
        int strip;
        double from, width;  // the strip's t over its way: from + f * width
        double progress, low, high;
    } cases[] = {
        {"folium -0.98 to 10", [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 100); }, 0, -0.98f, 10.98f, 0.25,
         -0.973011236, -0.972620757},
        {"its mirror image", [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 100); }, 1, -0.98f, 10.98f, 0.25,
         -0.973011236, -0.972620757},
        {"folium, half", [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 100); }, 0, -0.98f, 10.98f, 0.5,
         -0.958059589, -0.957109364},
        {"folium, three quarters", [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 100); }, 0, -0.98f, 10.98f, 0.75,
         -0.906082432, -0.901194154},
        {"folium of 3 segments", [] { DrawFoliumRange(1.0f, -0.98f, 10.0f, 3); }, 0, -0.98f, 10.98f, 0.25,
         -0.973011236, -0.972620757},
        {"hyperbola right, x to 10", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 20); }, 0, 0.0, tB, 0.25,
         1.53000999, 1.53160732},
        {"hyperbola right, half", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 20); }, 0, 0.0, tB, 0.5,
         1.55059758, 1.55099739},
        {"hyperbola right, three quarters", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 20); }, 0, 0.0, tB,
         0.75, 1.55737397, 1.55755171},
        {"hyperbola left, from x = -10", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 20); }, 2, tD,
         float(pi - tD), 0.25, 1.5840409, 1.58421864},
        {"hyperbola left, three quarters", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 20); }, 2, tD,
         float(pi - tD), 0.75, 1.60998521, 1.61158253},
        {"hyperbola of 3 segments", [] { DrawHyperbola(0.1f, 1.0f, -10.0f, 10.0f, 3); }, 0, 0.0, tB, 0.5,
         1.55059758, 1.55099739},
        {"lemniscate", [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }, 0, 0.0, 0.0, 0.25, 0.640145609,
         0.666753043},
        {"lemniscate, half", [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }, 1, 0.0, 0.0, 0.5, 1.38203803,
         1.41847718},
        {"lemniscate of 3 segments", [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 3); }, 0, 0.0, 0.0, 0.75,
         2.91005711, 3.02760485},
    };
    for (const auto& c : cases) {
        DrawTraced(c.progress, c.draw);
        const double t = TracedStrips[c.strip].parameter;
        EXPECT_GE(t, c.low) << c.name;
        EXPECT_LE(t, c.high) << c.name;
        // The strip keeps the vertices at or before that t, then the point.
        const std::vector<Vertex> cut = CurveStrips(RecordedColouredPrimitives())[size_t(c.strip)];
        GlLogClear();
        c.draw();
        const std::vector<Vertex> full = CurveStrips(RecordedColouredPrimitives())[size_t(c.strip)];
        const size_t n = full.size() - 1;
        size_t before = 0;
        for (size_t i = 0; i <= n; i++) before += c.from + (double(i) / float(n)) * c.width <= t;
        if (c.width != 0.0) {
            EXPECT_EQ(cut.size(), before + 1) << c.name;
        }
    }
}

TEST(TraceCut, LemniscateAtHalfItsLengthIsNearItsTip) {
    // The lobe is symmetric in the x axis: half its length along is its tip
    // (a sqrt 2, 0) at t = sqrt 2, but for the chords' errors, which differ
    // on the two sides: within the chord over the tip, t from 1.4 to 1.5.
    GlLogClear();
    DrawLemniscate(2.5f, 0.0f, 100.0f, 2000);
    const std::vector<Vertex> full = CurveStrips(RecordedColouredPrimitives())[0];
    const double chord = Distance(full[14].x, full[14].y, full[15].x, full[15].y);  // t = 1.4, 1.5
    DrawTraced(0.5, [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); });
    EXPECT_LT(Distance(TracedStrips[0].x, TracedStrips[0].y, float(2.5 * std::sqrt(2.0)), 0.0f), chord);
    EXPECT_LT(Distance(TracedStrips[1].x, TracedStrips[1].y, float(-2.5 * std::sqrt(2.0)), 0.0f), chord);
    EXPECT_NEAR(TracedStrips[0].parameter, std::sqrt(2.0), 0.1);
}

TEST(TraceCut, LemniscateClosesAtTheNodeOnlyAtTheEnd) {
    // Indices 0 ... 9, 10, 12, 14 of 15: 13 computed vertices, then the node.
    DrawTraced(0.999999, [] { DrawLemniscate(1.0f, 0.0f, 3.0f, 15); });
    std::vector<std::vector<Vertex>> cut = CurveStrips(RecordedColouredPrimitives());
    EXPECT_EQ(cut[0].size(), 13u);
    EXPECT_FALSE(SameVertex(cut[0].back(), 0.0f, 0.0f));
    DrawTraced(1.0, [] { DrawLemniscate(1.0f, 0.0f, 3.0f, 15); });
    cut = CurveStrips(RecordedColouredPrimitives());
    EXPECT_EQ(cut[0].size(), 14u);
    EXPECT_TRUE(SameVertex(cut[0].back(), 0.0f, 0.0f));
    // Its point stays at the last computed vertex, t = 2.8, short of t1 = 3.
    EXPECT_TRUE(SameVertex(cut[0][12], 0.8417245149612427f, 0.49956008791923523f));
    EXPECT_TRUE(SameVertex(cut[0][12], TracedStrips[0].x, TracedStrips[0].y));
    EXPECT_DOUBLE_EQ(TracedStrips[0].parameter, 0.0 + (14.0 / 15.0) * 3.0);
}

TEST(TraceCut, EvenParameterPointsAreTheGeneratorsOwnFormulaAtTheProgress) {
    // Between two vertices, worked here from the formulas of the curves.
    const double p = 0.3 + 0.5 / 50;
    DrawTraced(p, [] { DrawCircle(1.0f, 50); });
    const double theta = (p * 0.017453292f) * 360.0;
    EXPECT_TRUE(SameVertex(CurveStrips(RecordedColouredPrimitives())[0].back(), float(std::cos(theta)),
                           float(std::sin(theta))));
    EXPECT_DOUBLE_EQ(TracedStrips[0].parameter, theta);
    DrawTraced(p, [] { DrawParabola(-2.0f, 2.0f, 1.0f, 50); });
    const double x = -2.0 + p * 4.0;
    EXPECT_TRUE(SameVertex(CurveStrips(RecordedColouredPrimitives())[0].back(), float(x), float(x * float(x))));
    DrawTraced(p, [] { DrawBezier(4, &SetB[0][0], 50); });
    EXPECT_EQ(TracedStrips[0].parameter, double(float(p)));
}

TEST(TraceCut, TheRecordStopsAtItsSize) {
    TracedStripCount = 0;
    CurveTracing.on = 1;
    CurveTracing.progress = 0.5;
    for (int k = 0; k < MaxTracedStrips + 3; k++) DrawCircle(1.0f, 10);
    CurveTracing.on = 0;
    CurveTracing.progress = 0.0;
    EXPECT_EQ(TracedStripCount, MaxTracedStrips);
}

}  // namespace
