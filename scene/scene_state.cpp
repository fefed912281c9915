// Storage and start values of the scene subsystem's process-wide state: all
// zero at program start except the camera, which starts at FlyCameraStart.
#include "scene/scene_state.h"

#include "scene/explore.h"
#include "scene/fly_camera.h"
#include "scene/frame_clock.h"
#include "scene/key_table.h"
#include "scene/overlay.h"
#include "scene/render_frame.h"
#include "scene/save_message.h"

#include <cstring>

unsigned char KeyTable[256];
int32_t WheelDelta;
FlyCameraState FlyCamera = FlyCameraStart;
int32_t CursorPointX, CursorPointY;
FrameClock ProgramClock;
float FrameRate;
int32_t SceneId;
float SpinAngle;
char RateText[20];

void ResetSceneState() {
    std::memset(KeyTable, 0, sizeof KeyTable);
    WheelDelta = 0;
    FlyCamera = FlyCameraStart;
    CursorPointX = CursorPointY = 0;
    ProgramClock = FrameClock{};
    FrameRate = 0.0f;
    SceneId = 0;
    SpinAngle = 0.0f;
    ClearSaveMessage();
    ResetExploreState();
    std::memset(RateText, 0, sizeof RateText);
}
