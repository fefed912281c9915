// Opening and closing the render window against the scripted platform: every
// failing step with its message and teardown, the display-mode fallback, the
// teardown messages, and the viewport/projection.
#include "app/render_window.h"
#include "fake_platform.h"
#include "frame/frame_clock.h"
#include "gl_recorder.h"
#include "system_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

namespace {

class RenderWindowTest : public ::testing::Test {
protected:
    // With true the font loads and an open can succeed; the tests that pass false get the font
    // error instead.
    void SetUp() override {
        ResetSystemState();
        EnterWorkDir(true);
    }
    // Runs after a failed ASSERT too, so a window left open by one test does not reach the next.
    void TearDown() override { CloseIfOpen(); }
    static void CloseIfOpen() {
        // The check is needed because closing is not a no-op without a window: it still shows the
        // cursor and unregisters the class.
        if (RenderWindow) CloseRenderWindow();
    }
};

// The platform calls of a windowed open in order, up to the current context. A fullscreen open
// differs by the mode change and the window kind, so those tests spell out their own lists.
const Calls OpenUntilCurrent = {"RegisterClass",     "CreateWindow windowed", "GetDevice",
                                "ChoosePixelFormat", "SetPixelFormat",        "CreateContext",
                                "MakeCurrent"};

// The failing call is itself logged, so the count includes it: Prefix(2) is RegisterClass and the
// CreateWindow that fails. At most 7 steps exist.
Calls Prefix(size_t steps) { return Calls(OpenUntilCurrent.begin(), OpenUntilCurrent.begin() + steps); }

// The first list is taken by value, so appending to it leaves OpenUntilCurrent unchanged for the
// other rows.
Calls Join(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct FailureRow {
    const char* step;
    // A function and not a value, because the table is built before the loop and each row's reset
    // would wipe a fault set any earlier.
    std::function<void()> arrange;
    Calls expected;  // every platform call of the open, the teardown and the message
};

}  // namespace

TEST_F(RenderWindowTest, EachFailingStepTearsDownFirstThenWarns) {
    // The teardown in each row undoes just what had been acquired: a failed CreateWindow leaves no
    // window to destroy, a failed CreateContext no context to delete, while a failed MakeCurrent
    // still has one. InitRenderState fails after the window is shown, so its row also holds the
    // show and focus calls, and the font's own message comes before the teardown.
    const std::vector<FailureRow> rows = {
        {"CreateWindow", [] { Fake.createWindowFails = true; },
         Join(Prefix(2), {"ShowCursor 1", "UnregisterClass", "MessageBox: Chyba pri tvorbe okna."})},
        {"GetDevice", [] { Fake.getDeviceFails = true; },
         Join(Prefix(3), {"ShowCursor 1", "DestroyWindow", "UnregisterClass",
                          "MessageBox: Nejde vytvorit GL Device Context."})},
        {"ChoosePixelFormat", [] { Fake.choosePixelFormatResult = 0; },
         Join(Prefix(4), {"ShowCursor 1", "ReleaseDevice", "DestroyWindow", "UnregisterClass",
                          "MessageBox: Nejde nájst PixelFormat."})},
        {"SetPixelFormat", [] { Fake.setPixelFormatResult = 0; },
         Join(Prefix(5), {"ShowCursor 1", "ReleaseDevice", "DestroyWindow", "UnregisterClass",
                          "MessageBox: Nejde nastavit PixelFormat."})},
        {"CreateContext", [] { Fake.createContextFails = true; },
         Join(Prefix(6), {"ShowCursor 1", "ReleaseDevice", "DestroyWindow", "UnregisterClass",
                          "MessageBox: Nejde vytvorit GL Rendering Context."})},
        {"MakeCurrent", [] { Fake.makeCurrentResult = 0; },
         Join(Prefix(7), {"ShowCursor 1", "MakeCurrent null", "DeleteContext", "ReleaseDevice",
                          "DestroyWindow", "UnregisterClass",
                          "MessageBox: Nejde aktivovat GL Rendering Context."})},
        {"InitRenderState", [] { EnterWorkDir(false); },
         Join(Prefix(7), {"ShowWindow", "SetForegroundWindow", "SetFocus", "GetClientSize",
                          "MessageBox: Chyba načítania obrázka.", "ShowCursor 1",
                          "MakeCurrent null", "DeleteContext", "ReleaseDevice", "DestroyWindow",
                          "UnregisterClass", "MessageBox: Chyba pri inicializácii."})},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.step);
        // SetUp ran once for the whole test; resetting here keeps the fault and the call log of
        // one row out of the next. The fault is arranged last so that it survives the reset.
        ResetSystemState();
        EnterWorkDir(true);
        row.arrange();
        EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 0);
        EXPECT_EQ(Fake.calls, row.expected);
        ASSERT_FALSE(Fake.boxes.empty());
        // The last box is the one checked, since the InitRenderState row shows two.
        EXPECT_EQ(Fake.boxes.back().caption, "ERROR");
        EXPECT_EQ(Fake.boxes.back().type, unsigned(V_MB_ICONWARNING));
        // Null handles mark the window as closed: CloseIfOpen tests RenderWindow to decide whether
        // there is anything left to tear down.
        EXPECT_EQ(RenderWindow, nullptr);
        EXPECT_EQ(RenderDevice, nullptr);
        EXPECT_EQ(RenderContext, nullptr);
    }
}

TEST_F(RenderWindowTest, FontFailureShowsTheFontBoxBeforeTheInitBox) {
    EnterWorkDir(false);
    EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 0);
    ASSERT_EQ(Fake.boxes.size(), 2u);
    EXPECT_EQ(Fake.boxes[0].text, "Chyba načítania obrázka.");
    EXPECT_EQ(Fake.boxes[0].caption, "data/font.bmp");
    // Masked to the icon bits, so the check does not depend on which buttons the box has.
    EXPECT_EQ(Fake.boxes[0].type & V_MB_ICONMASK, unsigned(V_MB_ICONERROR));
    EXPECT_EQ(Fake.boxes[1].text, "Chyba pri inicializácii.");
}

TEST_F(RenderWindowTest, RegistrationFailureWarnsWithoutTeardown) {
    Fake.registerResult = 0;
    EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 0);
    // Fullscreen was asked for, yet no mode change is logged: registration comes first, and its
    // failure leaves neither a mode to restore nor a class to unregister.
    EXPECT_EQ(Fake.calls, (Calls{"RegisterClass", "MessageBox: Chyba pri registracii triedy okna."}));
    EXPECT_EQ(Fake.boxes[0].caption, "ERROR");
    EXPECT_EQ(Fake.boxes[0].type, unsigned(V_MB_ICONWARNING));
}

TEST_F(RenderWindowTest, FullscreenFailureRestoresTheDesktopModeBeforeReleasing) {
    Fake.createContextFails = true;
    EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 0);
    // The context was never created, so MakeCurrent null and DeleteContext are absent. The desktop
    // mode comes back before the device and window are released and before the message, which is
    // thus shown on the restored desktop.
    EXPECT_EQ(Fake.calls,
              (Calls{"RegisterClass", "ChangeDisplayMode 800x600x16", "CreateWindow fullscreen",
                     "GetDevice", "ChoosePixelFormat", "SetPixelFormat", "CreateContext",
                     "ShowCursor 1", "RestoreDisplayMode", "ReleaseDevice", "DestroyWindow",
                     "UnregisterClass", "MessageBox: Nejde vytvorit GL Rendering Context."}));
    EXPECT_FALSE(Fake.displayModeChanged);
}

TEST_F(RenderWindowTest, SuccessfulOpenRunsEveryStepInOrder) {
    EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 1);
    // The cursor is hidden and moved last, once the render state is set up. 400,300 is the middle
    // of the 800 x 600 window.
    EXPECT_EQ(Fake.calls, Join(OpenUntilCurrent, {"ShowWindow", "SetForegroundWindow", "SetFocus",
                                                  "GetClientSize", "ShowCursor 0",
                                                  "SetCursorPos 400,300"}));
    EXPECT_TRUE(Fake.boxes.empty());
    EXPECT_EQ(Fake.lastTitle, "Vendrasso");
    EXPECT_EQ(Fake.lastClientWidth, 800);
    EXPECT_EQ(Fake.lastClientHeight, 600);
    EXPECT_EQ(Fake.lastStyle, STYLE_WINDOWED);
    EXPECT_EQ(FullscreenFlag, 0);
    EXPECT_TRUE(Fake.contextCurrent);
    EXPECT_EQ(ProgramClock.highResolution, 1);
    // Render state: flat shading, black clear colour with alpha 0.5.
    auto shade = GlCallsNamed("glShadeModel");
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0].args[0], GL_FLAT);
    auto clear = GlCallsNamed("glClearColor");
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].args, (std::vector<double>{0, 0, 0, 0.5}));
}

TEST_F(RenderWindowTest, PixelFormatComesFromTheFirstOpenOnly) {
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 1);
    EXPECT_EQ(Fake.lastFormat.doubleBuffer, 1);
    EXPECT_EQ(Fake.lastFormat.colorBits, 16);
    EXPECT_EQ(Fake.lastFormat.depthBits, 16);
    CloseRenderWindow();
    // Asks for 32 bits in the same process state, with no reset in between, and still expects the
    // 16 of the first open: the format is filled in once and then reused.
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 32, 0), 1);
    EXPECT_EQ(Fake.lastFormat.colorBits, 16);
}

TEST_F(RenderWindowTest, WindowedOpenUsesTheClientSizeAndFullscreenTheRequestedOne) {
    // A client size unlike the requested 800 x 600 makes it visible which of the two reaches
    // glViewport.
    Fake.clientWidth = 640;
    Fake.clientHeight = 400;
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 1);
    auto viewport = GlCallsNamed("glViewport");
    ASSERT_EQ(viewport.size(), 1u);
    EXPECT_EQ(viewport[0].args, (std::vector<double>{0, 0, 640, 400}));
    CloseRenderWindow();
    // Drops the first open's calls so that the single viewport found next belongs to the
    // fullscreen open. The fake still reports 640 x 400, which must be ignored now.
    GlLogClear();
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 1);
    viewport = GlCallsNamed("glViewport");
    ASSERT_EQ(viewport.size(), 1u);
    EXPECT_EQ(viewport[0].args, (std::vector<double>{0, 0, 800, 600}));
    EXPECT_EQ(FullscreenFlag, 1);
    EXPECT_EQ(Fake.lastStyle, STYLE_FULLSCREEN);
}

TEST_F(RenderWindowTest, RefusedModeShowsItsOwnMessageThenAsks) {
    struct Row {
        int result;
        const char* text;  // null: no message of its own
    };
    // The first four codes have a message of their own. The last two, one of them a plain number
    // with no named constant, go straight to the question about a window.
    const Row rows[] = {
        {V_DISP_CHANGE_RESTART, "The computer must be restarted in order for the graphics mode to work."},
        {V_DISP_CHANGE_FAILED, "The display driver failed the specified graphics mode."},
        {V_DISP_CHANGE_BADMODE, "The graphics mode is not supported."},
        {V_DISP_CHANGE_BADFLAGS, "An invalid set of flags was passed in."},
        {V_DISP_CHANGE_NOTUPDATED, nullptr},
        {42, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        ResetSystemState();
        EnterWorkDir(true);
        Fake.displayModeResult = row.result;
        Fake.boxAnswers = {V_IDOK, V_IDYES};
        // Answers are used in the order the boxes appear. Without the first message a leading OK
        // would go to the yes/no question, so just the Yes is queued.
        if (!row.text) Fake.boxAnswers = {V_IDYES};
        ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 1);
        std::vector<FakeBox> expected;
        if (row.text)
            expected.push_back({row.text, "Chyba pri inicializacii grafickeho rezimu", V_MB_ICONERROR});
        expected.push_back({"Chyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?",
                            "Chyba", V_MB_YESNO | V_MB_ICONWARNING});
        // Must stop on a mismatch, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(Fake.boxes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); i++) {
            EXPECT_EQ(Fake.boxes[i].text, expected[i].text);
            EXPECT_EQ(Fake.boxes[i].caption, expected[i].caption);
            EXPECT_EQ(Fake.boxes[i].type, expected[i].type);
        }
        // Yes: a window, set up with the requested 800 x 600 (the client size is not read).
        EXPECT_EQ(FullscreenFlag, 0);
        EXPECT_EQ(Fake.lastStyle, STYLE_WINDOWED);
        EXPECT_EQ(std::count(Fake.calls.begin(), Fake.calls.end(), "GetClientSize"), 0);
        EXPECT_EQ(GlCallsNamed("glViewport")[0].args, (std::vector<double>{0, 0, 800, 600}));
        CloseRenderWindow();
        // The mode change was refused, so closing the fallback window has nothing to restore; a
        // real fullscreen close does log RestoreDisplayMode.
        EXPECT_EQ(std::count(Fake.calls.begin(), Fake.calls.end(), "RestoreDisplayMode"), 0);
    }
}

TEST_F(RenderWindowTest, DecliningTheWindowEndsWithoutTeardown) {
    Fake.displayModeResult = V_DISP_CHANGE_BADMODE;
    Fake.boxAnswers = {V_IDOK, V_IDNO};
    EXPECT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 0);
    // The log ends with the closing message: after a No there is no window creation, cursor call
    // or unregistering.
    EXPECT_EQ(Fake.calls, (Calls{"RegisterClass", "ChangeDisplayMode 800x600x16",
                                 "MessageBox: The graphics mode is not supported.",
                                 "MessageBox: Chyba pri inicializacii grafickeho rezimu. Chcete "
                                 "pokracovat v okne?",
                                 "MessageBox: Program se uzavrie."}));
    EXPECT_EQ(Fake.boxes.back().caption, "ERROR");
    EXPECT_EQ(Fake.boxes.back().type, unsigned(V_MB_ICONERROR));
    // The flag drops to 0 when the user accepts a window, as the test above checks; after a No it
    // keeps the requested value.
    EXPECT_EQ(FullscreenFlag, 1);
}

TEST_F(RenderWindowTest, TeardownReportsEachFailingStepAndGoesOn) {
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 1), 1);
    // Clears the open's calls so that the comparison covers the teardown alone.
    Fake.calls.clear();
    GlLogClear();
    Fake.releaseCurrentResult = 0;
    Fake.deleteContextResult = 0;
    Fake.releaseDeviceResult = 0;
    Fake.destroyWindowResult = 0;
    Fake.unregisterResult = 0;
    CloseRenderWindow();
    // Each failing call is followed at once by its message, and the next step still runs. The
    // order matters on Windows: the context is released before it is deleted, the device before
    // its window is destroyed, and the window before its class is unregistered.
    EXPECT_EQ(Fake.calls,
              (Calls{"ShowCursor 1", "RestoreDisplayMode", "MakeCurrent null",
                     "MessageBox: DC a RC chyba.", "DeleteContext",
                     "MessageBox: Chyba: Delete Rendering Context.", "ReleaseDevice",
                     "MessageBox: Chyba: Uvolnenia Device Context.", "DestroyWindow",
                     "MessageBox: Chyba: hWnd.", "UnregisterClass",
                     "MessageBox: Nejde odregistrovat okno."}));
    for (const FakeBox& box : Fake.boxes) {
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.type, unsigned(V_MB_ICONINFORMATION));
    }
    // The handles are cleared even though their release failed, so the fixture's TearDown sees no
    // open window and does not repeat the five messages.
    EXPECT_EQ(RenderWindow, nullptr);
    EXPECT_EQ(RenderDevice, nullptr);
    EXPECT_EQ(RenderContext, nullptr);
    // The glyph lists go first, while the context is still current.
    ASSERT_FALSE(GlLog.empty());
    EXPECT_EQ(GlLog.front().name, "glDeleteLists");
}

TEST_F(RenderWindowTest, CloseWithNothingOpenOnlyShowsTheCursorAndUnregisters) {
    // Cleared explicitly so that the close runs as for a window and no RestoreDisplayMode is
    // expected. With null handles, the context, device and window steps are skipped.
    FullscreenFlag = 0;
    CloseRenderWindow();
    EXPECT_EQ(Fake.calls, (Calls{"ShowCursor 1", "UnregisterClass"}));
    EXPECT_TRUE(Fake.boxes.empty());
}

TEST_F(RenderWindowTest, ResizeViewSetsViewportAndProjection) {
    ASSERT_EQ(OpenRenderWindow("Vendrasso", 800, 600, 16, 0), 1);
    struct Row {
        int width, height;
        std::vector<double> viewport;
        double aspect;
    };
    // A height of 0 is raised to 1, which avoids dividing by zero: 1024 x 0 gives a viewport of
    // 1024 x 1 and an aspect of 1024 / 1. A width of 0 is passed on as it is, with aspect 0 / 300
    // = 0.
    const Row rows[] = {
        {800, 600, {0, 0, 800, 600}, 800.0 / 600.0},
        {1024, 0, {0, 0, 1024, 1}, 1024.0},
        {0, 300, {0, 0, 0, 300}, 0.0},
    };
    for (const Row& row : rows) {
        GlLogClear();
        ResizeView(row.width, row.height);
        // The whole log is compared, so order counts: gluPerspective multiplies the current matrix
        // and needs the identity loaded first, and the model-view matrix must be selected again at
        // the end for later drawing. The near plane is 0.1f widened to double, hence its long
        // form.
        ASSERT_EQ(GlLogText(),
                  GlCallText({"glViewport", row.viewport, {}}) + "\n" +
                      GlCallText({"glMatrixMode", {GL_PROJECTION}, {}}) + "\nglLoadIdentity()\n" +
                      GlCallText({"gluPerspective", {45.0, row.aspect, 0.10000000149011612, 100.0}, {}}) +
                      "\n" + GlCallText({"glMatrixMode", {GL_MODELVIEW}, {}}) + "\nglLoadIdentity()\n");
    }
}

TEST_F(RenderWindowTest, ResizeViewWithoutContextDoesNothing) {
    // No window has been opened, so no context is current and GL calls would have nothing to act
    // on; the function must return before its first one.
    ResizeView(800, 600);
    EXPECT_TRUE(GlLog.empty());
}
