// The window procedure's message table and the frame loop's idle pass,
// against the scripted platform: messages are queued by the test, and keys
// are pressed from inside the buffer swap of a chosen pass.
#include "platform/platform.h"
#include "app/render_window.h"
#include "app/window_proc.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "frame/equation_line.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "scene/scene_table.h"
#include "system_state.h"
#include "temp_dir.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Every test starts from reset globals and a fresh working directory that holds a font file, so
// AppMain can run in it without depending on an earlier test.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        EnterWorkDir(true);
    }
};

// Only queues the message; it takes effect when the loop under test fetches it. Tests of the
// window procedure alone call MainWindowProc directly instead.
void Post(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    Fake.queue.push_back(PlatformMessage{FakeWindow(), message, wParam, lParam});
}

// Compares whole log entries, so the arguments written into an entry must match too.
int Count(const std::string& call) {
    return int(std::count(Fake.calls.begin(), Fake.calls.end(), call));
}

// One glClear stands for one drawn frame. Swaps are counted separately in Fake.swaps, because a
// pass can draw without swapping or swap without drawing.
int Frames() { return int(GlCallsNamed("glClear").size()); }

// Run the action inside the given swap (counted from 1).
void AtSwap(int swap, std::function<void()> action) {
    // Captures by value because the hook runs after AtSwap has returned. Setting it replaces any
    // earlier hook, so a test that needs several actions puts them in one.
    Fake.onSwap = [swap, action] {
        if (Fake.swaps == swap) action();
    };
}

}  // namespace

TEST_F(AppTest, WindowProcedureTable) {
    ResetSystemState();
    struct Row {
        unsigned message;
        uintptr_t wParam;
        intptr_t lParam;
        int slot;                // KeyTable slot to check, -1 none
        unsigned char slotValue;
    };
    KeyTable[V_VK_A] = 1;
    const Row rows[] = {
        {V_WM_KEYDOWN, 'W', 0, 'W', 1},
        {V_WM_KEYUP, V_VK_A, 0, V_VK_A, 0},
        {V_WM_KEYDOWN, V_VK_F1, 0, V_VK_F1, 1},
        {V_WM_LBUTTONDOWN, 0, 0, V_VK_LBUTTON, 1},
        {V_WM_RBUTTONDOWN, 0, 0, V_VK_RBUTTON, 1},
        {V_WM_LBUTTONUP, 0, 0, V_VK_LBUTTON, 0},
        {V_WM_RBUTTONUP, 0, 0, V_VK_RBUTTON, 0},
        {V_WM_SYSKEYDOWN, 'Q', 0, 'Q', 0},  // system keys never reach the table
        {V_WM_CHAR, 'E', 0, 'E', 0},        // a character is no key
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(MainWindowProc(FakeWindow(), row.message, row.wParam, row.lParam), 0);
        EXPECT_EQ(KeyTable[row.slot], row.slotValue);
    }
    EXPECT_EQ(Count("DefWindowProc " + std::to_string(V_WM_SYSKEYDOWN)), 1);
    EXPECT_EQ(Count("DefWindowProc " + std::to_string(V_WM_CHAR)), 1) << "a character also goes to default handling";

    // A code outside the table is not stored anywhere.
    unsigned char before[256];
    std::copy(KeyTable, KeyTable + 256, before);
    MainWindowProc(FakeWindow(), V_WM_KEYDOWN, 300, 0);
    EXPECT_TRUE(std::equal(KeyTable, KeyTable + 256, before));
}

// The high word of wParam tells whether the window is minimised, the low word how it was
// activated. The expected flags alternate 0, 1, 0, 1, so from the second row on a row passes only
// if its message changes the flag.
TEST_F(AppTest, ActivateLooksOnlyAtTheMinimisedWord) {
    const struct {
        uintptr_t wParam;
        unsigned char active;
    } rows[] = {
        {uintptr_t(1) << 16 | V_WA_INACTIVE, 0},
        {V_WA_ACTIVE, 1},
        {uintptr_t(1) << 16 | V_WA_ACTIVE, 0},
        {V_WA_INACTIVE, 1},  // focus lost without minimising keeps drawing
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_ACTIVATE, row.wParam, 0), 0);
        EXPECT_EQ(ActiveFlag, row.active);
    }
}

TEST_F(AppTest, SizeAndCloseMessages) {
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 1);
    // Drops the calls made while opening, so the single viewport found below comes from the
    // resize.
    GlLogClear();
    // The width is in the low word of lParam and the height in the high word: 480 << 16 | 640
    // means 640 x 480.
    EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_SIZE, 0, intptr_t(480) << 16 | 640), 0);
    auto viewport = GlCallsNamed("glViewport");
    ASSERT_EQ(viewport.size(), 1u);
    EXPECT_EQ(viewport[0].args, (std::vector<double>{0, 0, 640, 480}));

    EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_CLOSE, 0, 0), 0);
    // Closing only queues a quit message with exit code 0.
    ASSERT_EQ(Fake.queue.size(), 1u);
    EXPECT_EQ(Fake.queue[0].message, unsigned(V_WM_QUIT));
    EXPECT_EQ(Fake.queue[0].wParam, 0u);
    EXPECT_EQ(Count("DestroyWindow"), 0);  // the loop's close destroys it
    CloseRenderWindow();
}

TEST_F(AppTest, StartQuestionChoosesTheMode) {
    const struct {
        int answer;
        const char* window;
    } rows[] = {{V_IDNO, "CreateWindow windowed"}, {V_IDYES, "CreateWindow fullscreen"},
                {0, "CreateWindow fullscreen"}};  // a failed prompt keeps fullscreen
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        ResetSystemState();
        Fake.boxAnswers = {row.answer};
        // Queued before AppMain starts, so the loop ends as soon as it reads its messages and only
        // the opening is tested.
        Post(V_WM_CLOSE);
        EXPECT_EQ(AppMain(), 0);
        ASSERT_GE(Fake.boxes.size(), 1u);
        EXPECT_EQ(Fake.boxes[0].text, "Would You Like To Run In Fullscreen Mode?");
        EXPECT_EQ(Fake.boxes[0].caption, "Start FullScreen?");
        EXPECT_EQ(Fake.boxes[0].type, unsigned(V_MB_YESNO | V_MB_ICONQUESTION));
        EXPECT_EQ(Count(row.window), 1);
    }
}

// Before its window opens the program tells every key it reads, those of the
// key table and the scene table, and no other: the page leaves only these to it.
// All but the equation line's, which come while the page's field has the focus.
TEST_F(AppTest, TheProgramTellsItsKeysBeforeTheWindowOpens) {
    std::set<int> keys;
    for (const KeyRow& row : KeyRows)
        if (row.mode != EquationLineMode) keys.insert(row.key);
    for (const SceneEntry& row : SceneTable) keys.insert(row.key);
    ASSERT_TRUE(keys.count(V_VK_SPACE) && keys.count('W') && keys.count(V_VK_OEM_COMMA) && keys.count(V_VK_RETURN))
        << "the tables are read";
    EXPECT_FALSE(keys.count(V_VK_DELETE) || keys.count(V_VK_INSERT) || keys.count(V_VK_V)) << "the line's own";
    Fake.boxAnswers = {V_IDNO};
    Fake.createWindowFails = true;
    EXPECT_EQ(AppMain(), 1);
    EXPECT_EQ(Fake.usedKeys, keys);
}

// Swaps 1 and 2 present two frames. The Escape posted in swap 2 is read by the third pass, which
// draws but does not swap: 3 frames, 2 swaps.
TEST_F(AppTest, EscapeDrawsOneMoreFrameWithoutPresentingIt) {
    Fake.boxAnswers = {V_IDNO};
    AtSwap(2, [] { Post(V_WM_KEYDOWN, V_VK_ESCAPE); });
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Fake.swaps, 2);
    EXPECT_EQ(Frames(), 3);
    EXPECT_EQ(Count("DestroyWindow"), 1);
    EXPECT_EQ(Count("UnregisterClass"), 1);
}

// Unlike Escape, the quit message stops the loop before the next pass draws, so frames and swaps
// are both 1.
TEST_F(AppTest, CloseEndsAtOnceWithoutAnotherFrame) {
    Fake.boxAnswers = {V_IDNO};
    AtSwap(1, [] { Post(V_WM_CLOSE); });
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Frames(), 1);
    EXPECT_EQ(Fake.swaps, 1);
    EXPECT_EQ(Count("DestroyWindow"), 1);
}

TEST_F(AppTest, MinimisedWindowSwapsButDoesNotDraw) {
    Fake.boxAnswers = {V_IDNO};
    // The minimised word is 1 and waits in the queue before the first pass, so not even one frame
    // is drawn; the passes still swap, which lets the hook send Escape at swap 3.
    Post(V_WM_ACTIVATE, uintptr_t(1) << 16);
    AtSwap(3, [] { Post(V_WM_KEYDOWN, V_VK_ESCAPE); });
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(Fake.swaps, 3);
}

TEST_F(AppTest, F1RebuildsTheWindowInTheOtherMode) {
    Fake.boxAnswers = {V_IDNO};
    AtSwap(1, [] {
        Post(V_WM_KEYDOWN, V_VK_F1);
        Fake.onSwap = [] {
            if (Fake.swaps == 3) Post(V_WM_KEYDOWN, V_VK_ESCAPE);
        };
    });
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Count("CreateWindow windowed"), 1);
    EXPECT_EQ(Count("CreateWindow fullscreen"), 1);
    EXPECT_EQ(Count("DestroyWindow"), 2);
    EXPECT_EQ(KeyTable[V_VK_F1], 0);
    EXPECT_EQ(FullscreenFlag, 1);
    // The new window starts its clock, hides the cursor and centres it again.
    EXPECT_EQ(Count("SetCursorPos 400,300"), 2 + Frames());
}

// The equation line in the loop: F1 rebuilds the window with the line open,
// its text and caret kept; Esc closes the line and the frames go on, a held
// Esc quits nothing; pressed again, Esc quits.
TEST_F(AppTest, TheLineStaysOpenAcrossF1AndEscClosesItBeforeQuitting) {
    Fake.boxAnswers = {V_IDNO};
    std::vector<std::string> seen;
    Fake.onSwap = [&seen] {
        const auto note = [&seen](const char* what) {
            seen.push_back(std::string(what) + (EquationLine.open ? " open " : " closed ") + EquationLine.text + " " +
                           std::to_string(EquationLine.caret));
        };
        switch (Fake.swaps) {
            case 1: Post(V_WM_KEYDOWN, V_VK_Y); break;
            case 2:
                Post(V_WM_KEYUP, V_VK_Y);
                Post(V_WM_KEYDOWN, V_VK_RETURN);
                Post(V_WM_KEYUP, V_VK_RETURN);
                break;
            case 3:
                Post(V_WM_CHAR, 'a');
                Post(V_WM_CHAR, 'b');
                Post(V_WM_KEYDOWN, V_VK_LEFT);
                Post(V_WM_KEYUP, V_VK_LEFT);
                Post(V_WM_KEYDOWN, V_VK_F1);
                break;
            case 6:
                note("after F1");
                Post(V_WM_KEYDOWN, V_VK_ESCAPE);
                break;
            case 7:
                note("after Esc");
                Post(V_WM_KEYDOWN, V_VK_ESCAPE, V_KEY_WAS_DOWN);
                break;
            case 8:
                note("Esc held");
                Post(V_WM_KEYUP, V_VK_ESCAPE);
                Post(V_WM_KEYDOWN, V_VK_ESCAPE);
                break;
            default: break;
        }
    };
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Count("CreateWindow fullscreen"), 1) << "F1 switched";
    EXPECT_EQ(seen, (std::vector<std::string>{"after F1 open ab 1", "after Esc closed ab 1", "Esc held closed ab 1"}));
    EXPECT_EQ(Fake.swaps, 8) << "Esc pressed again quits";
    EXPECT_EQ(Fake.textInputCalls, (std::vector<int>{1, 0}));
}

// Both keys are read before the second pass draws. That pass draws without swapping, and the
// window is still rebuilt fullscreen before the program ends, hence two destroyed windows.
TEST_F(AppTest, EscapeAndF1TogetherRebuildThenQuit) {
    Fake.boxAnswers = {V_IDNO};
    AtSwap(1, [] {
        Post(V_WM_KEYDOWN, V_VK_ESCAPE);
        Post(V_WM_KEYDOWN, V_VK_F1);
    });
    EXPECT_EQ(AppMain(), 0);
    EXPECT_EQ(Fake.swaps, 1);
    EXPECT_EQ(Frames(), 2);
    EXPECT_EQ(Count("CreateWindow fullscreen"), 1);
    EXPECT_EQ(Count("DestroyWindow"), 2);
    EXPECT_EQ(Count("UnregisterClass"), 2);
}

TEST_F(AppTest, FailedOpenEndsWithStatusOne) {
    Fake.boxAnswers = {V_IDNO};
    Fake.createContextFails = true;
    EXPECT_EQ(AppMain(), 1);
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(Count("UnregisterClass"), 1);  // the open's own teardown only
}

TEST_F(AppTest, FailedReopenAfterF1EndsWithStatusOneAndNoFurtherClose) {
    Fake.boxAnswers = {V_IDNO};
    AtSwap(1, [] {
        Post(V_WM_KEYDOWN, V_VK_F1);
        // Set inside the swap so that the first window opens normally and only the reopening
        // fails.
        Fake.createWindowFails = true;
    });
    EXPECT_EQ(AppMain(), 1);
    // Only the first window existed to be destroyed, while the class is unregistered twice: by the
    // first window's close and by the failed open's own teardown.
    EXPECT_EQ(Count("DestroyWindow"), 1);
    EXPECT_EQ(Count("UnregisterClass"), 2);
    EXPECT_EQ(Fake.boxes.back().text, "Chyba pri tvorbe okna.");
}

TEST_F(AppTest, AutoRepeatSetsEverySlotAgain) {
    // A repeat (the key-was-down bit) after the reader took the key; F12's
    // one save per press comes from its press count, not from its slot.
    for (const int key : {int(V_VK_F1), int(V_VK_ADD), int(V_VK_SUBTRACT), int('W'), int(V_VK_F12)}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_KEYDOWN, uintptr_t(key), 0), 0);
        EXPECT_EQ(KeyTable[key], 1) << "a press";
        // Stands in for the reader taking the key; without it the 1 checked after the repeat could
        // be left over from the press.
        KeyTable[key] = 0;
        EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_KEYDOWN, uintptr_t(key), V_KEY_WAS_DOWN),
                  0);
        EXPECT_EQ(KeyTable[key], 1) << "a repeat";
        EXPECT_EQ(MainWindowProc(FakeWindow(), V_WM_KEYUP, uintptr_t(key), 0), 0);
        EXPECT_EQ(KeyTable[key], 0);
    }
    EXPECT_EQ(Count("DefWindowProc " + std::to_string(V_WM_KEYDOWN)), 0);
}

TEST_F(AppTest, HeldF12SavesOnePictureHeldF1SwitchesOnEveryRepeat) {
    const std::string folder = MakeTempDir("vendrasso-held-f12-");
    Fake.picturesFolder = folder;
    Fake.boxAnswers = {V_IDNO};
    // A press, then a repeat in each of the next passes; F1 likewise from pass 6.
    Fake.onSwap = [] {
        // F12 is pressed at swap 1 and repeats at swaps 2 to 5. F1 is pressed at swap 6 and
        // repeats at 7 and 8, which makes three switches. No key-up is sent in between.
        if (Fake.swaps == 1) Post(V_WM_KEYDOWN, V_VK_F12);
        if (Fake.swaps > 1 && Fake.swaps < 6) Post(V_WM_KEYDOWN, V_VK_F12, V_KEY_WAS_DOWN);
        if (Fake.swaps == 6) Post(V_WM_KEYDOWN, V_VK_F1);
        if (Fake.swaps > 6 && Fake.swaps < 9) Post(V_WM_KEYDOWN, V_VK_F1, V_KEY_WAS_DOWN);
        if (Fake.swaps == 9) Post(V_WM_KEYDOWN, V_VK_ESCAPE);
    };
    EXPECT_EQ(AppMain(), 0);
    int files = 0;
    // The folder is new and used only by this test, so any entry in it comes from the saves, and
    // one that is not a .png fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        files++;
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(Count("DestroyWindow"), 4) << "three switches and the close";
    std::filesystem::remove_all(folder);
}
