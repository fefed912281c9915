// One frame: clear, camera, scene selection and drawing, frame-rate update, overlay.
#pragma once

#include "frame/fly_camera.h"
#include "frame/frame_state.h"
#include "frame/overlay_printer.h"

// How a frame is drawn from its record.
struct FrameWay {
    void (*camera)();  // UpdateCamera for the loop's frame, LoadCameraView for a frame drawn again
    int readout;       // the frame-rate readout and the save message: the loop's own frame
    // Not null: the overlay's texts go through print (and the panel's
    // backings through back) rather than onto the screen, for a picture that
    // takes the texts; then nothing is cleared and the clock is not read.
    OverlayPrinter print;
    OverlayBacking back;
};
// The program's frame and the animated save's (without the readout).
constexpr FrameWay LoopFrame = {UpdateCamera, 1, nullptr, nullptr};
constexpr FrameWay SavedFrame = {LoadCameraView, 0, nullptr, nullptr};

// Fills DrawnFrame for the save that may follow.
void RenderFrame();
// A frame from its record, in the frame's order: clear, camera, colour white,
// the scene as recorded with its mechanism, texturing on, the frame-rate
// update, the overlay from the record (what the record says of H, the
// panel and the trace, never the keys or the modes as they are now),
// texturing off.
void DrawRecordedFrame(const FrameRecord& record, const FrameWay& way);
// Its steps around the scene, so that a frame with other drawing in its
// place (the benchmarks') costs the same as the program's: clear, camera,
// colour white ...
void BeginFrame(const FrameWay& way = LoopFrame);
// ... texturing on, frame-rate update, overlay, texturing off.
void FinishFrame(const FrameRecord& record, const FrameWay& way = LoopFrame);
// The record of a frame drawn now: SceneId at SpinAngle with explore mode's
// drawing, the trace, H, the explore panel and the equation line as they are.
FrameRecord RecordFrame();
// The loop's input to its frame: the equation line's keys, or with it closed
// the selection and the trace and explore keys; the
// record of the frame to draw in DrawnFrame, then the spin's and the trace's
// steps (they divide by the previous frame's rate, as the camera's do, and
// move what the next frame records).
void TakeFrameInput();
// The loop's input and its scene (the frame without clear, camera and overlay).
void DrawFrameScene();
// record's scene as recorded, cut where its trace stopped; only this drawing
// sees the cut.
void DrawRecordedScene(const FrameRecord& record);
// Turn the scene keys and numeric +/- into SceneId.
void SelectScene();
// Turn the spin on by the scene's rate over the last measured frame rate.
void AdvanceSpin();
