// Every GL call of three frames of every scene, each float with all its
// digits, through the recording GL and the scripted platform of the unit
// tests. Two builds whose dumps are equal draw the same, bit for bit: this is
// how a speed change is checked to leave every vertex as it was.
#include "fake_platform.h"
#include "gl_recorder.h"

#include "frame/frame_clock.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"

#include <cstdio>

int main() {
    for (int scene = 0; scene <= 12; scene++) {
        FakeReset();
        ClockStart(ProgramClock);
        FrameRate = 0.0f;
        SpinAngle = 0.0f;
        SceneId = scene;
        for (int frame = 0; frame < 3; frame++) {
            KeyTable[V_VK_H] = frame == 2;
            GlLogClear();
            RenderFrame();
            Fake.counter += 16667;  // the fake counter runs at 1 MHz: about 60 frames per second
            std::printf("scene %d frame %d\n%s", scene, frame, GlLogText().c_str());
        }
    }
    KeyTable[V_VK_H] = 0;
    return 0;
}
