// The table of scenes: each scene's key, captions and the generators it calls,
// with which arguments and transforms, and the spin of scene 12.
#include "scene/draw_scene.h"

#include "curves/angle.h"
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "platform/platform.h"
#include "scene/scene_table.h"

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

static void DrawBezierScene(const SceneDrawing&) {
    for (int32_t count = 3; count <= 7; count++) DrawBezier(count, &BezierSetA[0][0], 50);
    DrawBezier(8, &BezierSetA[0][0], -50);
    for (auto& point : BezierSetA) point[0] = -point[0];  // mirror image in the y axis
    for (int32_t count = 3; count <= 8; count++) DrawBezier(count, &BezierSetA[0][0], 50);
    DrawBezier(4, &BezierSetB[0][0], 50);
}

// Fifteen turns of the spiral, shared by scenes 11 and 12.
static void DrawSceneSpiral(const SceneDrawing&) {
    DrawSpiral(0.03f, 0.0f, static_cast<float>(DegToRad * 5400.0), 1000);
}

// The feedback buffer does not carry line widths: while it is filled, every
// change leaves a marker at its place in the stream.
static void SetLineWidth(float width, const SceneDrawing& drawing) {
    glLineWidth(width);
    if (drawing.markLineWidths) glPassThrough(width);
}

static void DrawSpinningSpiral(const SceneDrawing& drawing) {
    SetLineWidth(5.0f, drawing);
    glRotatef(drawing.spinAngle, 0.0f, 0.0f, 1.0f);
    DrawSceneSpiral(drawing);
    SetLineWidth(1.0f, drawing);
}

static void DrawCircleScene(const SceneDrawing&) { DrawCircle(1.0f, -50); }
static void DrawEllipseScene(const SceneDrawing&) { DrawEllipse(3.0f, 1.0f, -50); }

static void DrawParabolaScene(const SceneDrawing&) {
    glTranslatef(0.0f, -2.0f, 0.0f);
    DrawParabola(2.0f, -2.0f, 1.0f, -50);
}

static void DrawHyperbolaScene(const SceneDrawing&) { DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20); }

static void DrawCycloidScene(const SceneDrawing&) {
    // Half a turn to the left, so that the arches centre on the origin.
    glTranslatef(static_cast<float>(DegToRad * -180.0), 0.0f, 0.0f);
    DrawCycloid(1.0f, 1.0f, 40);
    DrawCycloid(1.0f, 1.6f, 40);
    DrawCycloid(1.0f, 0.4f, -40);
}

static void DrawEpicycloidScene(const SceneDrawing&) {
    DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100);
    DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100);
    DrawEpicycloid(0.2f, 1.4f, 1.8f, 150);
    DrawEpicycloid(0.22f, 2.2f, 0.5f, -100);
}

static void DrawInvoluteScene(const SceneDrawing&) { DrawInvolute(0.5f, -6.0f, 6.0f, -100); }
static void DrawLemniscateScene(const SceneDrawing&) { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }
static void DrawFoliumScene(const SceneDrawing&) { DrawFolium(1.0f, -100); }

const SceneEntry SceneTable[] = {
    {V_VK_A, {nullptr, nullptr}, DrawGallery, 0.0f},
    {V_VK_1, {"Bezier curves", nullptr}, DrawBezierScene, 0.0f},
    {V_VK_2, {"Circle - x = r.cos (t), y = r.sin (t)", nullptr}, DrawCircleScene, 0.0f},
    {V_VK_3, {"Ellipse - x = a.cos (t), y = b.sin (t)", nullptr}, DrawEllipseScene, 0.0f},
    {V_VK_4, {"Parabole - x = t, y = a.t.t", nullptr}, DrawParabolaScene, 0.0f},
    {V_VK_5, {"Hyperbola - x = a/cos(t), y = b.tg(t)", nullptr}, DrawHyperbolaScene, 0.0f},
    {V_VK_6, {"Ortocykloida - track point at trundle circle on straight line.", nullptr},
     DrawCycloidScene, 0.0f},
    {V_VK_7,
     {"Epicykloida - trundle circle on circle from outside",
      "Hypocykloida - trundle circle on circle from inside"},
     DrawEpicycloidScene, 0.0f},
    {V_VK_8, {"Evolvent of circle", nullptr}, DrawInvoluteScene, 0.0f},
    {V_VK_9, {"Lemniskat of Bernoulli", nullptr}, DrawLemniscateScene, 0.0f},
    {V_VK_0, {"Descartes list", nullptr}, DrawFoliumScene, 0.0f},
    {V_VK_Q, {"Archimedes spiral", nullptr}, DrawSceneSpiral, 0.0f},
    {V_VK_W, {"Archimedes spiral is rotating", nullptr}, DrawSpinningSpiral, 720.0f},
};

void DrawScene(int32_t sceneId, const SceneDrawing& drawing) {
    std::memcpy(BezierSetA, BezierSetAStart, sizeof BezierSetA);
    std::memcpy(BezierSetB, BezierSetBStart, sizeof BezierSetB);
    if (sceneId >= 0 && sceneId < SceneCount) SceneTable[sceneId].draw(drawing);
}
