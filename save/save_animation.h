// M in trace mode saves one whole period of the trace as an animated PNG into
// the user's pictures folder: a frame per pass of the frame loop, so the
// window keeps answering, with the progress and then the outcome on the save
// message row.
#pragma once

// After the frame is drawn and before it is presented: the M presses since
// the last frame. With trace mode on a press starts a save of the frame just
// drawn (its record, the camera and the trace's period as they are); with it
// off the message says so.
void SaveAnimationOnKey();
// 1 while a save is under way: each pass then draws the save's next frame
// (SaveAnimationFrame) instead of the program's.
int SavingAnimation();
// The save's next frame: the frozen record cut at the frame's point of the
// way, the overlay without the frame-rate readout, read back and streamed to
// the file; then the progress drawn on the message row. After the last frame
// the file is named and the message says so.
void SaveAnimationFrame();
// The window's client size is now width x height: a save at another size is cancelled.
void AnimationResized(int width, int height);
// Stop a save under way, leaving no file (Esc, F1, the end of the program).
void CancelAnimation();
