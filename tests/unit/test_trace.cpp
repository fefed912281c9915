// Trace mode in the frame: the point's motion at the previous frame's rate
// (a period's frames, the half-second hold, no step at rate 0 or paused), its
// keys through the real window procedure (once per press, also between two
// frames), the record that the frame draws from and the save reads, the
// readout's rows, and trace=1 in the page's address both ways.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "curves/curve_trace.h"
#include "frame/explore.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "scene/draw_scene.h"
#include "scene/trace_texts.h"
#include "system_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class TraceMode : public ::testing::Test {
protected:
    void SetUp() override { ResetSystemState(); }
    void TearDown() override { ResetSystemState(); }
};

// Frames of AdvanceTrace at rate until progress changes from 1 (the end) or
// reaches it; -1 past limit.
int FramesUntil(std::function<bool()> done, int limit) {
    for (int frames = 1; frames <= limit; frames++) {
        AdvanceTrace();
        if (done()) return frames;
    }
    return -1;
}

TEST_F(TraceMode, APeriodTakesItsFramesThenHoldsHalfASecondAndStartsAgain) {
    const struct {
        float rate, period;
        int frames;  // period x rate, to the end
        int held;    // frames at the end: half a second, the last one partly
    } cases[] = {
        {60.0f, 6.0f, 360, 30},   {30.0f, 1.5f, 45, 15},   {75.0f, 48.0f, 3600, 38},
        {144.0f, 3.0f, 432, 72},  {30.0f, 12.0f, 360, 15}, {59.94f, 6.0f, 360, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.period) + " s");
        ResetSystemState();
        Trace.on = 1;
        Trace.period = c.period;
        FrameRate = c.rate;
        // Evenly: after k frames k / (period x rate) of the way.
        for (int k = 1; k <= c.frames / 2; k++) AdvanceTrace();
        EXPECT_NEAR(Trace.progress, double(c.frames / 2) / (double(c.period) * double(c.rate)), 1e-12);
        EXPECT_EQ(FramesUntil([] { return Trace.progress == 1.0; }, 10000), c.frames - c.frames / 2);
        EXPECT_EQ(FramesUntil([] { return Trace.progress != 1.0; }, 10000), c.held);
        EXPECT_EQ(Trace.progress, 0.0) << "again from the start";
        EXPECT_EQ(Trace.held, 0.0);
    }
}

TEST_F(TraceMode, NoStepAtRateZeroPausedOrOff) {
    const struct {
        const char* name;
        unsigned char on, paused;
        float rate;
    } cases[] = {
        {"rate 0", 1, 0, 0.0f},
        {"paused", 1, 1, 60.0f},
        {"off", 0, 0, 60.0f},
    };
    for (const auto& c : cases) {
        for (double at : {0.25, 1.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
            ResetSystemState();
            Trace.on = c.on;
            Trace.paused = c.paused;
            FrameRate = c.rate;
            Trace.progress = at;
            Trace.held = at == 1.0 ? 0.25 : 0.0;
            for (int i = 0; i < 100; i++) AdvanceTrace();
            EXPECT_EQ(Trace.progress, at);
            EXPECT_EQ(Trace.held, at == 1.0 ? 0.25 : 0.0);
        }
    }
}

// The keys as the window procedure gets them, then one frame.
void Frame(std::initializer_list<int> taps, bool shift = false) {
    for (int key : taps) Tap(key, shift);
    RenderFrame();
}

TEST_F(TraceMode, KeysDoWhatTheySay) {
    SceneId = 3;
    Frame({V_VK_T});
    ASSERT_EQ(Trace.on, 1);
    EXPECT_EQ(Trace.period, 6.0f) << "6 s to start with";
    // Slower and faster by doubling, within 1.5 s and 48 s.
    const float slower[] = {12.0f, 24.0f, 48.0f, 48.0f};
    for (float period : slower) {
        Frame({V_VK_S});
        EXPECT_EQ(Trace.period, period);
    }
    const float faster[] = {24.0f, 12.0f, 6.0f, 3.0f, 1.5f, 1.5f};
    for (float period : faster) {
        Frame({V_VK_F});
        EXPECT_EQ(Trace.period, period);
    }
    // O and P step only while paused: a hundredth of the way, with Shift a thousandth.
    Trace.progress = 0.5;
    Frame({V_VK_P});
    EXPECT_EQ(Trace.progress, 0.5) << "running: no step";
    Frame({V_VK_SPACE});
    ASSERT_EQ(Trace.paused, 1);
    const struct {
        int key;
        bool shift;
        double progress;
    } steps[] = {
        {V_VK_P, false, 0.51}, {V_VK_P, false, 0.52}, {V_VK_O, false, 0.51},
        {V_VK_P, true, 0.511}, {V_VK_O, true, 0.510}, {V_VK_O, true, 0.509},
    };
    for (const auto& s : steps) {
        Frame({s.key}, s.shift);
        EXPECT_NEAR(Trace.progress, s.progress, 1e-12);
    }
    // The steps stop at both ends.
    Trace.progress = 0.995;
    Frame({V_VK_P});
    EXPECT_EQ(Trace.progress, 1.0);
    Trace.progress = 0.0005;
    Frame({V_VK_O});
    EXPECT_EQ(Trace.progress, 0.0);
    // Home: back to the start, paused or not.
    Trace.progress = 0.7;
    Frame({V_VK_HOME});
    EXPECT_EQ(Trace.progress, 0.0);
    EXPECT_EQ(Trace.paused, 1);
    Frame({V_VK_SPACE});
    EXPECT_EQ(Trace.paused, 0);
    Trace.progress = 1.0;
    Trace.held = 0.3;
    Frame({V_VK_HOME});
    EXPECT_EQ(Trace.progress, 0.0);
    EXPECT_EQ(Trace.held, 0.0);
    // T off and on again: a fresh run at the speed chosen.
    Trace.progress = 0.4;
    Frame({V_VK_SPACE, V_VK_T});
    EXPECT_EQ(Trace.on, 0);
    Frame({V_VK_T});
    EXPECT_EQ(Trace.on, 1);
    EXPECT_EQ(Trace.paused, 0);
    EXPECT_EQ(Trace.progress, 0.0);
    EXPECT_EQ(Trace.period, 1.5f);
}

TEST_F(TraceMode, KeysWhileTheModeIsOffAreDropped) {
    SceneId = 3;
    Frame({V_VK_SPACE, V_VK_S, V_VK_S, V_VK_F, V_VK_F, V_VK_F, V_VK_HOME});
    Frame({V_VK_T});
    EXPECT_EQ(Trace.paused, 0);
    EXPECT_EQ(Trace.period, 6.0f);
}

// Each key between two frames, and held over four (down, two auto-repeats,
// up): once per press either way.
TEST_F(TraceMode, EachKeyActsOncePerPressEvenBetweenTwoFrames) {
    const struct {
        const char* name;
        int key;
        bool shift, on, paused;
        std::function<int()> state;
        int once;
    } cases[] = {
        {"T", V_VK_T, false, false, false, [] { return int(Trace.on); }, 1},
        {"Space", V_VK_SPACE, false, true, false, [] { return int(Trace.paused); }, 1},
        {"Home", V_VK_HOME, false, true, true, [] { return int(std::lround(Trace.progress * 1000)); }, 0},
        {"P", V_VK_P, false, true, true, [] { return int(std::lround(Trace.progress * 1000)); }, 510},
        {"Shift+P", V_VK_P, true, true, true, [] { return int(std::lround(Trace.progress * 1000)); }, 501},
        {"O", V_VK_O, false, true, true, [] { return int(std::lround(Trace.progress * 1000)); }, 490},
        {"Shift+O", V_VK_O, true, true, true, [] { return int(std::lround(Trace.progress * 1000)); }, 499},
        {"S", V_VK_S, false, true, false, [] { return int(Trace.period * 10); }, 120},
        {"F", V_VK_F, false, true, false, [] { return int(Trace.period * 10); }, 30},
    };
    for (const auto& c : cases) {
        for (bool hold : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (hold ? " held" : " tapped"));
            ResetSystemState();
            SceneId = 3;
            Trace.on = c.on;
            Trace.paused = c.paused;
            Trace.progress = 0.5;
            std::vector<int> seen;
            // The fake counter stands still: the frame rate is infinite and the point does not run.
            auto pass = [&] {
                RenderFrame();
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
                EXPECT_EQ(seen, std::vector<int>(4, c.once));
            } else {
                Tap(c.key, c.shift);
                pass();
                pass();
                EXPECT_EQ(seen, std::vector<int>(2, c.once));
            }
        }
    }
}

TEST_F(TraceMode, TheKeysLeaveOtherReadersTheirsAndTheirsToThem) {
    SceneId = 3;
    // In one gap: T, Space, F, E and N.
    Frame({V_VK_T, V_VK_SPACE, V_VK_F, V_VK_E, V_VK_N});
    EXPECT_EQ(Trace.on, 1);
    EXPECT_EQ(Trace.paused, 1);
    EXPECT_EQ(Trace.period, 3.0f);
    EXPECT_EQ(Explore.on, 1);
    EXPECT_EQ(Explore.selected[3], 1);
    EXPECT_EQ(SceneId, 3) << "no scene key among them";
    // Explore mode's keys do not move the point.
    Trace.progress = 0.5;
    Frame({V_VK_OEM_PERIOD, V_VK_OEM_COMMA, V_VK_C, V_VK_BACK, V_VK_E});
    EXPECT_EQ(Trace.progress, 0.5);
    EXPECT_EQ(Trace.period, 3.0f);
}

// Frames with the fake counter a sixtieth of a second apart (to the tick).
void FramesAt60(int count) {
    for (int i = 0; i < count; i++) {
        Fake.counter += Fake.counterFrequency / 60;
        RenderFrame();
    }
}

TEST_F(TraceMode, PauseFreezesTheTraceOnlyAndTheSceneKeepsSpinning) {
    SceneId = 12;
    ClockStart(ProgramClock);
    Frame({V_VK_T});
    FramesAt60(3);
    // The first of them steps by the rate of the frame before, infinite on a
    // counter that stood still: no step.
    EXPECT_NEAR(Trace.progress, 2.0 / 360.0, 1e-6) << "the point runs at the previous frame's rate";
    Frame({V_VK_SPACE});
    const double paused = Trace.progress;
    const float spin = SpinAngle;
    FramesAt60(5);
    EXPECT_EQ(Trace.progress, paused);
    EXPECT_NE(SpinAngle, spin) << "scene 12 spins on";
}

// What the frame recorded, drawn by the frame with the cut on and by no one else.
TEST_F(TraceMode, TheFrameDrawsTheEditedValuesAtTheRecordedProgress) {
    SceneId = 3;
    Frame({V_VK_E, V_VK_N, V_VK_OEM_COMMA, V_VK_T, V_VK_SPACE});
    ASSERT_EQ(ExploreValuesOf(3)[1], 0.9f);
    Trace.progress = 0.37;
    GlLogClear();
    DrawFrameScene();
    const std::string framed = GlLogText();
    EXPECT_EQ(CurveTracing.on, 0) << "nothing after the scene draws cut";
    EXPECT_EQ(DrawnFrame.trace.on, 1);
    EXPECT_EQ(DrawnFrame.trace.progress, 0.37);
    EXPECT_EQ(DrawnFrame.drawing.values, ExploreValuesOf(3));
    // The same calls as the edited scene drawn directly at that progress.
    CurveTracing = CurveTrace{1, 0.37};
    GlLogClear();
    DrawScene(3, FrameDrawing(3, SpinAngle));
    CurveTracing.on = 0;
    EXPECT_EQ(GlLogText(), framed);
    // Trace off: the record says so and the drawing is today's.
    Frame({V_VK_T});
    GlLogClear();
    DrawFrameScene();
    const std::string untraced = GlLogText();
    EXPECT_EQ(DrawnFrame.trace.on, 0);
    GlLogClear();
    DrawScene(3, FrameDrawing(3, SpinAngle));
    EXPECT_EQ(GlLogText(), untraced);
}

// The texts PrintAt was given in the last frame, as "row text".
std::vector<std::string> PrintedRows() {
    std::vector<std::string> printed;
    double y = 0;
    for (const GlCall& call : GlLog) {
        if (call.name == "glTranslatef") y = call.args[1];
        if (call.name == "glCallLists")
            printed.push_back(std::to_string(int(584 - y) / 16) + " " +
                              std::string(call.data.begin(), call.data.end()));
    }
    return printed;
}

// The texts the overlay gives the SVG export, as "row text".
std::vector<std::string> Collected;
void Collect(int column, int row, const char* text, int) {
    Collected.push_back(std::to_string(row) + " " + (column ? std::to_string(column) + ": " : "") + text);
}

std::vector<std::string> RowsFrom(const std::vector<std::string>& rows, int first) {
    std::vector<std::string> kept;
    for (const std::string& row : rows)
        if (std::stoi(row) >= first) kept.push_back(row);
    return kept;
}

std::string Readout(int32_t scene) {
    char line[96];
    DescribeTrace(scene, DrawnFrame.drawing.values, line, sizeof line);
    return line;
}

const std::string KeysLine = "34 T off  Space pause  Home start  O P step  S F speed  M save";

TEST_F(TraceMode, TheReadoutSitsOnTheBottomRowsOrTheExplorePanelsAndHidesWithH) {
    SceneId = 5;
    Frame({V_VK_T});
    GlLogClear();
    RenderFrame();
    const std::vector<std::string> traced = PrintedRows();
    const std::string readout = Readout(5);
    ASSERT_FALSE(readout.empty());
    EXPECT_LE(readout.size(), 72u);
    EXPECT_EQ(RowsFrom(traced, 2), (std::vector<std::string>{KeysLine, "35 " + readout}));
    for (const std::string& row : traced) EXPECT_LE(row.size(), 3u + 72u) << row;
    // The gallery says nothing: the keys alone.
    SceneId = 0;
    GlLogClear();
    RenderFrame();
    EXPECT_EQ(RowsFrom(PrintedRows(), 2), std::vector<std::string>{KeysLine});
    // Explore mode on: the panel's row 34, alone there, and no keys line of
    // its own. The panel's glyphs are quads, so its lines are read as the
    // SVG export reads them.
    SceneId = 5;
    Frame({V_VK_E});
    GlLogClear();
    RenderFrame();
    EXPECT_EQ(RowsFrom(PrintedRows(), 2), std::vector<std::string>{}) << "nothing printed beside the panel";
    Collected.clear();
    DrawOverlayText(DrawnFrame, Collect);
    EXPECT_EQ(std::count(Collected.begin(), Collected.end(), "34 " + readout), 1);
    for (const std::string& row : Collected) {
        if (row != "34 " + readout) {
            EXPECT_NE(row.substr(0, 3), "34 ") << row;
        }
    }
    EXPECT_EQ(std::count(Collected.begin(), Collected.end(), KeysLine), 0);
    // H hides it, in and out of explore mode, and the help screen is as ever.
    for (bool explore : {true, false}) {
        SCOPED_TRACE(explore ? "explore on" : "explore off");
        Explore.on = explore;
        KeyDown(V_VK_H);
        GlLogClear();
        RenderFrame();
        const std::vector<std::string> help = PrintedRows();
        Trace.on = 0;
        GlLogClear();
        RenderFrame();
        EXPECT_EQ(PrintedRows(), help) << "nothing of the trace while H is held";
        KeyUp(V_VK_H);
        Trace.on = 1;
    }
    // Off: nothing on the bottom rows.
    Trace.on = 0;
    Explore.on = 0;
    GlLogClear();
    RenderFrame();
    EXPECT_EQ(RowsFrom(PrintedRows(), 2), std::vector<std::string>{});
}

TEST_F(TraceMode, TheAddressCarriesTraceAndOpensInIt) {
    SceneId = 5;
    Frame({V_VK_T});
    EXPECT_EQ(Fake.urlFragment, "scene=5&trace=1") << "trace alone: the scene, no values";
    ChangeExploreValues(5)[3] = 2.0f;
    Frame({});
    EXPECT_EQ(Fake.urlFragment, "scene=5&trace=1") << "values kept while explore mode is off are not its";
    Frame({V_VK_E});
    EXPECT_EQ(Fake.urlFragment, "scene=5&x_to=2&trace=1");
    const std::string both = Fake.urlFragment;
    Frame({V_VK_T});
    EXPECT_EQ(Fake.urlFragment, "scene=5&x_to=2");
    Frame({V_VK_E});
    EXPECT_EQ(Fake.urlFragment, "");
    Frame({V_VK_T});
    EXPECT_EQ(Fake.urlFragment, "scene=5&trace=1");
    Frame({V_VK_T});
    EXPECT_EQ(Fake.urlFragment, "") << "both off: the address loses it";

    const struct {
        std::string fragment;
        int32_t scene;
        unsigned char explore, trace;
    } cases[] = {
        {both, 5, 1, 1},
        {"scene=3&trace=1", 3, 0, 1},
        {"trace=1&scene=3&b=2.5", 3, 1, 1},
        {"scene=3&b=99&trace=1", 3, 0, 1},  // no value taken: trace alone
        {"scene=3", 3, 1, 0},               // as before: explore mode
        {"scene=3&b=2.5", 3, 1, 0},
        {"scene=3&trace=1.0", 3, 1, 0},     // anything but 1 itself is ignored
        {"scene=3&trace=01", 3, 1, 0},
        {"scene=3&trace=", 3, 1, 0},
        {"scene=3&trace", 3, 1, 0},
        {"scene=3&trace=true", 3, 1, 0},
        {"scene=3&Trace=1", 3, 1, 0},
        {"scene=3&trace=1 ", 3, 1, 0},
        {"scene=3&trace=0", 3, 1, 0},
        {"trace=1", -1, 0, 0},              // no scene: nothing
        {"scene=99&trace=1", -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        ResetSystemState();
        Fake.urlFragment = c.fragment;
        EXPECT_EQ(OpenSharedExplore(), c.scene);
        EXPECT_EQ(Explore.on, c.explore);
        EXPECT_EQ(Trace.on, c.trace);
    }
    ResetSystemState();
    Fake.urlFragment = both;
    SceneId = OpenSharedExplore();
    EXPECT_EQ(ExploreValuesOf(5)[3], 2.0f);
    Frame({});
    EXPECT_EQ(Fake.urlFragment, both) << "the link opens the same address";
}

}  // namespace
