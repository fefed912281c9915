// One frame: clear, camera, scene selection and drawing, frame-rate update, overlay.
#pragma once

#include <cstdint>

extern int32_t SceneId;  // 0 (gallery) .. 12
extern float SpinAngle;  // degrees, rotation of scene 12
extern float FrameSpinAngle;  // SpinAngle as the last frame drew it

void RenderFrame();
// The frame's steps around the scene, so that a frame with other drawing in
// its place (the benchmarks') costs the same as the program's:
// clear, camera, colour white ...
void BeginFrame();
// ... texturing on, frame-rate update, overlay, texturing off.
void FinishFrame();
// Turn the scene keys and numeric +/- into SceneId.
void SelectScene();
