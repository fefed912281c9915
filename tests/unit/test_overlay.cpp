// DrawOverlay against the recording GL: what it prints in every scene, with
// and without H held, read back from the log as cell, glyph set and text,
// with the colour changes in between.
#include "gl_recorder.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_scene.h"
#include "system_state.h"
#include "text/font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// SetUp gives the font this list base and OverlayLines subtracts it again, so the set numbers in
// the expected lines do not depend on the value chosen.
const unsigned ListBase = 2000;

// The overlay's output as lines: "print column row set text" for each
// PrintAt, "colour r g b" for each glColor3f.
std::vector<std::string> OverlayLines() {
    // The latest translate and list base are held until a glCallLists turns them into a line; a
    // later glTranslatef replaces the earlier one and is not added to it.
    std::vector<std::string> lines;
    double x = 0, y = 0, base = 0;
    for (const GlCall& call : GlLog) {
        char line[160];
        if (call.name == "glTranslatef") {
            x = call.args[0];
            y = call.args[1];
        } else if (call.name == "glListBase") {
            base = call.args[0];
        } else if (call.name == "glCallLists") {
            // Undoes the pixel layout: columns are 11 wide, rows 16 high and counted down from y =
            // 584. A print at x = 66, y = 568 with list base 2096 reads as column 6, row 1, set
            // (2096 - 2000 + 32) / 128 = 1. %g keeps fractions, so text off the grid fails to
            // match.
            std::snprintf(line, sizeof line, "print %g %g %g %s", x / 11, (584 - y) / 16,
                          (base - ListBase + 32) / 128,
                          std::string(call.data.begin(), call.data.end()).c_str());
            lines.push_back(line);
        } else if (call.name == "glColor3f") {
            // Nine significant digits identify a float exactly, which is why 0.9f appears in the
            // expected help as 0.899999976.
            std::snprintf(line, sizeof line, "colour %.9g %.9g %.9g", call.args[0], call.args[1],
                          call.args[2]);
            lines.push_back(line);
        }
    }
    return lines;
}

// Indexed by scene id. Slot 0 is a null filler for the scene without a caption, so the id must be
// checked before the entry is used.
const char* const Captions[] = {
    nullptr,
    "Bezier curves",
    "Circle - x = r.cos (t), y = r.sin (t)",
    "Ellipse - x = a.cos (t), y = b.sin (t)",
    "Parabole - x = t, y = a.t.t",
    "Hyperbola - x = a/cos(t), y = b.tg(t)",
    "Ortocykloida - track point at trundle circle on straight line.",
    "Epicykloida - trundle circle on circle from outside",
    "Evolvent of circle",
    "Lemniskat of Bernoulli",
    "Descartes list",
    "Archimedes spiral",
    "Archimedes spiral is rotating",
};

// The colour lines are part of the sequence: the tint must come just before the second line and
// white must be back before the control keys.
const std::vector<std::string> HelpLines = {
    "print 13 3 0 Program: Vendrasso",
    "colour 0.899999976 0.899999976 1",
    "print 13 4 0 Programer: the Vendrasso developers - Vendrasso",
    "colour 1 1 1",
    "print 14 6 0 Control keys:",
    "print 17 7 1 R - reset camera",
    "print 17 8 1 H - help",
    "print 17 9 1 mouse, button on mouse - moving",
    "print 17 10 1 arrow, Page Up,Page Down - moving",
    "print 17 11 1 shift - slow moving",
    "print 17 13 1 1,2,3,4,5,6,7,8,9,0,Q,W - change drawing object",
    "print 17 14 1 A - drawing all objects",
    "print 17 15 1 +,- on numerical keyboard - change drawing object",
};

// Lines are built in drawing order because the vectors are compared element by element. The 60. is
// the rate that SetUp stores.
std::vector<std::string> Expected(int scene, bool help) {
    std::vector<std::string> lines = {"print 0 0 0 60."};
    if (scene >= 1 && scene <= 12) lines.push_back(std::string("print 6 0 1 ") + Captions[scene]);
    if (scene == 7) lines.push_back("print 6 1 1 Hypocykloida - trundle circle on circle from inside");
    if (help) lines.insert(lines.end(), HelpLines.begin(), HelpLines.end());
    return lines;
}

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        GlyphFont = GlyphFontState{9, ListBase};
        FrameRate = 60.0f;
    }
};

}  // namespace

TEST_F(OverlayTest, PrintsReadoutCaptionAndHelpInEveryScene) {
    for (int scene = 0; scene <= 12; scene++) {
        for (bool help : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scene " << scene << (help ? " with H" : ""));
            GlLogClear();
            SceneId = scene;
            KeyTable[V_VK_H] = help;
            DrawOverlay(RecordFrame(), 1);
            EXPECT_EQ(OverlayLines(), Expected(scene, help));
            EXPECT_EQ(KeyTable[V_VK_H], help);  // only read, never cleared
        }
    }
}

// The help's lines stay as written; whatever the table's scene keys, each is
// one of the keys a line names before its " - ", separated by commas, but the
// typed curve's Y, which came after them.
TEST_F(OverlayTest, TheHelpNamesEverySceneKeyOfTheTable) {
    SceneId = 0;
    KeyTable[V_VK_H] = 1;
    DrawOverlay(RecordFrame(), 1);
    std::set<std::string> named;
    for (const std::string& line : OverlayLines()) {
        if (line.rfind("print ", 0) != 0) continue;
        std::istringstream words(line);
        std::string word, text;
        for (int i = 0; i < 4; i++) words >> word;  // print, column, row, set
        std::getline(words >> std::ws, text);
        std::istringstream keys(text.substr(0, text.find(" - ")));
        while (std::getline(keys, word, ',')) named.insert(word);
    }
    ASSERT_TRUE(named.count("R")) << "the help is drawn";
    for (const SceneEntry& row : SceneTable) {
        if (!row.key) continue;
        EXPECT_EQ(named.count(std::string(1, char(row.key))), row.key == SceneTable[TypedCurveScene].key ? 0u : 1u)
            << char(row.key);
    }
}

// The help's lines stay as written, and each key they name is the key of the
// table's row for what the line says; the specified rows the help does not
// name are the keys it never listed.
TEST_F(OverlayTest, TheHelpsKeysAreTheKeyTablesSpecifiedKeys) {
    const struct {
        const char* line;
        std::vector<KeyAction> actions;
        std::vector<int> keys;  // the keys the line names, in the order of actions
    } lines[] = {
        {"R - reset camera", {ResetCamera}, {V_VK_R}},
        {"H - help", {HelpScreen}, {V_VK_H}},
        {"arrow, Page Up,Page Down - moving",
         {FlyForward, FlyBackward, TurnLeft, TurnRight, LookUp, LookDown},
         {V_VK_UP, V_VK_DOWN, V_VK_LEFT, V_VK_RIGHT, V_VK_PRIOR, V_VK_NEXT}},
        {"shift - slow moving", {FlySlowly}, {V_VK_SHIFT}},
        {"+,- on numerical keyboard - change drawing object", {NextScene, PreviousScene}, {V_VK_ADD, V_VK_SUBTRACT}},
    };
    const std::vector<KeyAction> unnamed = {SwitchFullscreen, SaveFramePicture, SaveFrameDrawing, Quit, OpenLine};
    SceneId = 0;
    KeyTable[V_VK_H] = 1;
    DrawOverlay(RecordFrame(), 1);
    const std::vector<std::string> printed = OverlayLines();
    std::set<int> named;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.line);
        const std::string text = std::string(" 1 ") + line.line;  // in glyph set 1
        bool shown = false;
        for (const std::string& print : printed)
            shown = shown || (print.size() >= text.size() && print.compare(print.size() - text.size(), text.size(), text) == 0);
        EXPECT_TRUE(shown) << "the help prints the line";
        ASSERT_EQ(line.actions.size(), line.keys.size());
        for (size_t i = 0; i < line.actions.size(); i++) {
            EXPECT_EQ(KeyRows[line.actions[i]].mode, Specified) << KeyRows[line.actions[i]].name;
            EXPECT_EQ(KeyOf(line.actions[i]), line.keys[i]) << KeyRows[line.actions[i]].name;
            named.insert(line.actions[i]);
        }
    }
    for (KeyAction action : unnamed) named.insert(action);
    for (int i = 0; i < KeyActionCount; i++)
        EXPECT_TRUE(KeyRows[i].mode != Specified || named.count(i)) << KeyRows[i].name << ": not named and not known";
}

TEST_F(OverlayTest, ASceneIdOutsideTheTableGetsNoCaption) {
    for (int scene : {-1, SceneCount, 1000}) {
        SCOPED_TRACE(scene);
        GlLogClear();
        SceneId = scene;
        DrawOverlay(RecordFrame(), 1);
        EXPECT_EQ(OverlayLines(), Expected(0, false));
    }
}

TEST_F(OverlayTest, TheReadoutIsTheCurrentFrameRate) {
    struct Row {
        float rate;
        const char* readout;
    };
    const Row rows[] = {
        {59.94f, "59.94"},
        {12345.0f, "1.235e+004"},  // runs under the caption from column 6 on
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    SceneId = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.readout);
        GlLogClear();
        FrameRate = row.rate;
        DrawOverlay(RecordFrame(), 1);
        std::vector<std::string> lines = OverlayLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string("print 0 0 0 ") + row.readout);
        EXPECT_EQ(lines[1], "print 6 0 1 Bezier curves");
    }
}
