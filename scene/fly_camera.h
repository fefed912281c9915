// The fly camera: mouse look around the screen point (400, 300), flight on the
// arrow keys and mouse buttons, key turning, reset on R.
#pragma once

#include <cstdint>

struct FlyCameraState {
    float pitch;  // degrees, positive looks down, within -90..90
    float yaw;    // degrees, positive turns right, never wrapped
    float x, y, z;
};

extern FlyCameraState FlyCamera;
extern int32_t CursorPointX, CursorPointY;  // last cursor position read

// Apply this frame's input and load the view transform into the model-view matrix.
void UpdateCamera();
