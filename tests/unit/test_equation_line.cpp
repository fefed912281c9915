// The equation line through the real window procedure and frame: opened by
// Enter in the typed curve's scene only, edited by its keys and by typed
// characters in the order they came, its history and paste, its limits, Esc's
// rules, and the keys that do nothing while it is open.
#include "app/window_proc.h"
#include "equation/equation_examples.h"
#include "fake_platform.h"
#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay_rows.h"
#include "frame/render_frame.h"
#include "frame/trace.h"
#include "frame/trace_readout.h"
#include "key_presses.h"
#include "platform/platform.h"
#include "scene/typed_curve_scene.h"
#include "system_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The tests work on the program's global state, such as EquationLine, SceneId and KeyTable. It is
// reset on both sides, so that no test starts from what another left or leaves anything behind.
class EquationLineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSystemState(); }
    void TearDown() override { ResetSystemState(); }
};

// The code travels whole in the message's first parameter, so a test can also send a character
// above 0xFFFF, such as 0x1F600.
void Character(uint32_t code) { MainWindowProc(FakeWindow(), V_WM_CHAR, code, 0); }
// The bytes are read as unsigned: a signed char would turn 0xC3 into a huge code when widened.
// Only character messages are sent, no key-downs, so what a key does and what a character does can
// be tested apart.
void Type(const std::string& text) {
    for (unsigned char c : text) Character(c);
}
// Input arrives between frames; the tests send it first and draw a frame before they look at what
// the line made of it.
void Frame() { DrawFrameScene(); }

// Scene 13 with the line open and empty.
void OpenLine() {
    // The scene has to be set before Enter is sent, because a press made in another scene is
    // dropped.
    SceneId = TypedCurveScene;
    Tap(V_VK_RETURN);
    Frame();
    // A failed ASSERT leaves only this helper; the calling test still runs on, with the failure
    // recorded.
    ASSERT_TRUE(EquationLine.open);
}

// One step of a script: a key (with Shift, Ctrl, as a repeat) or characters.
struct Step {
    int key;
    // When set, the step is these characters and the other fields are not read; when null, the
    // step is the key.
    const char* text;
    bool shift, control, repeat;
};
Step K(int key) { return {key, nullptr, false, false, false}; }
Step Shifted(int key) { return {key, nullptr, true, false, false}; }
Step Ctrl(int key) { return {key, nullptr, false, true, false}; }
Step Repeat(int key) { return {key, nullptr, false, false, true}; }
Step T(const char* text) { return {0, text, false, false, false}; }

// Draws no frame, so a whole script reaches the line within one frame. This is what lets a test
// see whether keys and characters keep their order among each other.
void Press(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.text) {
            Type(step.text);
            continue;
        }
        // Modifiers go down before the key and come up after it, so that both messages of the key
        // arrive with them held.
        if (step.shift) KeyDown(V_VK_SHIFT);
        if (step.control) KeyDown(V_VK_CONTROL);
        // A repeat step sends just the repeated key-down, without a first press before it; a test
        // that wants a held key puts a plain step in front.
        KeyDown(step.key, step.repeat);
        KeyUp(step.key);
        if (step.control) KeyUp(V_VK_CONTROL);
        if (step.shift) KeyUp(V_VK_SHIFT);
    }
}

TEST_F(EquationLineTest, EnterOpensTheLineInTheTypedCurvesSceneOnly) {
    for (int32_t scene : {0, 5, 12}) {
        SceneId = scene;
        Tap(V_VK_RETURN);
        Frame();
        EXPECT_FALSE(EquationLine.open) << scene;
    }
    // A press in another scene is not kept for scene 13.
    SceneId = 12;
    Tap(V_VK_RETURN);
    Frame();
    SceneId = TypedCurveScene;
    Frame();
    EXPECT_FALSE(EquationLine.open);
    // The fake platform records the switches of text input. None may have happened yet: opening
    // the line adds a 1 and closing it adds a 0.
    EXPECT_TRUE(Fake.textInputCalls.empty());
    Tap(V_VK_RETURN);
    Frame();
    EXPECT_TRUE(EquationLine.open);
    EXPECT_EQ(Fake.textInputCalls, std::vector<int>{1});
    Tap(V_VK_ESCAPE);
    Frame();
    EXPECT_FALSE(EquationLine.open);
    EXPECT_EQ(Fake.textInputCalls, (std::vector<int>{1, 0}));
}

// Each script is traced by text and caret. "ab", Left, "X" puts the caret at 1, inserts there and
// ends at 2 with "aXb". A held Backspace goes on erasing, so one press and two repeats leave "a"
// of "abcd", while a repeated Home is ignored and X still goes in at 1.
TEST_F(EquationLineTest, KeysAndCharactersEditInTheOrderTheyCame) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* text;
        // The number of characters before the caret, from 0 to the length of the text.
        int caret;
    } cases[] = {
        {"typing", {T("y = x")}, "y = x", 5},
        {"Left then a character", {T("ab"), K(V_VK_LEFT), T("X")}, "aXb", 2},
        {"keys between characters in one frame", {T("ac"), K(V_VK_LEFT), T("b"), K(V_VK_END), T("d")}, "abcd", 4},
        {"Home", {T("bc"), K(V_VK_HOME), T("a")}, "abc", 1},
        {"End", {T("ab"), K(V_VK_HOME), K(V_VK_END), T("c")}, "abc", 3},
        {"Right stops at the end", {T("ab"), K(V_VK_RIGHT), K(V_VK_RIGHT)}, "ab", 2},
        {"Left stops at the start", {T("ab"), K(V_VK_HOME), K(V_VK_LEFT)}, "ab", 0},
        {"Backspace", {T("abc"), K(V_VK_LEFT), K(V_VK_BACK)}, "ac", 1},
        {"Backspace at the start", {T("abc"), K(V_VK_HOME), K(V_VK_BACK)}, "abc", 0},
        {"Delete", {T("abc"), K(V_VK_HOME), K(V_VK_DELETE)}, "bc", 0},
        {"Delete at the end", {T("abc"), K(V_VK_DELETE)}, "abc", 3},
        {"Shift+Left moves as Left", {T("ab"), Shifted(V_VK_LEFT), T("X")}, "aXb", 2},
        {"Ctrl+Left does nothing", {T("ab"), Ctrl(V_VK_LEFT), T("X")}, "abX", 3},
        {"a held Backspace erases on each repeat", {T("abcd"), K(V_VK_BACK), Repeat(V_VK_BACK), Repeat(V_VK_BACK)}, "a", 1},
        {"a held Home acts once", {T("ab"), K(V_VK_LEFT), Repeat(V_VK_HOME), T("X")}, "aXb", 2},
        {"control characters are ignored", {T("a\x01\t\r\n\x1b\x7f" "b")}, "ab", 2},
        {"letter keys type nothing: characters do", {K('A'), K('1'), K(V_VK_SPACE)}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets once for the whole test, not for each case, so the loop does it
        // itself.
        ResetSystemState();
        OpenLine();
        Press(c.steps);
        Frame();
        EXPECT_STREQ(EquationLine.text, c.text);
        // The length is stored beside the text's closing zero, and an edit has to keep the two in
        // step.
        EXPECT_EQ(EquationLine.length, int32_t(std::strlen(c.text)));
        EXPECT_EQ(EquationLine.caret, c.caret);
        EXPECT_STREQ(EquationLine.message, "");
        EXPECT_TRUE(EquationLine.open);
    }
}

TEST_F(EquationLineTest, ACharacterOutsideAsciiIsRefusedWithOneMessage) {
    // The codes run from the first past ASCII, through the last that fits a byte, to one that
    // needs more than 16 bits, so a check that looks at the low byte alone would show: 0x20AC ends
    // in 0xAC, but 0x1F600 ends in 0.
    for (uint32_t code : {0x80u, 0xE9u, 0xFFu, 0x20ACu, 0x1F600u, 0xFFFDu}) {
        SCOPED_TRACE(code);
        ResetSystemState();
        OpenLine();
        Type("y = ");
        Character(code);
        Frame();
        EXPECT_STREQ(EquationLine.text, "y = ");
        EXPECT_STREQ(EquationLine.message, "refused: only ASCII characters can be typed");
        // Column 0 means no mark: the refused character never entered the text, so there is no
        // place in it to point at.
        EXPECT_EQ(EquationLine.markColumn, 0);
        // The next edit takes the message away.
        Type("x");
        Frame();
        EXPECT_STREQ(EquationLine.text, "y = x");
        EXPECT_STREQ(EquationLine.message, "");
    }
}

TEST_F(EquationLineTest, AtMost200Characters) {
    OpenLine();
    Type(std::string(199, 'a'));
    Frame();
    EXPECT_STREQ(EquationLine.message, "");
    // 'b' takes the 200th place and is kept; 'c' is the one refused.
    Type("bc");
    Frame();
    EXPECT_EQ(EquationLine.length, 200);
    EXPECT_EQ(std::string(EquationLine.text), std::string(199, 'a') + "b");
    EXPECT_STREQ(EquationLine.message, "too long: at most 200 characters");
    // The limit holds in the middle of the text too.
    Press({K(V_VK_HOME), T("z")});
    Frame();
    // The refused 'z' neither gets in at the front nor pushes the last character out.
    EXPECT_EQ(EquationLine.text[0], 'a');
    EXPECT_EQ(EquationLine.length, 200);
}

// Printed rows of the line, as "column row text".
std::vector<std::string> Printed;
// Printed gathers the rows across calls, so a test clears it before it prints. The last argument
// is not recorded.
void Collect(int column, int row, const char* text, int) {
    Printed.push_back(std::to_string(column) + " " + std::to_string(row) + " " + text);
}

TEST_F(EquationLineTest, TheLineScrollsPast72ColumnsWithTheCaretInSight) {
    OpenLine();
    std::string text;
    // Repeating digits make a shift by one column visible in the printed text.
    for (int i = 0; i < 100; i++) text += char('0' + i % 10);
    Type(text);
    Frame();
    // The caret stands at 100, after the last character, and may be no further right than column
    // 71 of the 72 shown, so the first 29 characters are scrolled away.
    EXPECT_EQ(EquationLine.scroll, 100 - 71);
    Printed.clear();
    PrintEquationLine(RecordFrame(), Collect, nullptr);
    ASSERT_EQ(Printed.size(), 3u);
    EXPECT_EQ(Printed[0], "0 34 Enter draw  Esc close  Up Down earlier  Ctrl+V paste");
    // Just 71 characters remain from position 29 on, which leaves the last column for the caret's
    // '_'.
    EXPECT_EQ(Printed[1], "0 35 " + text.substr(29, 72));
    EXPECT_EQ(Printed[2], "71 35 _");
    Press({K(V_VK_HOME)});
    Frame();
    EXPECT_EQ(EquationLine.scroll, 0);
    Press({K(V_VK_END)});
    Frame();
    EXPECT_EQ(EquationLine.scroll, 29);
    // Erased until it fits, it shows from its start.
    Press({K(V_VK_HOME)});
    for (int i = 0; i < 40; i++) Press({K(V_VK_DELETE)});
    Press({K(V_VK_END)});
    Frame();
    // 40 of the 100 characters are gone, and 60 fit in the row. The scroll has to return to 0
    // instead of staying at 29, or the start would be hidden for no reason.
    EXPECT_EQ(EquationLine.length, 60);
    EXPECT_EQ(EquationLine.scroll, 0);
}

TEST_F(EquationLineTest, PasteTakesTheClipboardsFirstLine) {
    const std::string longLine(300, 'a');
    const struct {
        const char* name;
        bool empty;
        const char* clipboard;
        Step key;
        // Null in the row that is cut at the limit: its text is built in the check below, 4 typed
        // characters and 196 pasted ones.
        const char* text;
        const char* message;
    } cases[] = {
        {"Ctrl+V", false, "x = t\r\nsecond", Ctrl(V_VK_V), "y = x = t", ""},
        {"Shift+Insert", false, "r = 2\nsecond", Shifted(V_VK_INSERT), "y = r = 2", ""},
        {"Ctrl+Shift+V", false, "1", {V_VK_V, nullptr, true, true, false}, "y = 1", ""},
        {"V alone is no paste", false, "1", K(V_VK_V), "y = ", ""},
        {"Insert alone is no paste", false, "1", K(V_VK_INSERT), "y = ", ""},
        {"an empty clipboard", true, "", Ctrl(V_VK_V), "y = ", ""},
        {"a tab is dropped", false, "1\t+ 2", Ctrl(V_VK_V), "y = 1+ 2", ""},
        {"a byte outside ASCII refuses the whole", false, "caf\xc3\xa9", Ctrl(V_VK_V), "y = ",
         "refused: only ASCII characters can be typed"},
        {"cut at the limit", false, longLine.c_str(), Ctrl(V_VK_V), nullptr,
         "too long: at most 200 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSystemState();
        Fake.clipboard = c.clipboard;
        Fake.clipboardEmpty = c.empty;
        OpenLine();
        // Text typed beforehand shows that a paste goes in at the caret, and that a refused one
        // leaves what was there.
        Type("y = ");
        Press({c.key});
        Frame();
        if (c.text)
            EXPECT_STREQ(EquationLine.text, c.text);
        else
            EXPECT_EQ(std::string(EquationLine.text), "y = " + std::string(196, 'a'));
        EXPECT_STREQ(EquationLine.message, c.message);
    }
}

TEST_F(EquationLineTest, UpAndDownWalkBackThroughThisRunsEquationsThenTheExamples) {
    // The expected walk below reads the first two examples by index.
    ASSERT_GE(EquationExampleCount, 2);
    OpenLine();
    // The second "y = 2" repeats the equation just accepted and must not be stored again: the walk
    // back finds it once, then "y = 1".
    for (const char* text : {"y = 1", "y = 2", "y = 2"}) {
        Press({K(V_VK_HOME)});
        // An accepted text is still there when the line opens again, so its five characters are
        // deleted first. On the first pass the line is empty and the keys do nothing.
        for (int i = 0; i < 5; i++) Press({K(V_VK_DELETE)});
        Type(text);
        Press({K(V_VK_RETURN)});
        Frame();
        EXPECT_FALSE(EquationLine.open);
        Tap(V_VK_RETURN);
        Frame();
    }
    EXPECT_STREQ(EquationLine.text, "y = 2") << "the accepted text stays on the line";
    // Turns the text into "y = 3" without accepting it. Up has to set this draft aside so that
    // Down can bring it back at the end.
    Press({K(V_VK_BACK), T("3")});
    const std::vector<std::string> back = {"y = 2", "y = 1", EquationExamples[0].text, EquationExamples[1].text};
    for (const std::string& expected : back) {
        Press({K(V_VK_UP)});
        Frame();
        EXPECT_EQ(EquationLine.text, expected);
        EXPECT_EQ(EquationLine.caret, EquationLine.length);
    }
    for (int i = 0; i < EquationExampleCount + 3; i++) Press({Repeat(V_VK_UP)});
    Frame();
    EXPECT_STREQ(EquationLine.text, EquationExamples[EquationExampleCount - 1].text) << "Up stops at the last";
    // From the last example it takes one step for each example and two for the stored equations to
    // reach the draft, so this is one press too many and must change nothing.
    for (int i = 0; i < EquationExampleCount + 3; i++) Press({K(V_VK_DOWN)});
    Frame();
    EXPECT_STREQ(EquationLine.text, "y = 3") << "Down ends at the text being typed";
    Press({K(V_VK_DOWN)});
    Frame();
    EXPECT_STREQ(EquationLine.text, "y = 3");
}

TEST_F(EquationLineTest, AnErrorKeepsTheLineTheTextAndTheCurve) {
    OpenLine();
    // Copied into a string, so that the comparison below does not read the same memory twice.
    const std::string before = TypedCurve().text;
    Type("z = x");
    Press({K(V_VK_RETURN)});
    Frame();
    EXPECT_TRUE(EquationLine.open);
    EXPECT_STREQ(EquationLine.text, "z = x");
    // Here it matters only that there is a message; the language tests fix the wording.
    EXPECT_NE(EquationLine.message[0], 0);
    EXPECT_EQ(EquationLine.markColumn, 1);
    // The mark counts columns from 1 and the caret counts from 0, so column 1 puts the caret
    // before the 'z'.
    EXPECT_EQ(EquationLine.caret, 0) << "at the column named";
    EXPECT_EQ(TypedCurve().text, before);
    Printed.clear();
    PrintEquationLine(RecordFrame(), Collect, nullptr);
    // The message takes the place of the key help on row 34; then come the text and its caret on
    // row 35, and the '^' below the column at fault.
    ASSERT_EQ(Printed.size(), 4u);
    EXPECT_EQ(Printed[0], std::string("0 34 ") + EquationLine.message);
    EXPECT_EQ(Printed[3], "0 36 ^");
}

TEST_F(EquationLineTest, EscClosesTheLineAndIsIgnoredUntilItsKeyUp) {
    OpenLine();
    const std::string before = TypedCurve().text;
    Type("y = x");
    // The key is not released, as when a user holds it. The press that closes the line must not go
    // on to act as Esc does outside it, so its repeats may not reach KeyTable.
    KeyDown(V_VK_ESCAPE);
    Frame();
    EXPECT_FALSE(EquationLine.open);
    EXPECT_EQ(TypedCurve().text, before) << "the previous curve kept";
    for (int i = 0; i < 3; i++) {
        KeyDown(V_VK_ESCAPE, true);
        Frame();
        EXPECT_EQ(KeyTable[V_VK_ESCAPE], 0) << "a held Esc does not quit";
    }
    KeyUp(V_VK_ESCAPE);
    KeyDown(V_VK_ESCAPE);
    EXPECT_EQ(KeyTable[V_VK_ESCAPE], 1) << "then Esc reads as specified";
}

TEST_F(EquationLineTest, AFreshEscAfterAKeyUpLostElsewhereReadsAsSpecified) {
    OpenLine();
    KeyDown(V_VK_ESCAPE);
    Frame();
    ASSERT_FALSE(EquationLine.open);
    // A repeat still belongs to the press that closed the line, so it stays ignored.
    KeyDown(V_VK_ESCAPE, true);
    EXPECT_EQ(KeyTable[V_VK_ESCAPE], 0);
    // No key-up came (the window lost the focus meanwhile): a press without
    // the repeat bit is a new one.
    KeyDown(V_VK_ESCAPE);
    EXPECT_EQ(KeyTable[V_VK_ESCAPE], 1);
}

TEST_F(EquationLineTest, WhileOpenNoOtherKeyActsNorCountsForLater) {
    Tap(V_VK_Y);
    KeyDown(V_VK_Y);
    Frame();
    KeyUp(V_VK_Y);
    // The scene is reached by its key here instead of being set by hand; if that fails, the rest
    // would test nothing.
    ASSERT_EQ(SceneId, TypedCurveScene);
    KeyDown(V_VK_UP);  // held from before: it stops acting when the line opens
    Tap(V_VK_RETURN);
    Frame();
    ASSERT_TRUE(EquationLine.open);
    // A copy from the moment the line opened. The later byte comparison catches a movement of the
    // camera however small.
    const FlyCameraState camera = FlyCamera;
    const int keys[] = {V_VK_UP, V_VK_DOWN, V_VK_LEFT, V_VK_PRIOR, V_VK_R, V_VK_H, '1', 'W', V_VK_A, V_VK_ADD,
                        V_VK_SUBTRACT, V_VK_E, V_VK_T, V_VK_F12, V_VK_M, V_VK_N, V_VK_C, V_VK_SHIFT};
    for (int key : keys) {
        SCOPED_TRACE(key);
        KeyDown(key);
        // A first press and a repeat are both sent before the frame, since either could set the
        // key's entry.
        KeyDown(key, true);
        Frame();
        EXPECT_EQ(KeyTable[key], 0);
        KeyUp(key);
    }
    KeyDown(V_VK_F1);
    EXPECT_EQ(KeyTable[V_VK_F1], 1) << "F1 switches as specified";
    KeyUp(V_VK_F1);
    Frame();
    EXPECT_TRUE(EquationLine.open);
    EXPECT_EQ(SceneId, TypedCurveScene);
    EXPECT_EQ(std::memcmp(&camera, &FlyCamera, sizeof camera), 0);
    EXPECT_FALSE(Explore.on);
    EXPECT_FALSE(Trace.on);
    // E and T pressed while open, then the line closed: nothing acts after.
    Tap(V_VK_E);
    Tap(V_VK_T);
    Tap(V_VK_ESCAPE);
    Frame();
    EXPECT_FALSE(EquationLine.open);
    Frame();
    EXPECT_FALSE(Explore.on);
    EXPECT_FALSE(Trace.on);
    // Presses are also counted for whoever asks later, so an empty KeyTable is not enough: the
    // counts must be 0 as well, or F12 and M would act once the line has closed.
    EXPECT_EQ(TakeAllKeyPresses(V_VK_F12) + TakeAllKeyPresses(V_VK_M), 0);
}

TEST_F(EquationLineTest, TheMouseStillLooksAndFliesWhileTheLineIsOpen) {
    OpenLine();
    FrameRate = 60.0f;
    MainWindowProc(FakeWindow(), V_WM_LBUTTONDOWN, 0, 0);
    // With 0.1 degree for each pixel, the expected 1.0 means that the look is measured from x =
    // 400.
    Fake.cursorX = 410;
    RenderFrame();
    EXPECT_TRUE(EquationLine.open);
    EXPECT_FLOAT_EQ(FlyCamera.yaw, 1.0f) << "10 pixels right at 0.1 degree each";
    EXPECT_LT(FlyCamera.z, FlyCameraStart.z) << "the left button flies forward";
}

TEST_F(EquationLineTest, TheTraceLinesMoveUpWhileTheLineIsOpen) {
    SceneId = TypedCurveScene;
    Tap(V_VK_T);
    Frame();
    ASSERT_TRUE(Trace.on);
    Printed.clear();
    PrintTraceLines(RecordFrame(), Collect);
    ASSERT_FALSE(Printed.empty());
    EXPECT_EQ(Printed[0].substr(0, 5), "0 34 ");
    Tap(V_VK_RETURN);
    Frame();
    // Taken after the line has opened, so that the growth checked at the end happened while it was
    // open.
    const double progress = Trace.progress;
    Printed.clear();
    PrintTraceLines(RecordFrame(), Collect);
    ASSERT_FALSE(Printed.empty());
    EXPECT_EQ(Printed[0].substr(0, 5), "0 32 ");
    FrameRate = 60.0f;
    Frame();
    EXPECT_GT(Trace.progress, progress) << "the point keeps moving";
}

// The panel's rows from the meanings down move up by the line's two rows. (The
// line opens in scene 13 only; opened here by hand in scene 7, whose panel has
// meanings, to see every row move.)
TEST_F(EquationLineTest, ThePanelsLowerRowsMoveUpWhileTheLineIsOpen) {
    SceneId = 7;
    Explore.on = 1;
    Trace.on = 1;
    Frame();
    const auto rows = [] {
        Printed.clear();
        PrintExplorePanel(RecordFrame(), Collect, nullptr);
        std::vector<int> lower;
        for (const std::string& line : Printed) {
            // The row number follows the first space, and stoi stops at the space after it.
            const int row = std::stoi(line.substr(line.find(' ') + 1));
            if (row > 16) lower.push_back(row);
        }
        return lower;
    };
    const std::vector<int> closed = rows();
    // The last check reads the third row from the end, so there must be three.
    ASSERT_GE(closed.size(), 3u);
    EXPECT_EQ(closed.back(), PanelTraceRow);
    // Set directly and with no frame drawn between, so the two listings differ by this flag alone.
    EquationLine.open = 1;
    std::vector<int> open = rows();
    ASSERT_EQ(open.size(), closed.size());
    for (size_t i = 0; i < open.size(); i++) EXPECT_EQ(open[i], closed[i] - 2) << i;
    EXPECT_EQ(open[open.size() - 3], PanelMeaningEndRow - 2) << "the meanings end on row 31";
}

// Hostile input: random characters and keys never break the line's invariants.
TEST_F(EquationLineTest, RandomInputKeepsTheLineWhole) {
    // The seed is fixed and the sequence of mt19937 is laid down by the standard, so a failure
    // comes back on the next run.
    std::mt19937 random(36);
    // Enter and Esc are left out because they can close the line, and the loop requires it to stay
    // open.
    const int keys[] = {V_VK_LEFT, V_VK_RIGHT, V_VK_HOME, V_VK_END, V_VK_BACK, V_VK_DELETE, V_VK_UP, V_VK_DOWN,
                        V_VK_V, V_VK_INSERT, 'A', V_VK_F12};
    Fake.clipboardEmpty = false;
    Fake.clipboard = "y = x^2 + 1";
    OpenLine();
    for (int i = 0; i < 20000; i++) {
        if (random() % 3 == 0) {
            // Shift is held in about one of 4 key steps and Ctrl in one of 8, enough for both
            // paste keys to come up. Values in braces are evaluated from left to right, so the
            // draws are made in a fixed order.
            Press({{keys[random() % (sizeof keys / sizeof keys[0])], nullptr, random() % 4 == 0, random() % 8 == 0,
                  random() % 2 == 0}});
        } else {
            // One character in five is a full 32-bit code, mostly far outside Unicode; the rest
            // lie in 0 to 159, which mixes control codes, printable ASCII and the first codes past
            // it.
            Character(random() % 5 == 0 ? random() : random() % 160);
        }
        // Drawing on every seventh step lets several inputs pile up within one frame.
        if (i % 7 == 0) Frame();
        ASSERT_TRUE(EquationLine.open);
        ASSERT_LE(EquationLine.length, EquationMaxText);
        // Equal lengths also show that no zero byte got inside the text.
        ASSERT_EQ(int32_t(std::strlen(EquationLine.text)), EquationLine.length);
        ASSERT_GE(EquationLine.caret, 0);
        ASSERT_LE(EquationLine.caret, EquationLine.length);
        // The scroll is held against the caret only right after a frame; between frames the caret
        // may have moved on without it.
        if (i % 7 == 0) {
            ASSERT_GE(EquationLine.caret, EquationLine.scroll);
            ASSERT_LT(EquationLine.caret, EquationLine.scroll + LineColumns);
        }
        for (int k = 0; k < EquationLine.length; k++) ASSERT_TRUE(EquationLine.text[k] >= 32 && EquationLine.text[k] < 127);
    }
}

}  // namespace
