// The frame subsystem's process-wide state back at its program-start values
// (each part is stored beside the code that owns it): all zero except the
// camera, which starts at FlyCameraStart, and the modes, each back at its
// value-initialised state.
#include "frame/scene_state.h"

#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/page_text.h"
#include "frame/save_message.h"
#include "frame/trace.h"

void ResetSceneState() {
    ClearKeys();
    FlyCamera = FlyCameraStart;
    CursorPointX = CursorPointY = 0;
    ProgramClock = FrameClock{};
    FrameRate = 0.0f;
    ResetFrameState();
    ClearSaveMessage();
    ResetExploreState();
    ResetTraceState();
    ResetPageText();
}
