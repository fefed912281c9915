// The segment count shared by every curve generator: 0 means 3, a negative
// count adds blue construction geometry and leaves white, -2147483648 gives
// empty strips, a positive count never touches the colour.
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "test_curves_log.h"

#include <climits>
#include <functional>

namespace {

// The bezier case passes these as a flat float pointer. Its construction strip has one vertex per
// control point, so the v4 after blue comes from this array and not from the segment count.
const float BezierPoints[4][3] = {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}};

// Each case fixes every argument except the count, so the tests can run one loop over all
// generators and vary only that.
struct GeneratorCase {
    const char* name;
    std::function<void(int32_t)> draw;
    // Three segments need four vertices, hence v4; the lemniscate shows v5 because each lobe is
    // closed with one more vertex at its node.
    const char* zeroCount;      // outline for count 0
    // The begin and end calls remain even with no segments. The lemniscate keeps v1, its closing
    // node, and construction strips such as v51 keep their own size whatever the count.
    const char* mostNegative;   // outline for count -2147483648
};

const GeneratorCase Generators[] = {
    {"circle", [](int32_t n) { DrawCircle(1.0f, n); }, "strip v4 end",
     "strip end blue lines v4 end white"},
    {"ellipse", [](int32_t n) { DrawEllipse(3.0f, 1.0f, n); }, "strip v4 end",
     "strip end blue lines v4 end white"},
    {"parabola", [](int32_t n) { DrawParabola(2.0f, -2.0f, 1.0f, n); }, "strip v4 end",
     "strip end blue lines v4 end white"},
    {"hyperbola", [](int32_t n) { DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, n); },
     "strip v4 end strip v4 end strip v4 end strip v4 end",
     "strip end strip end strip end strip end blue strip v2 end strip v2 end white"},
    {"cycloid", [](int32_t n) { DrawCycloid(1.0f, 1.0f, n); }, "strip v4 end",
     "strip end blue push glTranslatef(0,1,0) strip v51 end blue lines v4 end white pop "
     "blue lines v2 end white"},
    {"epicycloid", [](int32_t n) { DrawEpicycloid(0.25f, 1.0f, 1.0f, n); }, "strip v4 end",
     "strip end blue strip v51 end push glTranslatef(1.25,0,0) strip v51 end pop white"},
    {"involute", [](int32_t n) { DrawInvolute(0.5f, -6.0f, 6.0f, n); }, "strip v4 end",
     "strip end blue strip v51 end white"},
    {"lemniscate", [](int32_t n) { DrawLemniscate(2.5f, 0.0f, 100.0f, n); },
     "strip v5 end strip v5 end", "strip v1 end strip v1 end blue lines v4 end white"},
    {"folium", [](int32_t n) { DrawFolium(1.0f, n); }, "strip v4 end strip v4 end",
     "strip end strip end blue lines v2 end white"},
    {"spiral", [](int32_t n) { DrawSpiral(0.03f, 0.0f, 94.2477798461914f, n); },
     "strip v4 end", "strip end blue lines v4 end white"},
    {"bezier", [](int32_t n) { DrawBezier(4, &BezierPoints[0][0], n); }, "strip v4 end",
     "strip end strip blue v4 white end"},
};

// The log is shared and accumulates, so it is cleared before drawing; the outline holds only the
// calls of this one draw.
std::string Record(const GeneratorCase& generator, int32_t count) {
    GlLogClear();
    generator.draw(count);
    return LogOutline();
}

TEST(CurveStepCount, ZeroMeansThreeSegments) {
    for (const GeneratorCase& generator : Generators)
        EXPECT_EQ(Record(generator, 0), generator.zeroCount) << generator.name;
}

TEST(CurveStepCount, MostNegativeGivesEmptyStripsAndTheConstruction) {
    // INT_MIN has no positive int32_t counterpart, so it cannot be handled as a negated count the
    // way -7 can.
    for (const GeneratorCase& generator : Generators)
        EXPECT_EQ(Record(generator, INT_MIN), generator.mostNegative) << generator.name;
}

TEST(CurveStepCount, NegativeCountDrawsTheSameCurveThenConstructionInBlueThenWhite) {
    for (const GeneratorCase& generator : Generators) {
        GlLogClear();
        generator.draw(7);
        // Text and size are copied out here because the next clear discards this recording.
        const std::string positive = GlLogText();
        const size_t positiveCalls = GlLog.size();
        EXPECT_TRUE(GlCallsNamed("glColor3f").empty()) << generator.name;

        GlLogClear();
        generator.draw(-7);
        ASSERT_GT(GlLog.size(), positiveCalls) << generator.name;
        // The positive run's call count marks where the curve ends in the negative run; what
        // follows is construction.
        EXPECT_EQ(GlLogText(0, positiveCalls), positive) << generator.name;
        const std::vector<GlCall> colours = GlCallsNamed("glColor3f");
        // Guards front() and back() below. Only these two are compared, since the cycloid switches
        // to blue and white twice.
        ASSERT_GE(colours.size(), 2u) << generator.name;
        EXPECT_EQ(colours.front().args, (std::vector<double>{0, 0, 1})) << generator.name;
        EXPECT_EQ(colours.back().args, (std::vector<double>{1, 1, 1})) << generator.name;
        // Nothing drawn after the colour is set back to white, except the polygon's glEnd.
        size_t lastWhite = GlLog.size();
        while (lastWhite > 0 && GlLog[lastWhite - 1].name != "glColor3f") lastWhite--;
        // The scan stopped just past the last colour call. For bezier that leaves one glEnd, as
        // white is set inside its open strip.
        for (size_t i = lastWhite; i < GlLog.size(); i++)
            EXPECT_EQ(GlLog[i].name, "glEnd") << generator.name;
    }
}

}  // namespace
