// A page program that draws frames of the system through the GL subset into
// a WebGL context the page made, for screenshots: the set-up steps of a
// window open (viewport and projection, render state, glyph lists), then
// three frames of one scene on the scripted platform's steady 60 Hz clock.
#include "app/render_window.h"
#include "fake_platform.h"
#include "gl_subset.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "text/font.h"

// 1 when the frames were drawn; 0 when the subset or the font failed.
extern "C" int RenderScenePage(int context, int scene, int help) {
    if (!GlSubsetAttach(context)) return 0;
    RenderContext = FakeContext();  // ResizeView draws only with a context
    ResizeView(800, 600);
    if (!InitRenderState()) return 0;
    BuildGlyphLists();
    ClockStart(ProgramClock);
    SceneId = scene;
    KeyTable[V_VK_H] = help ? 1 : 0;
    for (int frame = 0; frame < 3; frame++) {
        RenderFrame();
        GlSubsetFlush();  // as the backend does before it presents a frame
        Fake.counter += 16667;
    }
    return 1;
}
