// Scene dispatch: for every scene the exact sequence of matrix calls and
// generator calls, the Bezier sets rebuilt every frame, and the spin of
// scene 12 at 720 degrees per second.
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "frame/explore.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/render_frame.h"
#include "scene/draw_scene.h"
#include "scene/scene_draws.h"
#include "test_curves_log.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

const float SetA[8][3] = {{0, 0, 0},       {0, 1, 0},  {0.5f, 2, 0}, {1, 2, 0},
                          {1.5f, 1.5f, 0}, {2, 0, 0}, {2, -1, 0},   {2, -2, 0}};
const float SetAMirrored[8][3] = {{-0.0f, 0, 0},     {-0.0f, 1, 0}, {-0.5f, 2, 0}, {-1, 2, 0},
                                  {-1.5f, 1.5f, 0},  {-2, 0, 0},    {-2, -1, 0},   {-2, -2, 0}};
const float SetB[4][3] = {{-2.3f, -2, 0}, {-2.3f, 4.3f, 0}, {2.3f, 4.3f, 0}, {2.3f, -2, 0}};
const float SetC[4][3] = {{-3.8f, -1, 0}, {-2, -2, 0}, {-1, -2, 0}, {-1.2f, 2.6f, 0}};
const float SetD[5][3] = {{-0.5f, -2.6f, 0}, {-2.5f, 2.5f, 0}, {0, -2, 0}, {1.5f, -1.5f, 0}, {0.8f, 2, 0}};

const float FifteenTurns = 94.2477798461914f;

// The gallery's items 1 to 10 in their order: the translation after the push
// and the generator calls, with the arguments each family's uses list.
const struct {
    float x, y;
    std::function<void()> calls;
} GalleryItems[] = {
    {-3, 2, [] { DrawCircle(0.5f, 50); }},
    {-1.7999999523162842f, 2, [] { DrawEllipse(0.5f, 0.25f, 50); }},
    {-2.5f, 1, [] { DrawParabola(-1, 1, 0.5f, 50); }},
    {-2.5f, 0.5f, [] { DrawHyperbola(0.3f, 0.3f, -1, 1, 20); }},
    {-1, 2, [] {
         const float quarterTurn = 1.5707963705062866f;
         for (float d : {1.0f, 1.6f, 0.4f}) DrawCycloid(0.25f, d, 40);
         glTranslatef(quarterTurn, 0, 0);
         for (float d : {1.0f, 1.6f, 0.4f}) DrawCycloid(0.25f, d, 40);
         glTranslatef(quarterTurn, 0, 0);
         for (float d : {1.0f, 1.6f, 0.4f}) DrawCycloid(0.25f, d, 40);
     }},
    {0, 0.5f, [] {
         DrawEpicycloid(-0.0333333f, 0.2f, 3.0f, 80);
         DrawEpicycloid(-0.0666666f, 0.4f, 0.5f, 80);
         DrawEpicycloid(0.08333333f, 0.5f, 1.8f, 80);
         DrawEpicycloid(0.11666666f, 0.7f, 0.5f, 80);
     }},
    {2, 0.5f, [] { DrawInvolute(0.2f, -8.9f, 8.9f, 100); }},
    {-2.4000000953674316f, -2, [] { DrawLemniscate(1.0f, 0.0f, 100.0f, 2000); }},
    {0, -1.5f, [] { DrawFolium(0.3f, 100); }},
    {2, -1.7999999523162842f, [] { DrawSpiral(0.02f, 0.0f, 50.26548385620117f, 300); }},
};

// Items 1 to 10 each in a pushed frame with one translation; items 11 and 12,
// the Bezier curves over sets C and D, after the last pop.
void ExpectedGallery() {
    for (const auto& item : GalleryItems) {
        glPushMatrix();
        glTranslatef(item.x, item.y, 0);
        item.calls();
        glPopMatrix();
    }
    DrawBezier(4, &SetC[0][0], 50);
    DrawBezier(5, &SetD[0][0], 50);
}

void ExpectedBezierScene() {
    for (int32_t count = 3; count <= 7; count++) DrawBezier(count, &SetA[0][0], 50);
    DrawBezier(8, &SetA[0][0], -50);
    for (int32_t count = 3; count <= 8; count++) DrawBezier(count, &SetAMirrored[0][0], 50);
    DrawBezier(4, &SetB[0][0], 50);
}

const struct {
    int32_t sceneId;
    std::function<void()> expected;
} Scenes[] = {
    {0, ExpectedGallery},
    {1, ExpectedBezierScene},
    {2, [] { DrawCircle(1.0f, -50); }},
    {3, [] { DrawEllipse(3.0f, 1.0f, -50); }},
    {4, [] {
         glTranslatef(0, -2, 0);
         DrawParabola(2.0f, -2.0f, 1.0f, -50);
     }},
    {5, [] { DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20); }},
    {6, [] {
         glTranslatef(-3.1415927410125732f, 0, 0);
         DrawCycloid(1.0f, 1.0f, 40);
         DrawCycloid(1.0f, 1.6f, 40);
         DrawCycloid(1.0f, 0.4f, -40);
     }},
    {7, [] {
         DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100);
         DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100);
         DrawEpicycloid(0.2f, 1.4f, 1.8f, 150);
         DrawEpicycloid(0.22f, 2.2f, 0.5f, -100);
     }},
    {8, [] { DrawInvolute(0.5f, -6.0f, 6.0f, -100); }},
    {9, [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }},
    {10, [] { DrawFolium(1.0f, -100); }},
    {11, [] { DrawSpiral(0.03f, 0.0f, FifteenTurns, 1000); }},
    {12, [] {
         glLineWidth(5);
         glRotatef(0, 0, 0, 1);
         DrawSpiral(0.03f, 0.0f, FifteenTurns, 1000);
         glLineWidth(1);
     }},
};

// The scene's calls as text, every float with all its digits.
std::string SceneLog(int32_t sceneId) {
    GlLogClear();
    DrawScene(sceneId, FrameDrawing(sceneId, 0.0f));
    return GlLogText();
}

TEST(SceneDispatch, EachSceneMakesItsCallsInOrder) {
    for (const auto& scene : Scenes) {
        SpinAngle = 0.0f;
        FrameRate = 0.0f;
        GlLogClear();
        scene.expected();
        const std::string expected = GlLogText();
        EXPECT_EQ(SceneLog(scene.sceneId), expected) << "scene " << scene.sceneId;
    }
}

TEST(SceneDispatch, GalleryItemsSitInTheirOwnPushedFramesAndTheBeziersAtTheOrigin) {
    GlLogClear();
    DrawGallery(FrameDrawing(0, 0.0f));
    int depth = 0, pushes = 0;
    size_t lastPop = 0;
    for (size_t i = 0; i < GlLog.size(); i++) {
        if (GlLog[i].name == "glPushMatrix") depth++, pushes++;
        if (GlLog[i].name == "glPopMatrix") depth--, lastPop = i;
        EXPECT_GE(depth, 0);
        EXPECT_LE(depth, 1);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(pushes, 10);
    EXPECT_EQ(GlCallsNamed("glTranslatef").size(), 12u);  // two more for the cycloid arches
    EXPECT_TRUE(GlCallsNamed("glColor3f").empty());       // no construction lines
    // After the last pop only the two Bezier strips, 51 vertices each.
    GlLog.erase(GlLog.begin(), GlLog.begin() + long(lastPop) + 1);
    EXPECT_EQ(LogOutline(), "strip v51 end strip v51 end");
}

TEST(SceneDispatch, BezierSceneDrawsTheSamePictureEveryFrame) {
    const std::string first = SceneLog(1);
    EXPECT_EQ(SceneLog(1), first);
    SceneLog(0);
    EXPECT_EQ(SceneLog(1), first);
}

TEST(SceneDispatch, UnknownSceneDrawsNothing) {
    for (int32_t sceneId : {-1, 13, 1000}) EXPECT_EQ(SceneLog(sceneId), "") << sceneId;
}

TEST(SceneSpin, AngleStepsBy720DegreesPerSecondOfTheLastFrame) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float before, rate, after;
    } cases[] = {
        {0.0f, 60.0f, 12.0f},
        {0.1f, 7.0f, 102.95714569091797f},   // quotient and sum in double, stored as float
        {1e6f, 144.3f, 1000005.0f},          // never reduced modulo 360
        {10.0f, infinity, 10.0f},            // an elapsed time of zero
        {10.0f, 0.0f, 10.0f},                // no frame measured yet
    };
    SceneId = 12;
    for (const auto& c : cases) {
        SpinAngle = c.before;
        FrameRate = c.rate;
        GlLogClear();
        DrawFrameScene();
        const std::vector<GlCall> rotations = GlCallsNamed("glRotatef");
        ASSERT_EQ(rotations.size(), 1u);
        EXPECT_EQ(rotations[0].args, (std::vector<double>{c.before, 0, 0, 1})) << "the angle before the step";
        EXPECT_EQ(FloatBits(SpinAngle), FloatBits(c.after)) << c.before << " at " << c.rate;
    }
    SceneId = 0;
    SpinAngle = 0.0f;
    FrameRate = 0.0f;
}

TEST(SceneSpin, ResumesWhereItStoppedAfterOtherScenes) {
    SpinAngle = 0.0f;
    FrameRate = 60.0f;
    std::vector<double> angles;
    for (int32_t sceneId : {12, 12, 11, 5, 12}) {
        SceneId = sceneId;
        GlLogClear();
        DrawFrameScene();
        for (const GlCall& call : GlCallsNamed("glRotatef")) angles.push_back(call.args[0]);
    }
    EXPECT_EQ(angles, (std::vector<double>{0, 12, 24}));
    EXPECT_EQ(SpinAngle, 36.0f);
    SceneId = 0;
    SpinAngle = 0.0f;
    FrameRate = 0.0f;
}

// The spin is the frame's: drawing the scene itself, as the SVG export does
// after the frame, draws the angle it is given and steps nothing.
TEST(SceneSpin, DrawingASceneTwiceDrawsTheSamePicture) {
    SpinAngle = 30.0f;
    FrameRate = 60.0f;
    GlLogClear();
    DrawScene(12, FrameDrawing(12, 18.0f));
    const std::string first = GlLogText();
    GlLogClear();
    DrawScene(12, FrameDrawing(12, 18.0f));
    EXPECT_EQ(GlLogText(), first);
    ASSERT_EQ(GlCallsNamed("glRotatef").size(), 1u);
    EXPECT_EQ(GlCallsNamed("glRotatef")[0].args[0], 18.0);
    EXPECT_EQ(SpinAngle, 30.0f);
    SpinAngle = 0.0f;
    FrameRate = 0.0f;
}

}  // namespace
