// One frame: clear, camera, scene selection and drawing, frame-rate update, overlay.
#pragma once

#include <cstdint>

extern int32_t SceneId;  // 0 (gallery) .. 12
extern float SpinAngle;  // degrees, rotation of scene 12
extern float FrameSpinAngle;  // SpinAngle as the last frame drew it

void RenderFrame();
// Turn the scene keys and numeric +/- into SceneId.
void SelectScene();
