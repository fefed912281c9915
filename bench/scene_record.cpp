// The scene's calls are taken from a third frame, so that the frame rate the
// spin of scene 12 divides by is a measured one, as in every steady frame.
#include "scene_record.h"

#include "fake_platform.h"
#include "gl_recorder.h"

#include "frame/frame_clock.h"
#include "frame/render_frame.h"
#include "scene/draw_scene.h"

void RecordSteadyScene(int scene) {
    FakeReset();
    ClockStart(ProgramClock);
    FrameRate = 0.0f;
    SpinAngle = 0.0f;
    SceneId = scene;
    for (int frame = 0; frame < 2; frame++) {
        RenderFrame();
        Fake.counter += 16667;  // the fake counter runs at 1 MHz: about 60 frames per second
    }
    BeginFrame();
    GlLogClear();
    SelectScene();
    DrawScene(SceneId);
}
