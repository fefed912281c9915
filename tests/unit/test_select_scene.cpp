// Scene selection: +/- step once per key-down and stop at the ends, scene
// keys hold the scene in a fixed order of precedence, and the frame's order.
#include "gl_recorder.h"
#include "platform/platform.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "system_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

// Each test starts from reset process-wide state, because the scene, the key slots and the frame
// rate are globals that would otherwise carry over from the test before.
class SelectSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSystemState(); }
};

TEST_F(SelectSceneTest, Rules) {
    struct Row {
        const char* name;
        int32_t start;
        // Slots of KeyTable set to 1 before the single SelectScene call; their order here has no
        // effect, since the table keeps none.
        std::vector<int> keys;
        int32_t scene;
        unsigned char plus, minus;  // slots 107 and 109 afterwards
    };
    // The cases pin precedence as well as steps. With plus and minus both down, scene 4 becomes 5,
    // plus's slot is cleared and minus's stays 1. With 9 down as well as plus, the scene is 9, yet
    // plus is still used up. W, 3 and 0 together give 3.
    const Row rows[] = {
        {"plus steps", 4, {V_VK_ADD}, 5, 0, 0},
        {"plus stops at 12", 12, {V_VK_ADD}, 12, 0, 0},
        {"plus from the typed curve stays", 13, {V_VK_ADD}, 13, 0, 0},
        {"minus from the typed curve is 12", 13, {V_VK_SUBTRACT}, 12, 0, 0},
        {"a row without a key is no key", 6, {0}, 6, 0, 0},
        {"minus steps", 4, {V_VK_SUBTRACT}, 3, 0, 0},
        {"minus stops at 0", 0, {V_VK_SUBTRACT}, 0, 0, 0},
        {"plus wins, minus waits", 4, {V_VK_ADD, V_VK_SUBTRACT}, 5, 0, 1},
        {"scene key beats plus", 4, {V_VK_ADD, '9'}, 9, 0, 0},
        {"digit 1", 0, {'1'}, 1, 0, 0},
        {"digit 0 is scene 10", 0, {'0'}, 10, 0, 0},
        {"Q", 0, {'Q'}, 11, 0, 0},
        {"W", 0, {'W'}, 12, 0, 0},
        {"Y", 0, {'Y'}, 13, 0, 0},
        {"W wins over Y", 0, {'Y', 'W'}, 12, 0, 0},
        {"Y wins over A", 0, {'A', 'Y'}, 13, 0, 0},
        {"plus does not reach 13", 12, {V_VK_ADD}, 12, 0, 0},
        {"plus stays at 13", 13, {V_VK_ADD}, 13, 0, 0},
        {"minus from 13 goes to 12", 13, {V_VK_SUBTRACT}, 12, 0, 0},
        {"A", 7, {'A'}, 0, 0, 0},
        {"earlier key wins", 0, {'W', '3', '0'}, 3, 0, 0},
        {"A loses to every other", 0, {'A', 'Q'}, 11, 0, 0},
        {"nothing held keeps the scene", 6, {}, 6, 0, 0},
        {"other keys do nothing", 6, {'B', 'Z', V_VK_F1, V_VK_RETURN}, 6, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for the whole test, not once a row, so without this reset the keys of
        // one row would still be down in the next.
        ResetSystemState();
        SceneId = row.start;
        for (int key : row.keys) KeyTable[key] = 1;
        SelectScene();
        EXPECT_EQ(SceneId, row.scene);
        EXPECT_EQ(KeyTable[V_VK_ADD], row.plus);
        EXPECT_EQ(KeyTable[V_VK_SUBTRACT], row.minus);
        // Scene keys must stay down after the call: only plus and minus are used up, which is what
        // makes them step once per key-down while a held scene key keeps its scene.
        for (int key : row.keys) {
            if (key != V_VK_ADD && key != V_VK_SUBTRACT) {
                EXPECT_EQ(KeyTable[key], 1) << key;
            }
        }
    }
}

TEST_F(SelectSceneTest, WaitingMinusActsInTheNextFrame) {
    SceneId = 4;
    KeyTable[V_VK_ADD] = 1;
    KeyTable[V_VK_SUBTRACT] = 1;
    // The first call takes plus, 4 to 5, and leaves minus at 1; the second takes minus, 5 back to
    // 4. The cleared slot tells this from two calls that did nothing.
    SelectScene();
    SelectScene();
    EXPECT_EQ(SceneId, 4);
    EXPECT_EQ(KeyTable[V_VK_SUBTRACT], 0);
}

TEST_F(SelectSceneTest, FrameRunsItsStepsInOrder) {
    RenderFrame();
    std::vector<std::string> names;
    for (const GlCall& call : GlLog) names.push_back(call.name);
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(GlCallText(GlLog[0]), GlCallText({"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}, {}}));
    EXPECT_EQ(names[1], "glLoadIdentity");  // the camera
    // The first colour call is searched for, so the test does not depend on how many calls the
    // view transform makes; the assertion after the loop stops the test if there is none.
    size_t white = 0;
    while (white < GlLog.size() && GlLog[white].name != "glColor3f") white++;
    ASSERT_LT(white, GlLog.size());
    EXPECT_EQ(GlLog[white].args, (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(GlLog[white - 1].name, "glTranslatef");  // right after the view transform
    auto enable = GlCallsNamed("glEnable");
    ASSERT_FALSE(enable.empty());
    EXPECT_EQ(enable.front().args[0], GL_TEXTURE_2D);
    EXPECT_EQ(GlCallText(GlLog.back()), GlCallText({"glDisable", {GL_TEXTURE_2D}, {}}));
    // The reset leaves the rate at 0, so any other value was set by this RenderFrame call.
    EXPECT_NE(FrameRate, 0.0f);  // measured in this frame
}
