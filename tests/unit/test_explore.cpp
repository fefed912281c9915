// Explore mode against the recording GL: every parameter of every scene feeds
// exactly the generator argument it names, clamps at both ends, steps by a
// tenth with Shift, and Backspace gives back the start stream bit for bit;
// every value in range draws finite vertices within the segment caps; the
// panel's texts and cells; the keys and the wheel.
#include "app/window_proc.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "platform/platform.h"
#include "scene/draw_scene.h"
#include "scene_call_lists.h"
#include "frame/explore.h"
#include "scene/explore_texts.h"
#include "scene/rolling_closure.h"
#include "scene/typed_curve_scene.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "system_state.h"
#include "test_curves_log.h"
#include "text/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Values = SceneValues;

// The rows whose parameters are all shown: every scene but the gallery and
// the typed curve, whose letters come and go with its equation
// (test_typed_curve_scene.cpp).
std::vector<int32_t> ScenesWithParameters() {
    std::vector<int32_t> scenes;
    for (int32_t scene = 0; scene < SceneCount; scene++)
        if (SceneTable[scene].parameterCount > 0 && scene != TypedCurveScene) scenes.push_back(scene);
    return scenes;
}

std::string ExpectedLog(int32_t scene, const Values& values) { return ExpectedSceneLog(scene, values); }

// The scene as the frame draws it now, without the marker of the selected point.
std::string SceneLog(int32_t scene) {
    SceneDrawing drawing = FrameDrawing(scene, 0.0f);
    drawing.marked = -1;
    GlLogClear();
    DrawScene(scene, drawing);
    return GlLogText();
}

Values StartValues(int32_t scene) {
    Values values;
    for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++)
        values.push_back(SceneTable[scene].parameters[i].start);
    return values;
}

Values CurrentValues(int32_t scene) {
    return Values(ExploreValuesOf(scene), ExploreValuesOf(scene) + SceneTable[scene].parameterCount);
}

// One frame's key handling with keys pressed in turn before it and released
// after it, the release seen by a frame.
void Frame(int32_t scene, std::initializer_list<int> keys = {}) {
    for (int key : keys) KeyDown(key);
    ExploreOnKeys(scene);
    for (int key : keys) KeyUp(key);
    ExploreOnKeys(scene);
}

void TurnOn(int32_t scene) {
    Frame(scene, {V_VK_E});
    ASSERT_EQ(Explore.on, 1);
}

void Select(int32_t scene, int32_t parameter) {
    for (int32_t i = 0; i < parameter; i++) Frame(scene, {V_VK_N});
    ASSERT_EQ(Explore.selected[scene], parameter);
}

// The float nearest the decimal start + k x step, worked out in whole
// ten-thousandths (no start or step of the table, nor a tenth of a step, has
// more places) and read by strtof.
float GridValue(float start, float step, long long k) {
    const long long units = std::llround(double(start) * 1e4) + k * std::llround(double(step) * 1e4);
    char text[40];
    std::snprintf(text, sizeof text, "%llde-4", units);
    return std::strtof(text, nullptr);
}

// A step from the start as a user sees it: a real value by its step (a tenth
// with Shift), a whole number by 1, a segment count by 10 (1 with Shift), on
// the grid from the start; clamped.
float Stepped(const SceneParameter& p, float sign, bool fine) {
    float step = p.kind == WholeParameter ? 1.0f
                 : p.kind == SegmentParameter ? (fine ? 1.0f : 10.0f)
                 : (fine ? p.step / 10.0f : p.step);
    return std::min(std::max(GridValue(p.start, step, sign > 0 ? 1 : -1), p.low), p.high);
}

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class ExploreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSystemState(); }
    void TearDown() override { ResetSystemState(); }
};

}  // namespace

TEST_F(ExploreTest, TheStartValuesAreTheScenesOwnArguments) {
    EXPECT_EQ(SceneTable[0].parameterCount, 0) << "the gallery has none";
    for (int32_t scene : ScenesWithParameters()) {
        SCOPED_TRACE(scene);
        const SceneEntry& row = SceneTable[scene];
        const std::string off = SceneLog(scene);
        EXPECT_EQ(off, ExpectedLog(scene, SceneCallLists()[size_t(scene)].specified));
        TurnOn(scene);
        EXPECT_EQ(SceneLog(scene), off) << "on, at the start values";
        for (int32_t i = 0; i < row.parameterCount; i++) {
            const SceneParameter& p = row.parameters[i];
            EXPECT_LE(p.low, p.start) << p.name;
            EXPECT_GE(p.high, p.start) << p.name;
        }
        ResetSystemState();
    }
}

TEST_F(ExploreTest, EachStepChangesExactlyItsArgumentAndClampsAtBothEnds) {
    for (int32_t scene : ScenesWithParameters()) {
        const SceneEntry& row = SceneTable[scene];
        for (int32_t k = 0; k < row.parameterCount; k++) {
            const SceneParameter& p = row.parameters[k];
            SCOPED_TRACE(testing::Message() << "scene " << scene << " " << p.name);
            ResetSystemState();
            TurnOn(scene);
            Select(scene, k);
            const std::string start = SceneLog(scene);
            for (bool fine : {false, true}) {
                Values expected = StartValues(scene);
                expected[k] = Stepped(p, 1.0f, fine);
                ASSERT_NE(Bits(expected[k]), Bits(p.start));
                if (fine)
                    Frame(scene, {V_VK_SHIFT, V_VK_OEM_PERIOD});
                else
                    Frame(scene, {V_VK_OEM_PERIOD});
                EXPECT_EQ(CurrentValues(scene), expected) << (fine ? "Shift step" : "step");
                EXPECT_EQ(SceneLog(scene), ExpectedLog(scene, expected));
                if (row.spinParameter != k) {
                    EXPECT_NE(SceneLog(scene), start);
                }
                Frame(scene, {V_VK_BACK});
                EXPECT_EQ(SceneLog(scene), start) << "Backspace";
                EXPECT_EQ(Bits(ExploreValuesOf(scene)[k]), Bits(p.start));
            }
            // The step down is the step up's mirror.
            Frame(scene, {V_VK_OEM_COMMA});
            EXPECT_EQ(ExploreValuesOf(scene)[k], Stepped(p, -1.0f, false));
            // At either end a step further stays there.
            ChangeExploreValues(scene)[k] = p.high;
            Frame(scene, {V_VK_OEM_PERIOD});
            EXPECT_EQ(ExploreValuesOf(scene)[k], p.high);
            ChangeExploreValues(scene)[k] = p.low;
            Frame(scene, {V_VK_OEM_COMMA});
            EXPECT_EQ(ExploreValuesOf(scene)[k], p.low);
        }
    }
}

TEST_F(ExploreTest, TheSpinParameterIsTheFramesRate) {
    SceneId = 12;
    TurnOn(12);
    Select(12, 3);
    Frame(12, {V_VK_OEM_PERIOD});
    FrameRate = 50.0f;
    SpinAngle = 0.0f;
    AdvanceSpin();
    EXPECT_EQ(SpinAngle, 15.0f) << "750 degrees a second over 50 frames a second";
    Frame(12, {V_VK_E});  // off: the specified 720
    AdvanceSpin();
    EXPECT_EQ(SpinAngle, float(15.0 + 720.0 / 50.0));
}

TEST_F(ExploreTest, BackspaceAndOffGiveBackTheStartStreamAndOnAgainTheValuesAsLeft) {
    for (int32_t scene : ScenesWithParameters()) {
        SCOPED_TRACE(scene);
        ResetSystemState();
        const std::string off = SceneLog(scene);
        TurnOn(scene);
        for (int32_t k = 0; k < SceneTable[scene].parameterCount; k++) {
            Frame(scene, {V_VK_OEM_PERIOD});
            Frame(scene, {V_VK_N});
        }
        Frame(scene, {V_VK_C});
        const Values edited = CurrentValues(scene);
        const std::string editedLog = SceneLog(scene);
        EXPECT_NE(editedLog, off);
        Frame(scene, {V_VK_E});
        EXPECT_EQ(SceneLog(scene), off) << "off draws the specified picture";
        Frame(scene, {V_VK_E});
        EXPECT_EQ(CurrentValues(scene), edited) << "on again: the values as they were left";
        EXPECT_EQ(SceneLog(scene), editedLog);
        Frame(scene, {V_VK_BACK});
        EXPECT_EQ(SceneLog(scene), off) << "Backspace: the start stream, byte for byte";
        const Values start = StartValues(scene);
        for (size_t k = 0; k < start.size(); k++) EXPECT_EQ(Bits(ExploreValuesOf(scene)[k]), Bits(start[k]));
    }
}

TEST_F(ExploreTest, EachSceneKeepsItsOwnValues) {
    TurnOn(3);
    Frame(3, {V_VK_OEM_PERIOD});
    Frame(2, {V_VK_OEM_COMMA});
    EXPECT_EQ(ExploreValuesOf(3)[0], 3.1f);
    EXPECT_EQ(ExploreValuesOf(2)[0], 0.9f);
    Frame(2, {V_VK_BACK});
    EXPECT_EQ(ExploreValuesOf(2)[0], 1.0f);
    EXPECT_EQ(ExploreValuesOf(3)[0], 3.1f) << "Backspace acts on the current scene only";
}

TEST_F(ExploreTest, KeysActAsTheyShould) {
    // E acts once per press, however many frames its auto-repeats go on.
    KeyDown(V_VK_E);
    for (int frame = 0; frame < 3; frame++) {
        ExploreOnKeys(3);
        KeyDown(V_VK_E, true);
    }
    EXPECT_EQ(Explore.on, 1);
    KeyUp(V_VK_E);
    ExploreOnKeys(3);
    EXPECT_EQ(Explore.on, 1);
    // N and Shift+N step through the parameters and wrap.
    Frame(3, {V_VK_N});
    EXPECT_EQ(Explore.selected[3], 1);
    Frame(3, {V_VK_SHIFT, V_VK_N});
    Frame(3, {V_VK_SHIFT, V_VK_N});
    EXPECT_EQ(Explore.selected[3], 2) << "Shift+N from the first wraps to the last";
    Frame(3, {V_VK_N});
    EXPECT_EQ(Explore.selected[3], 0);
    // The value keys take one step per key-down, held or not.
    KeyDown(V_VK_OEM_PERIOD);
    ExploreOnKeys(3);
    ExploreOnKeys(3);
    EXPECT_EQ(ExploreValuesOf(3)[0], 3.1f);
    KeyUp(V_VK_OEM_PERIOD);
    // The wheel: 120 a notch, the rest kept for the next frame.
    WheelDelta = 240;
    ExploreOnKeys(3);
    EXPECT_EQ(ExploreValuesOf(3)[0], 3.3f);
    WheelDelta = -60;
    ExploreOnKeys(3);
    EXPECT_EQ(WheelDelta, -60);
    WheelDelta -= 60;
    ExploreOnKeys(3);
    EXPECT_EQ(WheelDelta, 0);
    EXPECT_EQ(ExploreValuesOf(3)[0], 3.2f);
    // C: as specified, on for every curve, off for every curve, as specified.
    const std::vector<Construction> cycle = {ConstructionOn, ConstructionOff, ConstructionAsSpecified};
    for (Construction next : cycle) {
        Frame(3, {V_VK_C});
        EXPECT_EQ(Explore.construction[3], next);
    }
    // With the mode off the keys and the wheel do nothing.
    Frame(3, {V_VK_E});
    const Values before = CurrentValues(3);
    WheelDelta = 360;
    Frame(3, {V_VK_OEM_PERIOD, V_VK_N, V_VK_C});
    EXPECT_EQ(CurrentValues(3), before);
    EXPECT_EQ(Explore.selected[3], 0);
    EXPECT_EQ(Explore.construction[3], ConstructionAsSpecified);
    EXPECT_EQ(WheelDelta, 0) << "a turn while off is not kept for later";
}

TEST_F(ExploreTest, TheConstructionCycleTurnsEveryCurvesGeometryOnAndOff) {
    TurnOn(6);
    Frame(6, {V_VK_C});
    EXPECT_EQ(SceneLog(6), ExpectedSceneLog(6, StartValues(6), ConstructionOn));
    Frame(6, {V_VK_C});
    EXPECT_EQ(SceneLog(6), ExpectedSceneLog(6, StartValues(6), ConstructionOff));
    EXPECT_TRUE(GlCallsNamed("glColor3f").empty());
}

TEST_F(ExploreTest, TheBezierPointBeingChangedIsMarked) {
    TurnOn(1);
    Select(1, 5);  // A3 y: the point (0.5, 2)
    GlLogClear();
    DrawScene(1, FrameDrawing(1, 0.0f));
    std::vector<Primitive> primitives = RecordedPrimitives();
    ASSERT_FALSE(primitives.empty());
    const Primitive& mark = primitives.back();
    EXPECT_EQ(mark.mode, GL_LINE_LOOP);
    ASSERT_EQ(mark.vertices.size(), 4u);
    EXPECT_FLOAT_EQ((mark.vertices[0].x + mark.vertices[2].x) / 2, 0.5f);
    EXPECT_FLOAT_EQ((mark.vertices[0].y + mark.vertices[2].y) / 2, 2.0f);
    Frame(1, {V_VK_E});
    GlLogClear();
    DrawScene(1, FrameDrawing(1, 0.0f));
    EXPECT_NE(RecordedPrimitives().back().mode, GL_LINE_LOOP) << "no mark with the mode off";
}

// The values of parameter p a link can give: both ends, 31 between them,
// and where the range holds 0, 0 itself, the subnormals and the smallest
// normal floats next to it; whole numbers and counts only whole. A radius
// that never reaches 0 is given only from half its Shift step on.
std::vector<float> LinkValues(const SceneParameter& p) {
    std::vector<float> values = {p.low, p.high};
    for (int i = 1; i < 32; i++) values.push_back(p.low + (p.high - p.low) * float(i) / 32.0f);
    if (p.kind != RealParameter) {
        for (float& value : values) value = std::round(value);
        return values;
    }
    const float smallest = std::numeric_limits<float>::denorm_min();
    const float normal = std::numeric_limits<float>::min();
    const float halfShiftStep = 0.0005f;
    for (float value : {0.0f, smallest, -smallest, 2 * smallest, normal, -normal, halfShiftStep, -halfShiftStep})
        values.push_back(value);
    std::vector<float> given;
    for (float value : values)
        if (value >= p.low && value <= p.high && (!p.notZero || std::fabs(value) >= 0.0005f)) given.push_back(value);
    return given;
}

// Every value a link can give to every parameter, the others at their start,
// and every parameter at its low and at its high end together.
TEST_F(ExploreTest, EveryValueALinkCanGiveDrawsFiniteVerticesWithinTheCaps) {
    const SceneParameter& r = SceneTable[7].parameters[0];
    ASSERT_TRUE(r.notZero);
    EXPECT_EQ(LinkValues(r).size(), 34u) << "both ends, the 30 between them but 0, and +-0.0005";
    for (int32_t scene : ScenesWithParameters()) {
        const SceneEntry& row = SceneTable[scene];
        float cap = 0;
        for (int32_t k = 0; k < row.parameterCount; k++)
            if (row.parameters[k].kind == SegmentParameter) cap = std::max(cap, row.parameters[k].high);
        ASSERT_GT(cap, 0) << "scene " << scene << " has its segment count";
        std::vector<Values> cases;
        for (int32_t k = 0; k < row.parameterCount; k++)
            for (float value : LinkValues(row.parameters[k])) {
                Values v = StartValues(scene);
                v[k] = value;
                cases.push_back(v);
            }
        for (bool high : {false, true}) {
            Values v = StartValues(scene);
            for (int32_t k = 0; k < row.parameterCount; k++)
                v[k] = high ? row.parameters[k].high : row.parameters[k].low;
            cases.push_back(v);
        }
        for (const Values& v : cases) {
            std::copy(v.begin(), v.end(), ChangeExploreValues(scene));
            Explore.on = 1;
            SceneLog(scene);
            size_t vertices = 0, largest = 0;
            bool finite = true;
            for (const GlCall& call : GlLog) {
                if (call.name == "glBegin") vertices = 0;
                if (call.name != "glVertex3fv") continue;
                largest = std::max(largest, ++vertices);
                for (double c : call.args) finite = finite && std::isfinite(c);
            }
            ASSERT_TRUE(finite) << "scene " << scene << ::testing::PrintToString(v);
            ASSERT_LE(largest, size_t(cap) + 2) << "scene " << scene;  // n + 1 and the lemniscate's origin
        }
    }
}

// ---- The grid ----

TEST_F(ExploreTest, StepsLandOnTheGridOfTheStartAndTheStep) {
    // Ten steps down from 1 by 0.1: 0 exactly (float sums give -7.45e-08).
    const SceneParameter& a = SceneTable[4].parameters[0];
    ASSERT_EQ(a.start, 1.0f);
    ASSERT_EQ(a.step, 0.1f);
    float value = a.start;
    for (int i = 0; i < 10; i++) value = StepParameter(a, value, -1, false);
    EXPECT_EQ(Bits(value), Bits(0.0f));
    // Every real parameter, up to 40 steps (or Shift steps) out either way,
    // as far as the range has points, and as many back: each on the grid, and
    // back at the start bits.
    for (int32_t scene : ScenesWithParameters()) {
        const SceneEntry& row = SceneTable[scene];
        for (int32_t k = 0; k < row.parameterCount; k++) {
            const SceneParameter& p = row.parameters[k];
            if (p.kind != RealParameter || p.notZero) continue;
            for (bool fine : {false, true}) {
                for (int direction : {1, -1}) {
                    SCOPED_TRACE(testing::Message() << "scene " << scene << " " << p.name
                                                    << (fine ? " Shift" : "") << (direction > 0 ? " up" : " down"));
                    const float step = fine ? p.step / 10.0f : p.step;
                    int points = 0;
                    for (float next; points < 40; points++) {
                        next = GridValue(p.start, step, direction * (points + 1));
                        if (next > p.high || next < p.low) break;
                    }
                    ASSERT_GT(points, 0);
                    value = p.start;
                    for (int i = 1; i <= points; i++) {
                        value = StepParameter(p, value, direction, fine);
                        ASSERT_EQ(Bits(value), Bits(GridValue(p.start, step, direction * i))) << i;
                    }
                    for (int i = points - 1; i >= 0; i--) {
                        value = StepParameter(p, value, -direction, fine);
                        ASSERT_EQ(Bits(value), Bits(GridValue(p.start, step, direction * i))) << i;
                    }
                    EXPECT_EQ(Bits(value), Bits(p.start));
                }
            }
        }
    }
}

TEST_F(ExploreTest, AValueOffTheGridStepsOntoIt) {
    const SceneParameter& b = SceneTable[3].parameters[1];  // 1, steps of 0.1
    const SceneParameter& d = SceneTable[6].parameters[1];  // 1 in 0 to 3
    const struct {
        const SceneParameter& p;
        float value;
        int direction;
        bool fine;
        float next;
    } cases[] = {
        {b, 0.95f, 1, false, 1.0f},   {b, 0.95f, -1, false, 0.9f},
        {b, 0.955f, 1, true, 0.96f},  {b, 0.955f, -1, true, 0.95f},
        {b, 0.9f, 1, false, 1.0f},    {b, 0.9f, -1, false, 0.8f},   // on it: the next point
        {b, 4.95f, 1, false, 5.0f},   {b, 0.15f, -1, false, 0.1f},
        {d, 0.0f, 1, false, 0.1f},    {d, 2.999f, 1, false, 3.0f},
        // A value nearer a point than that point's own float: still the next point.
        {b, std::nextafter(0.9f, 1.0f), -1, false, 0.9f},
        {b, std::nextafter(0.9f, 0.0f), 1, false, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.name << " " << c.value << (c.direction > 0 ? " up" : " down"));
        EXPECT_EQ(Bits(StepParameter(c.p, c.value, c.direction, c.fine)), Bits(c.next));
    }
}

TEST_F(ExploreTest, ANonZeroParameterStepsPastZero) {
    const SceneParameter& r = SceneTable[7].parameters[0];  // -0.1, steps of 0.01, never 0
    ASSERT_TRUE(r.notZero);
    float value = -0.03f;
    std::vector<float> seen;
    for (int i = 0; i < 5; i++) seen.push_back(value = StepParameter(r, value, 1, false));
    EXPECT_EQ(seen, (std::vector<float>{-0.02f, -0.01f, 0.01f, 0.02f, 0.03f}));
    seen.clear();
    value = 0.002f;
    for (int i = 0; i < 4; i++) seen.push_back(value = StepParameter(r, value, -1, true));
    EXPECT_EQ(seen, (std::vector<float>{0.001f, -0.001f, -0.002f, -0.003f})) << "Shift";
    // From a link's value half a Shift step from 0, either way past it.
    EXPECT_EQ(StepParameter(r, 0.0005f, -1, false), -0.01f);
    EXPECT_EQ(StepParameter(r, 0.0005f, 1, false), 0.01f);
    EXPECT_EQ(StepParameter(r, -0.0005f, 1, true), 0.001f);
}

TEST_F(ExploreTest, AStepStoppedAtAnEndIsSaidUntilTheNextThatMoves) {
    const SceneParameter& n = SceneTable[1].parameters[24];  // 50, 3 to 300, steps of 10
    ASSERT_EQ(n.low, 3.0f);
    TurnOn(1);
    Select(1, 24);
    auto press = [](std::initializer_list<int> keys) { Frame(1, keys); };
    for (int i = 0; i < 4; i++) press({V_VK_OEM_COMMA});
    EXPECT_EQ(ExploreValuesOf(1)[24], 10.0f);
    EXPECT_EQ(Explore.stoppedAtEnd, 0) << "moved freely";
    press({V_VK_OEM_COMMA});
    EXPECT_EQ(ExploreValuesOf(1)[24], 3.0f);
    EXPECT_EQ(Explore.stoppedAtEnd, 1) << "0 is below the range: clamped";
    press({V_VK_OEM_COMMA});
    EXPECT_EQ(ExploreValuesOf(1)[24], 3.0f);
    EXPECT_EQ(Explore.stoppedAtEnd, 1) << "already at the end";
    press({V_VK_OEM_PERIOD});
    EXPECT_EQ(ExploreValuesOf(1)[24], 10.0f) << "off the grid at the end, back onto it";
    EXPECT_EQ(Explore.stoppedAtEnd, 0);
    // Each of N, Backspace, E and another scene forgets it.
    for (int key : {V_VK_N, V_VK_BACK, V_VK_E}) {
        Explore.on = 1;
        Explore.selected[1] = 24;
        ChangeExploreValues(1)[24] = 3.0f;
        press({V_VK_OEM_COMMA});
        ASSERT_EQ(Explore.stoppedAtEnd, 1);
        Frame(1, {key});
        EXPECT_EQ(Explore.stoppedAtEnd, 0) << key;
    }
    Explore.on = 1;
    Explore.selected[1] = 24;
    press({V_VK_OEM_COMMA});
    ChangeExploreValues(1)[24] = 300.0f;
    press({V_VK_OEM_PERIOD});
    ASSERT_EQ(Explore.stoppedAtEnd, 1) << "the top end too";
    Frame(2);
    EXPECT_EQ(Explore.stoppedAtEnd, 0) << "another scene";
}

// ---- The panel ----

namespace {

const unsigned ListBase = 2000;

// The overlay as the call stream draws it: "print column row set text" per
// PrintAt and per run of glyph squares along a row (the panel's), "back
// column row cells" per untextured quad over whole cells and the glyphs'
// overhang, "colour r g b" per change of the current colour.
std::vector<std::string> PanelLines() {
    std::vector<std::string> lines;
    double x = 0, y = 0, base = 0;
    double colour[3] = {1, 1, 1};
    bool texturing = true, quads = false;
    double s = 0, t = 0;
    std::vector<std::vector<double>> corners;  // x, y, s, t of the open quad
    double penX = 0, penY = 0;                 // where the next glyph of the run would go
    auto line = [&](const char* format, auto... args) {
        char text[200];
        std::snprintf(text, sizeof text, format, args...);
        lines.push_back(text);
    };
    for (const GlCall& call : GlLog) {
        if (call.name == "glTranslatef") {
            x = call.args[0];
            y = call.args[1];
        } else if (call.name == "glListBase") {
            base = call.args[0];
        } else if (call.name == "glCallLists") {
            line("print %g %g %g %s", x / 11, (584 - y) / 16, (base - ListBase + 32) / 128,
                 std::string(call.data.begin(), call.data.end()).c_str());
        } else if (call.name == "glColor3f") {
            if (call.args[0] == colour[0] && call.args[1] == colour[1] && call.args[2] == colour[2])
                continue;
            std::copy(call.args.begin(), call.args.end(), colour);
            line("colour %g %g %g", colour[0], colour[1], colour[2]);
            penX = -1;  // a new colour starts a new run
        } else if (call.name == "glEnable" || call.name == "glDisable") {
            if (call.args[0] == GL_TEXTURE_2D) texturing = call.name == "glEnable";
        } else if (call.name == "glBegin") {
            quads = call.args[0] == GL_QUADS;
            corners.clear();
            penX = -1;
        } else if (call.name == "glTexCoord2f") {
            s = call.args[0];
            t = call.args[1];
        } else if (call.name == "glVertex2i" && quads) {
            corners.push_back({call.args[0], call.args[1], s, t});
            if (corners.size() < 4) continue;
            const double x0 = corners[0][0], y0 = corners[0][1];
            if (!texturing) {
                line("back %g %g %g", x0 / 11, (584 - y0) / 16, (corners[1][0] - x0 - 5) / 11);
            } else {
                const int code = int(corners[0][2] * 16) + 16 * (int((1 - corners[0][3]) * 16 + 0.5) - 1);
                const char c = char(code >= 128 ? code - 96 : code + 32);
                if (y0 == penY && x0 >= penX && penX >= 0 && std::fmod(x0 - penX, 11) == 0)
                    lines.back() += std::string(size_t((x0 - penX) / 11), ' ') + c;  // spaces draw nothing
                else
                    line("print %g %g %d %c", x0 / 11, (584 - y0) / 16, code >= 128 ? 1 : 0, c);
                penX = x0 + 11;
                penY = y0;
            }
            corners.clear();
        }
    }
    return lines;
}

std::vector<std::string> OverlayNow() {
    GlLogClear();
    DrawOverlay(RecordFrame(), 1);
    return PanelLines();
}

}  // namespace

TEST_F(ExploreTest, ThePanelShowsTheEquationTheValuesTheirMeaningAndTheKeys) {
    GlyphFont = GlyphFontState{9, ListBase};
    FrameRate = 60.0f;
    SceneId = 3;
    const std::vector<std::string> off = OverlayNow();
    EXPECT_EQ(off, (std::vector<std::string>{"print 0 0 0 60.",
                                             "print 6 0 1 Ellipse - x = a.cos (t), y = b.sin (t)"}));
    TurnOn(3);
    Frame(3, {V_VK_N});
    EXPECT_EQ(OverlayNow(),
              (std::vector<std::string>{
                  "print 0 0 0 60.", "print 6 0 1 Ellipse - x = a.cos (t), y = b.sin (t)",
                  // The backings first, each over its line's cells, then the lines.
                  "colour 0.2 0.2 0.2", "back 0 2 26", "back 0 3 5", "back 0 4 5", "back 0 5 6",
                  "back 0 6 21", "back 0 32 29", "back 0 33 37", "back 0 35 70", "colour 1 1 1",
                  "print 0 2 0 x = 3*cos(t), y = 1*sin(t)", "print 0 3 0 a = 3",
                  "colour 1 1 0", "print 0 4 1 b = 1", "colour 1 1 1", "print 0 5 0 n = 50",
                  "print 0 6 0 b: 0.1 to 5, step 0.1",
                  "print 0 32 0 e = sqrt(1 - (1/3)^2) = 0.943", "print 0 33 0 foci (+-2.828, 0), on the longer axis",
                  "print 0 35 0 N next  . , or wheel step  Shift fine  C lines  Backspace start  E off"}));
    // Hidden while H is held: the help screen shows as it always does.
    KeyTable[V_VK_H] = 1;
    std::vector<std::string> help = OverlayNow();
    KeyTable[V_VK_H] = 0;
    for (const std::string& line : help) EXPECT_EQ(line.find("e = "), std::string::npos) << line;
    EXPECT_EQ(help.size(), 2u + 13u);
    // The gallery says in one line that it has none.
    SceneId = 0;
    EXPECT_EQ(OverlayNow(), (std::vector<std::string>{
                                "print 0 0 0 60.", "colour 0.2 0.2 0.2", "back 0 2 72", "colour 1 1 1",
                                "print 0 2 0 Explore: the gallery has no parameters; choose a scene (1-9, 0, Q, W, Y)"}));
    // Off again: no trace of it.
    SceneId = 3;
    Frame(3, {V_VK_E});
    EXPECT_EQ(OverlayNow(), off);
}

TEST_F(ExploreTest, TheRangeLineGivesTheSelectedParametersLimitsAndAStepStoppedAtOne) {
    GlyphFont = GlyphFontState{9, ListBase};
    TurnOn(0);
    const struct {
        int32_t scene, selected;
        float value;      // given to the selected parameter
        bool stopped;
        const char* line;  // "print column row set text"
    } cases[] = {
        // A real, its range and step as the shortest decimals of their floats.
        {2, 0, 1.0f, false, "print 0 5 0 r: 0.1 to 5, step 0.1"},
        {11, 0, 0.03f, false, "print 0 6 0 a: 0.005 to 0.2, step 0.005"},
        {12, 3, 720.0f, false, "print 0 7 0 spin: -3600 to 3600, step 30"},
        // A whole number steps by one, a segment count by ten.
        {11, 1, 15.0f, false, "print 0 6 0 turns: 1 to 50, step 1"},
        {2, 1, 50.0f, false, "print 0 5 0 n: 3 to 5000, step 10"},
        // Below a full column of 13 (Bezier's 25 in two, the rolling circles' 16).
        {1, 24, 50.0f, false, "print 0 16 0 n: 3 to 300, step 10"},
        {7, 0, -0.1f, false, "print 0 16 0 r1: -1 to 1, step 0.01, never 0"},
        // A step held at an end says which.
        {2, 0, 5.0f, true, "print 0 5 0 r: 0.1 to 5, step 0.1; stopped at the upper end"},
        {4, 1, -5.0f, true, "print 0 7 0 x from: -5 to 5, step 0.1; stopped at the lower end"},
        {7, 0, 1.0f, true, "print 0 16 0 r1: -1 to 1, step 0.01, never 0; stopped at the upper end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SceneId = c.scene;
        Explore.selected[c.scene] = c.selected;
        ChangeExploreValues(c.scene)[c.selected] = c.value;
        Explore.stoppedAtEnd = c.stopped;
        const std::vector<std::string> lines = OverlayNow();
        const std::string row = std::string(c.line).substr(0, std::string(c.line).find(' ', 8) + 1);
        std::vector<std::string> onRow;
        for (const std::string& line : lines)
            if (line.compare(0, row.size(), row) == 0) onRow.push_back(line);
        EXPECT_EQ(onRow, std::vector<std::string>{c.line});
    }
    Explore.stoppedAtEnd = 0;
    // Through the keys: a step up from r's top is held there and says so;
    // the next step down is not.
    auto rangeLine = [] {
        for (const std::string& line : OverlayNow())
            if (line.compare(0, 10, "print 0 5 ") == 0) return line;
        return std::string();
    };
    SceneId = 2;
    Explore.selected[2] = 0;
    ChangeExploreValues(2)[0] = 5.0f;
    Frame(2, {V_VK_OEM_PERIOD});
    EXPECT_EQ(ExploreValuesOf(2)[0], 5.0f);
    EXPECT_EQ(rangeLine(), "print 0 5 0 r: 0.1 to 5, step 0.1; stopped at the upper end");
    Frame(2, {V_VK_OEM_COMMA});
    EXPECT_EQ(rangeLine(), "print 0 5 0 r: 0.1 to 5, step 0.1");
}

TEST_F(ExploreTest, ThePanelKeepsOffTheCaptionsTheReadoutAndTheSaveRowAndFitsTheScreen) {
    GlyphFont = GlyphFontState{9, ListBase};
    FrameRate = 60.0f;
    TurnOn(0);
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        SceneId = scene;
        for (int32_t k = 0; k < std::max(1, SceneTable[scene].parameterCount); k++) {
            Explore.selected[scene] = k;
            std::vector<std::string> lines = OverlayNow();
            int printed = 0;
            for (const std::string& line : lines) {
                int column = 0, row = 0, set = 0, used = 0;
                if (std::sscanf(line.c_str(), "print %d %d %d %n", &column, &row, &set, &used) != 3) continue;
                const std::string text = line.substr(size_t(used));
                if (row < 2 && (column == 0 || column == 6)) continue;  // the readout and the captions
                SCOPED_TRACE(line);
                printed++;
                EXPECT_GE(row, 2);
                EXPECT_LE(row, 35);
                EXPECT_NE(row, 34) << "trace mode's row";
                EXPECT_LE(column + int(text.size()), 72) << "past the right edge";
                const std::string back = "back " + std::to_string(column) + " " + std::to_string(row) +
                                         " " + std::to_string(text.size());
                EXPECT_NE(std::find(lines.begin(), lines.end(), back), lines.end()) << "its backing";
            }
            EXPECT_GE(printed, SceneTable[scene].parameterCount ? 3 : 1) << "the panel was drawn";
        }
    }
}

TEST_F(ExploreTest, TheMeaningsFollowTheirRules) {
    long p = 0;
    const struct {
        double ratio;
        int turns;
        long numerator;
    } ratios[] = {{6.0, 1, 6}, {7.5, 2, 15}, {2.0 / 3.0, 3, 2}, {20.0 / 19.0, 19, 20},
                  {6.000005, 1, 6}, {6.00005, 0, 0}, {std::sqrt(2.0), 0, 0}};
    for (const auto& c : ratios) {
        p = 0;
        EXPECT_EQ(ClosingTurns(c.ratio, &p), c.turns) << c.ratio;
        EXPECT_EQ(p, c.numerator) << c.ratio;
    }
    EXPECT_STREQ(TrochoidKind(1.0f), "common");
    EXPECT_STREQ(TrochoidKind(1.0005f), "prolate");
    EXPECT_STREQ(TrochoidKind(1.01f), "prolate");
    EXPECT_STREQ(TrochoidKind(0.99f), "curtate");
    SceneTexts texts{};
    // A scene's values come as all MaxSceneParameters of them; curve 4's 10
    // cusps over 3 turns take 200 segments to lie within 0.01 (0.0077; 100: 0.030).
    const float epicycloids[MaxSceneParameters] = {-0.1f, 0.6f, 1.0f, 100, -0.2f, 1.2f, 0.5f, 100,
                                                   0.2f,  1.4f, 1.8f, 150, 0.3f,  1.0f, 1.0f, 200};
    DescribeEpicycloids(epicycloids, 13, texts);
    ASSERT_EQ(texts.meaningCount, 4);
    EXPECT_STREQ(texts.meaning[0], "1 inside R/|r| = 6: 6 cusps, closes after 1 turn");
    EXPECT_STREQ(texts.meaning[1], "2 inside R/|r| = 6: no cusps or loops, closes after 1 turn");
    EXPECT_STREQ(texts.meaning[2], "3 outside R/|r| = 7: 7 loops, closes after 1 turn");
    EXPECT_STREQ(texts.meaning[3], "4 outside R/|r| = 10/3: 10 cusps, closes after 3 turns");
    EXPECT_STREQ(texts.equation, "4: x = 1.3*cos(t) - 0.3*cos(13/3*t), y the same with sin")
        << "the equation of the selected parameter's curve";
    SceneTexts spiral{};
    const float spiralValues[MaxSceneParameters] = {0.03f, 15.0f, 1000.0f};
    DescribeSpiral(spiralValues, 0, spiral);
    EXPECT_STREQ(spiral.meaning[0], "15 turns, 0.188 apart (2*pi*a), out to radius 2.827");
}

TEST_F(ExploreTest, TheWindowProcedureAddsTheWheelsSignedDelta) {
    const struct {
        uintptr_t wParam;
        int32_t total;
    } messages[] = {
        {uintptr_t(uint16_t(int16_t(-120))) << 16, -120},
        {uintptr_t(240) << 16 | 0x0008, 120},  // the low word (buttons held) is not the delta
        {uintptr_t(uint16_t(int16_t(-360))) << 16, -240},
    };
    for (const auto& m : messages) {
        EXPECT_EQ(MainWindowProc(nullptr, V_WM_MOUSEWHEEL, m.wParam, 0), 0);
        EXPECT_EQ(WheelDelta, m.total);
    }
}

// ---- The page's address ----

TEST_F(ExploreTest, TheFragmentFollowsTheValuesAndReadsBackTheSameFloats) {
    SceneId = 5;
    TurnOn(5);
    EXPECT_EQ(Fake.urlFragment, "scene=5") << "on: the scene, no value differs yet";
    Select(5, 2);
    Frame(5, {V_VK_SHIFT, V_VK_OEM_PERIOD});
    Frame(5, {V_VK_N});
    Frame(5, {V_VK_OEM_COMMA});
    EXPECT_EQ(Fake.urlFragment, "scene=5&x_from=-2.49&x_to=2.4");
    const Values edited = CurrentValues(5);
    const std::string fragment = Fake.urlFragment;
    Frame(5, {V_VK_E});
    EXPECT_EQ(Fake.urlFragment, "") << "off: the address loses them";

    ResetSystemState();
    Fake.urlFragment = fragment;
    EXPECT_EQ(OpenSharedExplore(), 5);
    EXPECT_EQ(Explore.on, 1);
    const Values read = CurrentValues(5);
    ASSERT_EQ(read.size(), edited.size());
    for (size_t k = 0; k < read.size(); k++) EXPECT_EQ(Bits(read[k]), Bits(edited[k])) << k;
}

// The keys' rules on the decimal as written, before it is rounded to float.
TEST_F(ExploreTest, ALinkGivesOnlyWhatTheKeysCanGive) {
    const struct {
        std::string fragment;
        int32_t scene;      // OpenSharedExplore's result
        int32_t parameter;  // of that scene
        float value;        // afterwards, bit for bit (the start where the value is refused)
    } cases[] = {
        {"scene=2.00000001&r=2", -1, 0, 0.0f},       // rounds to 2, but is not whole
        {"scene=2.0&r=2", 2, 0, 2.0f},
        {"scene=-0&r=2", 0, 0, 0.0f},                // the gallery: no parameters
        {"scene=12.5", -1, 0, 0.0f},
        {"scene=7&r1=1e-38", 7, 0, -0.1f},            // r never reaches 0 ...
        {"scene=7&r1=0", 7, 0, -0.1f},
        {"scene=7&r1=-0", 7, 0, -0.1f},
        {"scene=7&r1=0.00049999999", 7, 0, -0.1f},    // ... nor within half a Shift step of it
        {"scene=7&r1=0.0005", 7, 0, 0.0005f},
        {"scene=7&r1=-0.0005", 7, 0, -0.0005f},
        {"scene=7&r1=1.0000000001", 7, 0, -0.1f},     // above the range, though its float is 1
        {"scene=7&r1=1", 7, 0, 1.0f},
        {"scene=7&r1=-1.00", 7, 0, -1.0f},
        {"scene=7&n1=4999.9999999", 7, 3, 100.0f},    // a count is whole, as written
        {"scene=7&n1=2000.0000001", 7, 3, 100.0f},
        {"scene=7&n1=2e3", 7, 3, 2000.0f},
        {"scene=7&n1=3", 7, 3, 3.0f},
        {"scene=7&d1=-0", 7, 2, 0.0f},                // -0 is 0
        {"scene=7&d1=-0.0e5", 7, 2, 0.0f},
        {"scene=7&d1=-1e-99999", 7, 2, 3.0f},         // below 0: out of range, though it rounds to -0
        {"scene=7&d1=2.55", 7, 2, 2.55f},             // off the grid, in range: kept
        {"scene=7&d1=" + std::string(300, '1'), 7, 2, 3.0f},           // longer than the reader takes
        {"scene=7&d1=0." + std::string(298, '0') + "1", 7, 2, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment.substr(0, 60));
        ResetSystemState();
        Fake.urlFragment = c.fragment;
        EXPECT_EQ(OpenSharedExplore(), c.scene);
        EXPECT_EQ(Explore.on, c.scene >= 0 ? 1 : 0);
        if (c.scene > 0) {
            EXPECT_EQ(Bits(ExploreValuesOf(c.scene)[c.parameter]), Bits(c.value));
        }
    }
}

// The keys never make -0: a value a link gives that rounds to 0 is +0, and
// the address and the panel write "0". The half of the smallest float is
// 7.006e-46: below it a decimal rounds to 0, above it to +-2^-149, written
// "1e-45". Where the rules refuse the decimal as written, the start stays.
TEST_F(ExploreTest, ALinkValueThatRoundsToZeroIsPlusZero) {
    const float smallest = std::numeric_limits<float>::denorm_min();
    const struct {
        std::string fragment;
        int32_t scene, parameter;
        float value;           // afterwards, bit for bit
        std::string written;   // the address written back from it
        std::string panel;     // the value as the panel writes it
    } cases[] = {
        {"scene=8&t_to=-1e-50", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-0", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-0.0", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-0e5", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-1e-46", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-7e-46", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=1e-50", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=7e-46", 8, 2, 0.0f, "scene=8&t_to=0", "0"},
        {"scene=8&t_to=-8e-46", 8, 2, -smallest, "scene=8&t_to=-1e-45", "-1e-45"},  // not 0: kept
        {"scene=8&t_to=8e-46", 8, 2, smallest, "scene=8&t_to=1e-45", "1e-45"},
        {"scene=8&involute=-0", 8, 4, 0.0f, "scene=8", "0"},          // its start, not written
        {"scene=8&involute=-1e-50", 8, 4, 0.0f, "scene=8", "0"},      // not whole: refused
        {"scene=4&a=-1e-50", 4, 0, 0.0f, "scene=4&a=0", "0"},
        {"scene=4&a=-0.000", 4, 0, 0.0f, "scene=4&a=0", "0"},
        {"scene=9&t_from=-1e-50", 9, 1, 0.0f, "scene=9", "0"},        // 0 is its start
        {"scene=10&t_to=-1e-50", 10, 3, 0.0f, "scene=10&t_to=0", "0"},
        {"scene=12&spin=-1e-50", 12, 3, 0.0f, "scene=12&spin=0", "0"},
        {"scene=6&d1=-1e-50", 6, 1, 1.0f, "scene=6", "1"},            // below its range from 0
        {"scene=6&d1=-0", 6, 1, 0.0f, "scene=6&d1=0", "0"},
        {"scene=6&d1=1e-50", 6, 1, 0.0f, "scene=6&d1=0", "0"},
        {"scene=7&r1=-1e-50", 7, 0, -0.1f, "scene=7", "-0.1"},        // r never reaches 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        ResetSystemState();
        Fake.urlFragment = c.fragment;
        ASSERT_EQ(OpenSharedExplore(), c.scene);
        EXPECT_EQ(Explore.on, 1);
        EXPECT_EQ(Bits(ExploreValuesOf(c.scene)[c.parameter]), Bits(c.value));
        char written[512];
        ExploreFragment(c.scene, written, sizeof written);
        EXPECT_EQ(std::string(written), c.written);
        char panel[32];
        FormatParameter(SceneTable[c.scene].parameters[c.parameter], ExploreValuesOf(c.scene)[c.parameter],
                        panel, sizeof panel);
        EXPECT_EQ(std::string(panel), c.panel);
    }
}

TEST_F(ExploreTest, AHostileFragmentLeavesEveryValueItCannotUseAtItsStart) {
    const struct {
        std::string fragment;
        bool on;
        float b;  // scene 3's b afterwards
    } cases[] = {
        {"scene=3&b=2.5", true, 2.5f},
        {"scene=3&b=nan", true, 1.0f},
        {"scene=3&b=NaN&a=4", true, 1.0f},
        {"scene=3&b=1e309", true, 1.0f},
        {"scene=3&b=-inf", true, 1.0f},
        {"scene=3&b=99", true, 1.0f},              // out of range
        {"scene=3&b=0x1p1", true, 1.0f},           // not a decimal number
        {"scene=3&b=2.5junk", true, 1.0f},
        {"scene=3&b=", true, 1.0f},
        {"scene=3&bb=2&B=2&=2&b", true, 1.0f},     // unknown names
        {"scene=3&b=<script>alert(1)</script>", true, 1.0f},
        {"scene=3&b=%3Cimg%20src%3Dx%3E", true, 1.0f},
        {"scene=3&n=50.5", true, 1.0f},            // a count is whole
        {"scene=99&b=2", false, 1.0f},
        {"scene=3.5&b=2", false, 1.0f},
        {"scene=-1&b=2", false, 1.0f},
        {"b=2", false, 1.0f},
        {"<svg onload=alert(1)>", false, 1.0f},
        {"scene=3&b=2&" + std::string(10000, 'x'), false, 1.0f},  // longer than any address we write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment.substr(0, 60));
        ResetSystemState();
        Fake.urlFragment = c.fragment;
        EXPECT_EQ(OpenSharedExplore(), c.on ? 3 : -1);
        EXPECT_EQ(Explore.on, c.on ? 1 : 0);
        EXPECT_EQ(ExploreValuesOf(3)[1], c.b);
        EXPECT_EQ(ExploreValuesOf(3)[0], c.fragment.find("a=4") != std::string::npos ? 4.0f : 3.0f);
        EXPECT_EQ(ExploreValuesOf(3)[2], 50.0f);
    }
}
