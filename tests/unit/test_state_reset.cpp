// The resets put every piece of process-wide state back at its start value,
// so each test starts as the program does.
#include "app/render_window.h"
#include "app/window_proc.h"
#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "frame/trace.h"
#include "system_state.h"
#include "text/font.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Gives the globals values that differ from their start values, so that a reset which passes one
// over is caught by the comparisons in the test below.
void Scribble() {
    std::memset(KeyTable, 1, sizeof KeyTable);
    // These two flags start at 1, so here 0 is the changed value.
    ActiveFlag = 0;
    FullscreenFlag = 0;
    // Made-up addresses with no object behind them; the test only compares the three pointers with
    // null after the reset.
    RenderWindow = reinterpret_cast<PlatformWindow*>(16);
    RenderDevice = reinterpret_cast<PlatformDevice*>(32);
    RenderContext = reinterpret_cast<PlatformContext*>(48);
    RenderPixelFormat = PlatformPixelFormat{2, 32, 24};
    PixelFormatFilled = true;
    // None of the five values is 0 or 7, the camera's start values, so each field has to be put
    // back.
    FlyCamera = FlyCameraState{1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    CursorPointX = 7;
    CursorPointY = 8;
    ProgramClock.frequency = 99;
    ProgramClock.highResolution = 1;
    FrameRate = 60.0f;
    SceneId = 12;
    SpinAngle = 45.0f;
    GlyphFont = GlyphFontState{9, 1000};
    Trace = TraceState{1, 1, 0.5, 0.25, 24.0f};
    Explore.on = 1;
    Explore.stoppedAtEnd = 1;
    Explore.keysScene = 3;
    std::strcpy(Explore.sharedFragment, "scene=3");
    EquationLine.open = EquationLine.escapeHeld = 1;
    std::strcpy(EquationLine.text, "y = x");
    // The text "y = x" has five characters, so the length matches it and the caret stands at its
    // end.
    EquationLine.length = EquationLine.caret = 5;
    EquationLine.walk = 2;
    EquationLine.acceptedCount = 1;
    EquationLine.pendingCount = 3;
    // Values are changed for each scene up to its own row's parameterCount, as the scenes need not
    // have equally many parameters.
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        Explore.selected[scene] = 1;
        Explore.construction[scene] = ConstructionOff;
        for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++) ChangeExploreValues(scene)[i] = 0.123f;
    }
}

// Scribble has to run first: in a fresh process the globals may already hold their start values,
// and a reset that did nothing would pass.
TEST(StateReset, EveryGlobalIsBackAtItsStartValue) {
    Scribble();
    ResetSystemState();
    for (int slot = 0; slot < 256; slot++) EXPECT_EQ(KeyTable[slot], 0) << "slot " << slot;
    EXPECT_EQ(ActiveFlag, 1);
    EXPECT_EQ(FullscreenFlag, 1);
    EXPECT_EQ(RenderWindow, nullptr);
    EXPECT_EQ(RenderDevice, nullptr);
    EXPECT_EQ(RenderContext, nullptr);
    EXPECT_EQ(RenderPixelFormat.colorBits, 0);
    EXPECT_FALSE(PixelFormatFilled);
    EXPECT_EQ(FlyCamera.pitch, 0.0f);
    EXPECT_EQ(FlyCamera.yaw, 0.0f);
    EXPECT_EQ(FlyCamera.x, 0.0f);
    EXPECT_EQ(FlyCamera.y, 0.0f);
    // The camera starts at 7 on this axis, so filling the state with zeros would not be a correct
    // reset. The same goes for the trace period of 6 and the fields that start at -1.
    EXPECT_EQ(FlyCamera.z, 7.0f);
    EXPECT_EQ(CursorPointX, 0);
    EXPECT_EQ(CursorPointY, 0);
    EXPECT_EQ(ProgramClock.frequency, 0);
    EXPECT_EQ(ProgramClock.highResolution, 0);
    EXPECT_EQ(FrameRate, 0.0f);
    EXPECT_EQ(SceneId, 0);
    EXPECT_EQ(SpinAngle, 0.0f);
    EXPECT_EQ(GlyphFont.texture, 0u);
    EXPECT_EQ(GlyphFont.listBase, 0u);
    EXPECT_EQ(Trace.on, 0);
    EXPECT_EQ(Trace.paused, 0);
    EXPECT_EQ(Trace.progress, 0.0);
    EXPECT_EQ(Trace.held, 0.0);
    EXPECT_EQ(Trace.period, 6.0f);
    EXPECT_EQ(Explore.on, 0);
    EXPECT_EQ(Explore.stoppedAtEnd, 0);
    EXPECT_EQ(Explore.keysScene, -1);
    EXPECT_STREQ(Explore.sharedFragment, "");
    EXPECT_EQ(EquationLine.open, 0);
    EXPECT_EQ(EquationLine.escapeHeld, 0);
    EXPECT_STREQ(EquationLine.text, "");
    // One sum checks four counters; after Scribble it is 5 + 5 + 1 + 3 = 14. It stands for all
    // four being 0 as long as none is negative.
    EXPECT_EQ(EquationLine.length + EquationLine.caret + EquationLine.acceptedCount + EquationLine.pendingCount, 0);
    EXPECT_EQ(EquationLine.walk, -1);
    EXPECT_EQ(EquationLine.example, -1);
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        EXPECT_EQ(Explore.selected[scene], 0) << "scene " << scene;
        EXPECT_EQ(Explore.construction[scene], ConstructionAsSpecified) << "scene " << scene;
        // The bytes are compared because float equality is looser: it takes -0.0 and 0.0 as equal,
        // though their bits differ.
        for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++)
            EXPECT_EQ(std::memcmp(&ExploreValuesOf(scene)[i], &StartValuesOf(scene)[i], sizeof(float)), 0)
                << "scene " << scene << ", parameter " << i << ": the start bits";
    }
}

}  // namespace
