// The fly camera: mouse look around the screen point (400, 300), flight on the
// arrow keys and mouse buttons, key turning, reset on R.
#pragma once

#include <cstdint>

struct FlyCameraState {
    float pitch;  // degrees, positive looks down, within -90..90
    float yaw;    // degrees, positive turns right, never wrapped
    float x, y, z;
};

// The start pose, also the pose R resets to: 7 units in front of the origin.
constexpr FlyCameraState FlyCameraStart = {0.0f, 0.0f, 0.0f, 0.0f, 7.0f};

extern FlyCameraState FlyCamera;
extern int32_t CursorPointX, CursorPointY;  // last cursor position read

// Apply this frame's input and load the view transform into the model-view matrix.
void UpdateCamera();
// Load the view transform of FlyCamera as it stands, without reading input.
void LoadCameraView();
