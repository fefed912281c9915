// Presses counted by the window procedure and taken by their readers: a press
// that begins and ends between two frames acts once, an auto-repeat acts again
// only for N, '.' and ',', Shift is that of the press, and no reader takes
// another's key. Through the real window procedure and the idle pass's frame
// and save, against the recording GL and the scripted platform.
#include "app/window_proc.h"
#include "fake_platform.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "platform/platform.h"
#include "save/save_picture.h"
#include "system_state.h"
#include "temp_dir.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(KeyPresses, CountedPerKeyApartByShiftAndTakenOnce) {
    const struct {
        int key;
        int32_t held;  // plain presses of a key-down and two auto-repeats
    } rows[] = {
        {V_VK_F12, 1}, {V_VK_E, 1},           {V_VK_C, 1},           {V_VK_BACK, 1},
        {V_VK_W, 1},   {V_VK_N, 3},           {V_VK_OEM_PERIOD, 3},  {V_VK_OEM_COMMA, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        ResetSystemState();
        KeyDown(row.key);
        KeyDown(row.key, true);
        KeyDown(row.key, true);
        KeyUp(row.key);
        Tap(row.key, true);
        const int other = row.key == V_VK_E ? V_VK_C : V_VK_E;
        const KeyPresses others = TakeKeyPresses(other);
        EXPECT_EQ(others.plain + others.shifted, 0) << "another key's";
        const KeyPresses taken = TakeKeyPresses(row.key);
        EXPECT_EQ(taken.plain, row.held);
        EXPECT_EQ(taken.shifted, 1);
        const KeyPresses again = TakeKeyPresses(row.key);
        EXPECT_EQ(again.plain, 0) << "taken once";
        EXPECT_EQ(again.shifted, 0);
        EXPECT_EQ(KeyTable[row.key], 0) << "the slot follows the key as ever";
    }
    // Neither a system key nor a code outside the table counts.
    ResetSystemState();
    MainWindowProc(FakeWindow(), V_WM_SYSKEYDOWN, V_VK_E, 0);
    KeyDown(300);
    EXPECT_EQ(TakeKeyPresses(V_VK_E).plain, 0);
    EXPECT_EQ(TakeKeyPresses(300).plain, 0);
    EXPECT_EQ(TakeKeyPresses(300 - 256).plain, 0);
}

class PressesInTheLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        folder = MakeTempDir("vendrasso-presses-");
        Fake.picturesFolder = folder;
        GlSetFeedback({float(GL_PASS_THROUGH_TOKEN), 1.0f});
        glViewport(0, 0, 4, 2);
    }
    void TearDown() override {
        ResetSystemState();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

// The idle pass's own part: the frame, then the save from it.
void Pass() {
    RenderFrame();
    SavePictureOnKey();
}

int Files(const std::string& folder, const std::string& extension) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().extension() == extension;
    return count;
}

// How many steps of parameter i of scene (fine, in direction) from its start
// give its value now; -1 when none up to 9 does.
int StepsTaken(int32_t scene, int32_t i, int direction, bool fine) {
    const SceneParameter& parameter = SceneTable[scene].parameters[i];
    float value = parameter.start;
    for (int steps = 0; steps < 10; steps++) {
        if (ExploreValuesOf(scene)[i] == value) return steps;
        value = StepParameter(parameter, value, direction, fine);
    }
    return -1;
}

struct Case {
    const char* name;
    int key;
    bool shift;
    bool startOn;                  // explore mode on before the first pass
    std::function<void()> before;  // before every pass
    std::function<int()> state;    // after every pass
    std::vector<int> tapped;       // after a tap, then after one more pass
    std::vector<int> held;         // down, two auto-repeats, up: a pass after each
};

// Scene 7 (the epicycloids) has 16 parameters, so N's steps do not wrap.
const int32_t Scene = 7;

std::vector<Case> Cases(const std::string& folder) {
    auto nothing = [] {};
    return {
        {"F12", V_VK_F12, false, false, nothing, [folder] { return Files(folder, ".png"); }, {1, 1},
         {1, 1, 1, 1}},
        {"Shift+F12", V_VK_F12, true, false, nothing, [folder] { return Files(folder, ".svg"); },
         {1, 1}, {1, 1, 1, 1}},
        {"E", V_VK_E, false, false, nothing, [] { return int(Explore.on); }, {1, 1}, {1, 1, 1, 1}},
        {"C", V_VK_C, false, true, nothing, [] { return int(Explore.construction[Scene]); },
         {ConstructionOn, ConstructionOn}, {ConstructionOn, ConstructionOn, ConstructionOn, ConstructionOn}},
        {"Backspace", V_VK_BACK, false, true, [] { ChangeExploreValues(Scene)[0] = 0.5f; },
         [] { return int(ExploreValuesOf(Scene)[0] == SceneTable[Scene].parameters[0].start); }, {1, 0},
         {1, 0, 0, 0}},
        {"N", V_VK_N, false, true, nothing, [] { return int(Explore.selected[Scene]); }, {1, 1},
         {1, 2, 3, 3}},
        {"Shift+N", V_VK_N, true, true, nothing, [] { return int(Explore.selected[Scene]); }, {15, 15},
         {15, 14, 13, 13}},
        {".", V_VK_OEM_PERIOD, false, true, nothing, [] { return StepsTaken(Scene, 0, 1, false); },
         {1, 1}, {1, 2, 3, 3}},
        {"Shift+.", V_VK_OEM_PERIOD, true, true, nothing, [] { return StepsTaken(Scene, 0, 1, true); },
         {1, 1}, {1, 2, 3, 3}},
        {",", V_VK_OEM_COMMA, false, true, nothing, [] { return StepsTaken(Scene, 0, -1, false); },
         {1, 1}, {1, 2, 3, 3}},
    };
}

TEST_F(PressesInTheLoop, ATapBetweenFramesActsOnceAndRepeatsOnlyWhereTheyStep) {
    for (const Case& c : Cases(folder)) {
        for (bool hold : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (hold ? " held" : " tapped"));
            ResetSystemState();
            Fake.picturesFolder = folder;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove(entry.path());
            SceneId = Scene;
            Explore.on = c.startOn;
            std::vector<int> seen;
            auto pass = [&] {
                c.before();
                Pass();
                seen.push_back(c.state());
            };
            if (hold) {
                if (c.shift) KeyDown(V_VK_SHIFT);
                KeyDown(c.key);
                pass();
                KeyDown(c.key, true);
                pass();
                KeyDown(c.key, true);
                pass();
                KeyUp(c.key);
                if (c.shift) KeyUp(V_VK_SHIFT);
                pass();
                EXPECT_EQ(seen, c.held);
            } else {
                Tap(c.key, c.shift);
                pass();
                pass();
                EXPECT_EQ(seen, c.tapped);
            }
        }
    }
}

TEST_F(PressesInTheLoop, EachReaderTakesItsOwnKeyOnly) {
    SceneId = Scene;
    Explore.on = 1;
    // All in one gap between two frames: F12 alone and with Shift, C, N, '.'.
    Tap(V_VK_F12);
    Tap(V_VK_F12, true);
    Tap(V_VK_C);
    Tap(V_VK_N);
    Tap(V_VK_OEM_PERIOD);
    Pass();
    EXPECT_EQ(Files(folder, ".png"), 1);
    EXPECT_EQ(Files(folder, ".svg"), 1);
    EXPECT_EQ(Explore.on, 1) << "no E among them";
    EXPECT_EQ(Explore.construction[Scene], ConstructionOn);
    EXPECT_EQ(Explore.selected[Scene], 1);
    EXPECT_EQ(StepsTaken(Scene, 0, 1, false), 0) << "the step went to the parameter N selected";
    EXPECT_EQ(StepsTaken(Scene, 1, 1, false), 1);
    // The scene keys and keypad + read their slots as ever: + is taken, 9 holds.
    KeyDown(V_VK_ADD);
    Pass();
    EXPECT_EQ(SceneId, Scene + 1);
    EXPECT_EQ(KeyTable[V_VK_ADD], 0);
    KeyDown(V_VK_9);
    Pass();
    KeyUp(V_VK_9);
    Pass();
    EXPECT_EQ(SceneId, 9);
    EXPECT_EQ(KeyTable[V_VK_9], 0);
}

}  // namespace
