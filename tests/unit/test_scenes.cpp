// Scene dispatch: for every scene the exact sequence of matrix calls and
// generator calls, the Bezier sets rebuilt every frame, and the spin of
// scene 12 at 720 degrees per second.
#include "frame/explore.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/render_frame.h"
#include "scene/draw_scene.h"
#include "scene/scene_draws.h"
#include "scene_call_lists.h"
#include "test_curves_log.h"

#include <limits>

namespace {

// The scene's calls as text, every float with all its digits.
std::string SceneLog(int32_t sceneId) {
    GlLogClear();
    DrawScene(sceneId, FrameDrawing(sceneId, 0.0f));
    return GlLogText();
}

// The lists name every row's parameters in the row's order, and the row's
// start values are the arguments of the scene's own calls, bit for bit.
TEST(SceneDispatch, TheCallListsCoverEveryRowOfTheSceneTable) {
    ASSERT_EQ(SceneCallLists().size(), size_t(SceneCount));
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        SCOPED_TRACE(scene);
        const SceneEntry& row = SceneTable[scene];
        const SceneCallList& list = SceneCallLists()[size_t(scene)];
        ASSERT_EQ(list.names.size(), size_t(row.parameterCount));
        ASSERT_EQ(list.specified.size(), size_t(row.parameterCount));
        for (int32_t k = 0; k < row.parameterCount; k++) {
            EXPECT_EQ(row.parameters[k].name, list.names[size_t(k)]);
            EXPECT_EQ(FloatBits(StartValuesOf(scene)[k]), FloatBits(list.specified[size_t(k)])) << list.names[size_t(k)];
        }
    }
}

TEST(SceneDispatch, EachSceneMakesItsCallsInOrder) {
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        SpinAngle = 0.0f;
        FrameRate = 0.0f;
        const std::string expected = ExpectedSceneLog(scene, SceneCallLists()[size_t(scene)].specified);
        EXPECT_EQ(SceneLog(scene), expected) << "scene " << scene;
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
    for (int32_t sceneId : {-1, SceneCount, 1000}) EXPECT_EQ(SceneLog(sceneId), "") << sceneId;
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
