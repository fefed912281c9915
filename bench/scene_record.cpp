// The scene's calls are taken from a third frame, so that the frame rate the
// spin of scene 12 divides by is a measured one, as in every steady frame.
#include "scene_record.h"

#include "fake_platform.h"
#include "gl_recorder.h"

#include "app/shell_state.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/render_frame.h"
#include "frame/frame_reset.h"
#include "text/font.h"

void ResetRecordingState(int scene) {
    FakeReset();
    GlLogClear();
    ResetShellState();
    ResetFrameState();
    ResetFontState();
    ClockStart(ProgramClock);
    SceneId = scene;
}

void RecordSteadyScene(int scene) {
    ResetRecordingState(scene);
    for (int frame = 0; frame < 2; frame++) {
        RenderFrame();
        Fake.counter += 16667;  // the fake counter runs at 1 MHz: about 60 frames per second
    }
    BeginFrame();
    GlLogClear();
    DrawFrameScene();
}
