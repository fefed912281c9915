// The thirteen scenes: which generators each one calls, with which arguments
// and transforms, and the spin of scene 12.
#include "scene/draw_scene.h"

#include "curves/angle.h"
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "frame/frame_clock.h"
#include "frame/render_frame.h"

#include <GL/gl.h>

#include <cstring>

// Scene 1's point sets, refilled on every call so that mirroring set A in
// place never carries over into the next frame.
static const float BezierSetAStart[8][3] = {
    {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},  {0.5f, 2.0f, 0.0f},  {1.0f, 2.0f, 0.0f},
    {1.5f, 1.5f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, -1.0f, 0.0f}, {2.0f, -2.0f, 0.0f},
};
static const float BezierSetBStart[4][3] = {
    {-2.3f, -2.0f, 0.0f}, {-2.3f, 4.3f, 0.0f}, {2.3f, 4.3f, 0.0f}, {2.3f, -2.0f, 0.0f},
};
static float BezierSetA[8][3];
static float BezierSetB[4][3];

// Spin of scene 12, in degrees per second.
static const float SpinRate = 720.0f;

static void DrawBezierScene() {
    for (int32_t count = 3; count <= 7; count++) DrawBezier(count, &BezierSetA[0][0], 50);
    DrawBezier(8, &BezierSetA[0][0], -50);
    for (auto& point : BezierSetA) point[0] = -point[0];  // mirror image in the y axis
    for (int32_t count = 3; count <= 8; count++) DrawBezier(count, &BezierSetA[0][0], 50);
    DrawBezier(4, &BezierSetB[0][0], 50);
}

// Fifteen turns of the spiral, shared by scenes 11 and 12.
static void DrawSceneSpiral() {
    DrawSpiral(0.03f, 0.0f, static_cast<float>(DegToRad * 5400.0), 1000);
}

int MarkLineWidths;

// The feedback buffer does not carry line widths: while it is filled, every
// change leaves a marker at its place in the stream.
static void SetLineWidth(float width) {
    glLineWidth(width);
    if (MarkLineWidths) glPassThrough(width);
}

static void DrawSpinningSpiral() {
    SetLineWidth(5.0f);
    glRotatef(SpinAngle, 0.0f, 0.0f, 1.0f);
    // Before the first measured frame the rate is 0: no step rather than a division by zero.
    // An infinite rate adds nothing of itself.
    if (FrameRate != 0.0f)
        SpinAngle = static_cast<float>(SpinAngle + static_cast<double>(SpinRate) / FrameRate);
    DrawSceneSpiral();
    SetLineWidth(1.0f);
}

void DrawScene(int32_t sceneId) {
    std::memcpy(BezierSetA, BezierSetAStart, sizeof BezierSetA);
    std::memcpy(BezierSetB, BezierSetBStart, sizeof BezierSetB);
    switch (sceneId) {
    case 0:
        DrawGallery();
        break;
    case 1:
        DrawBezierScene();
        break;
    case 2:
        DrawCircle(1.0f, -50);
        break;
    case 3:
        DrawEllipse(3.0f, 1.0f, -50);
        break;
    case 4:
        glTranslatef(0.0f, -2.0f, 0.0f);
        DrawParabola(2.0f, -2.0f, 1.0f, -50);
        break;
    case 5:
        DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20);
        break;
    case 6:
        // Half a turn to the left, so that the arches centre on the origin.
        glTranslatef(static_cast<float>(DegToRad * -180.0), 0.0f, 0.0f);
        DrawCycloid(1.0f, 1.0f, 40);
        DrawCycloid(1.0f, 1.6f, 40);
        DrawCycloid(1.0f, 0.4f, -40);
        break;
    case 7:
        DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100);
        DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100);
        DrawEpicycloid(0.2f, 1.4f, 1.8f, 150);
        DrawEpicycloid(0.22f, 2.2f, 0.5f, -100);
        break;
    case 8:
        DrawInvolute(0.5f, -6.0f, 6.0f, -100);
        break;
    case 9:
        DrawLemniscate(2.5f, 0.0f, 100.0f, 2000);
        break;
    case 10:
        DrawFolium(1.0f, -100);
        break;
    case 11:
        DrawSceneSpiral();
        break;
    case 12:
        DrawSpinningSpiral();
        break;
    default:
        break;
    }
}
