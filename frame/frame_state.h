// The frame's own state: the scene, the spin, and what the last frame drew,
// which the save after it reads.
#pragma once

#include "curves/curve_trace.h"
#include "scene/scene_table.h"

#include <cstdint>

extern int32_t SceneId;  // 0 (gallery) .. SceneCount - 1
extern float SpinAngle;  // degrees, rotation of the spinning scene before the next frame

// The scene the last frame drew and how: values (explore mode's, which only
// the next frame's keys change), spin angle, construction, and where trace
// mode had the curves stop; and what its overlay showed beside the scene: the
// help screen (H held), explore mode's panel, and whether the selected
// parameter's last step was stopped at an end of its range. A frame drawn
// again from the record (a save) shows all of it as the frame did.
struct FrameRecord {
    int32_t scene;
    SceneDrawing drawing;
    CurveTrace trace;
    unsigned char help, explore, stoppedAtEnd;
    unsigned char line;  // the equation line open
};
extern FrameRecord DrawnFrame;

// Scene 0, no spin, no frame drawn yet.
void ResetSceneState();
