// The frame subsystem's process-wide state back at its program-start values
// (each part is stored beside the code that owns it): all zero except the
// camera, which starts at FlyCameraStart, and the modes, each back at its
// value-initialised state.
#include "frame/frame_reset.h"

#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/page_text.h"
#include "frame/save_message.h"
#include "frame/trace.h"
#include "scene/explore_texts.h"
#include "scene/typed_curve_scene.h"

void ResetFrameState() {
    ClearKeys();
    FlyCamera = FlyCameraStart;
    CursorPointX = CursorPointY = 0;
    ProgramClock = FrameClock{};
    FrameRate = 0.0f;
    ResetSceneState();
    ClearSaveMessage();
    ResetExploreState();
    ResetTraceState();
    ResetViewHint();
    ResetTypedCurve();
    ResetEquationLineState();
    ResetPageText();
}
