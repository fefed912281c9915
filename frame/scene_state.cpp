// Storage and start values of the scene subsystem's process-wide state: all
// zero at program start except the camera, which starts at FlyCameraStart.
#include "frame/scene_state.h"

#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"

#include <cstring>

unsigned char KeyTable[256];
FlyCameraState FlyCamera = FlyCameraStart;
int32_t CursorPointX, CursorPointY;
FrameClock ProgramClock;
float FrameRate;
int32_t SceneId;
float SpinAngle;
float FrameSpinAngle;
char RateText[20];

void ResetSceneState() {
    std::memset(KeyTable, 0, sizeof KeyTable);
    FlyCamera = FlyCameraStart;
    CursorPointX = CursorPointY = 0;
    ProgramClock = FrameClock{};
    FrameRate = 0.0f;
    SceneId = 0;
    SpinAngle = 0.0f;
    FrameSpinAngle = 0.0f;
    ClearSaveMessage();
    std::memset(RateText, 0, sizeof RateText);
}
