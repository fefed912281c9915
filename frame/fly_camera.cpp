// The fly camera. Flight uses the angles from before this frame's turn, and
// the step length is the per-second speed divided by the previous frame's rate.
#include "frame/fly_camera.h"

#include "curves/angle.h"
#include "frame/frame_clock.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "platform/platform.h"
#include "platform/screen.h"

#include <GL/gl.h>

#include <cmath>

// Turns held keys, mouse buttons and cursor offsets into a camera pose and loads it as the view.
// UpdateCamera resets, flies, turns and then calls LoadCameraView. The pose stays in FlyCamera
// between frames, so LoadCameraView can also run alone.
FlyCameraState FlyCamera = FlyCameraStart;
int32_t CursorPointX, CursorPointY;

static const float LookSensitivity = 0.1f;

// At pitch 0 and yaw 90, a forward step d adds d to x; at pitch 90 the cosine is about 0 and y
// falls by d.
static void Fly(double d, double sign) {
    double a = static_cast<double>(DegToRad) * FlyCamera.pitch;
    double b = static_cast<double>(DegToRad) * FlyCamera.yaw;
    float c = static_cast<float>(std::cos(a));
    FlyCamera.x = static_cast<float>(FlyCamera.x + sign * ((std::sin(b) * c) * d));
    FlyCamera.y = static_cast<float>(FlyCamera.y - sign * (std::sin(a) * d));
    FlyCamera.z = static_cast<float>(FlyCamera.z - sign * ((std::cos(b) * c) * d));
}

void UpdateCamera() {
    if (KeyTable[KeyOf(ResetCamera)]) {
        FlyCamera = FlyCameraStart;
        KeyTable[KeyOf(ResetCamera)] = 0;
    }

    // Before the first measured frame the rate is 0: no flight then.
    double speed = KeyTable[KeyOf(FlySlowly)] ? 5.0 : 25.0;
    // At 50 frames per second, 25.0 / 50 moves 0.5 units; an infinite rate gives 0.
    double d = FrameRate != 0.0f ? speed / FrameRate : 0.0;
    if (KeyTable[KeyOf(FlyForward)] || KeyTable[V_VK_LBUTTON]) Fly(d, 1.0);
    if (KeyTable[KeyOf(FlyBackward)] || KeyTable[V_VK_RBUTTON]) Fly(d, -1.0);

    PlatformGetCursorPos(&CursorPointX, &CursorPointY);
    // Recentring makes the next offset hold only new movement; without it the same offset would
    // turn the camera again.
    PlatformSetCursorPos(ScreenCentreX, ScreenCentreY);

    double yawStep = static_cast<double>(CursorPointX - ScreenCentreX) * LookSensitivity;
    float pitchStep =
        static_cast<float>(static_cast<double>(CursorPointY - ScreenCentreY) * LookSensitivity);
    // A held key replaces the mouse's step, and LookDown wins over LookUp.
    if (KeyTable[KeyOf(LookDown)])
        pitchStep = 1.0f;
    else if (KeyTable[KeyOf(LookUp)])
        pitchStep = -1.0f;
    if (KeyTable[KeyOf(TurnRight)])
        yawStep = 1.0;
    else if (KeyTable[KeyOf(TurnLeft)])
        yawStep = -1.0;

    FlyCamera.pitch = FlyCamera.pitch + pitchStep;
    FlyCamera.yaw = static_cast<float>(FlyCamera.yaw + yawStep);
    if (FlyCamera.pitch > 90.0f)
        FlyCamera.pitch = 90.0f;
    else if (FlyCamera.pitch < -90.0f)
        FlyCamera.pitch = -90.0f;
    LoadCameraView();
}

void LoadCameraView() {
    // OpenGL applies the last call to vertices first: shift by the camera's position, then yaw,
    // then pitch.
    glLoadIdentity();
    glRotatef(FlyCamera.pitch, 1.0f, 0.0f, 0.0f);
    glRotatef(FlyCamera.yaw, 0.0f, 1.0f, 0.0f);
    glTranslatef(-FlyCamera.x, -FlyCamera.y, -FlyCamera.z);
}
