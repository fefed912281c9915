// One frame: clear, camera, scene selection and drawing, frame-rate update, overlay.
#pragma once

#include "frame/frame_state.h"

// Fills DrawnFrame for the save that may follow.
void RenderFrame();
// The frame's steps around the scene, so that a frame with other drawing in
// its place (the benchmarks') costs the same as the program's:
// clear, camera, colour white ...
void BeginFrame();
// ... texturing on, frame-rate update, overlay, texturing off.
void FinishFrame();
// The frame's scene: the equation line's keys, or with it closed the
// selection and the explore and trace keys; then drawing with
// SpinAngle into DrawnFrame, the spin's and the trace's steps.
void DrawFrameScene();
// record's scene as recorded, cut where its trace stopped; only this drawing
// sees the cut.
void DrawRecordedScene(const FrameRecord& record);
// Turn the scene keys and numeric +/- into SceneId.
void SelectScene();
// Turn the spin on by the scene's rate over the last measured frame rate.
void AdvanceSpin();
