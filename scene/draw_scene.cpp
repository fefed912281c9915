// Each scene's generator calls, with which arguments (its parameter values)
// and transforms. At the start values every call and every argument is the
// one the scene has always made, bit for bit.
#include "scene/draw_scene.h"

#include "curves/angle.h"
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "scene/rolling_closure.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"

#include <GL/gl.h>

#include <cmath>

// Scene 1's point sets, filled from the values on every call so that
// mirroring set A in place never carries over into the next frame.
static float BezierSetA[8][3];
static float BezierSetB[4][3];

// Whether the construction geometry is drawn: as the scene's own call does or
// does not (specified), unless C decided.
static bool ConstructionShown(bool specified, const SceneDrawing& drawing) {
    if (drawing.construction == ConstructionOn) return true;
    if (drawing.construction == ConstructionOff) return false;
    return specified;
}

// A segment count with its sign: negative asks for the construction geometry.
static int32_t Count(float value, bool specified, const SceneDrawing& drawing) {
    const int32_t n = static_cast<int32_t>(value);
    return ConstructionShown(specified, drawing) ? -n : n;
}

// A small yellow square around the control point being changed.
static void MarkPoint(const float* point) {
    const float half = 0.08f;
    glColor3f(1.0f, 1.0f, 0.0f);
    glBegin(GL_LINE_LOOP);
    const float corners[4][3] = {{point[0] - half, point[1] - half, 0.0f},
                                 {point[0] + half, point[1] - half, 0.0f},
                                 {point[0] + half, point[1] + half, 0.0f},
                                 {point[0] - half, point[1] + half, 0.0f}};
    for (const auto& corner : corners) glVertex3fv(corner);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
}

void DrawBezierScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    for (int i = 0; i < 8; i++)
        BezierSetA[i][0] = p[BezierSetAFirst + 2 * i], BezierSetA[i][1] = p[BezierSetAFirst + 2 * i + 1],
        BezierSetA[i][2] = 0.0f;
    for (int i = 0; i < 4; i++)
        BezierSetB[i][0] = p[BezierSetBFirst + 2 * i], BezierSetB[i][1] = p[BezierSetBFirst + 2 * i + 1],
        BezierSetB[i][2] = 0.0f;
    const float n = p[BezierSegments];
    float marked[3] = {0.0f, 0.0f, 0.0f};
    const bool marking = drawing.marked >= 0 && drawing.marked < BezierSegments;
    if (marking) {
        const float* set = drawing.marked < BezierSetBFirst ? &BezierSetA[0][0] : &BezierSetB[0][0];
        const int32_t point = (drawing.marked % BezierSetBFirst) / 2;
        marked[0] = set[3 * point];
        marked[1] = set[3 * point + 1];
    }
    for (int32_t count = 3; count <= 7; count++) DrawBezier(count, &BezierSetA[0][0], Count(n, false, drawing));
    DrawBezier(8, &BezierSetA[0][0], Count(n, true, drawing));
    // Trace mode shows the control polygons no construction draws: set A's
    // (the others' are its first points) with C off, its mirror image's and
    // set B's unless C is on.
    if (!ConstructionShown(true, drawing)) DrawUnseenPolygon(8, &BezierSetA[0][0]);
    for (auto& point : BezierSetA) point[0] = -point[0];  // mirror image in the y axis
    for (int32_t count = 3; count <= 8; count++) DrawBezier(count, &BezierSetA[0][0], Count(n, false, drawing));
    if (!ConstructionShown(false, drawing)) DrawUnseenPolygon(8, &BezierSetA[0][0]);
    DrawBezier(4, &BezierSetB[0][0], Count(n, false, drawing));
    if (!ConstructionShown(false, drawing)) DrawUnseenPolygon(4, &BezierSetB[0][0]);
    if (marking) MarkPoint(marked);
}

void DrawCircleScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawCircle(p[CircleRadius], Count(p[CircleSegments], true, drawing));
}

void DrawEllipseScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawEllipse(p[EllipseA], p[EllipseB], Count(p[EllipseSegments], true, drawing));
}

void DrawParabolaScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    glTranslatef(0.0f, -2.0f, 0.0f);
    DrawParabola(p[ParabolaFrom], p[ParabolaTo], p[ParabolaA], Count(p[ParabolaSegments], true, drawing));
}

void DrawHyperbolaScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawHyperbola(p[HyperbolaA], p[HyperbolaB], p[HyperbolaFrom], p[HyperbolaTo],
                  Count(p[HyperbolaSegments], true, drawing));
}

void DrawCycloidScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    const float r = p[CycloidR];
    const int32_t arches = static_cast<int32_t>(p[CycloidArches]);
    // Half the arches to the left, so that they centre on the origin.
    glTranslatef(static_cast<float>(DegToRad * -180.0 * arches) * r, 0.0f, 0.0f);
    DrawCycloidArches(r, p[CycloidD1], arches, Count(p[CycloidSegments], false, drawing));
    DrawCycloidArches(r, p[CycloidD2], arches, Count(p[CycloidSegments], false, drawing));
    DrawCycloidArches(r, p[CycloidD3], arches, Count(p[CycloidSegments], true, drawing));
    // The three roll on the third's base line; with C off trace mode shows it.
    if (!ConstructionShown(true, drawing)) DrawUnseenBaseLine(r, arches);
}

// The turns after which a rolling curve closes, or the cap when it does not.
static int32_t RollingTurns(float r, float R) {
    long numerator = 0;
    const int turns = ClosingTurns(static_cast<double>(R) / std::fabs(static_cast<double>(r)), &numerator);
    return turns ? turns : 20;
}

// Four curves of r, R, d and a count each; the first and the last with their circles.
void DrawEpicycloidScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    for (int curve = 0; curve < 4; curve++) {
        const float* c = p + RollingStride * curve;
        DrawEpicycloidTurns(c[RollingR], c[RollingBigR], c[RollingD], RollingTurns(c[RollingR], c[RollingBigR]),
                            Count(c[RollingSegments], curve == 0 || curve == 3, drawing));
    }
    // Trace mode shows each fixed circle that no construction draws (curves 2
    // and 3 roll on circles of their own; C off hides them all), once.
    for (int curve = 0; curve < 4; curve++) {
        const float R = p[RollingStride * curve + RollingBigR];
        bool shown = false;
        for (int other = 0; other < 4; other++)
            if (p[RollingStride * other + RollingBigR] == R &&
                (other < curve || ConstructionShown(other == 0 || other == 3, drawing)))
                shown = true;
        if (!shown) DrawUnseenCircle(R);
    }
}

void DrawInvoluteScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    const int32_t n = Count(p[InvoluteSegments], true, drawing);
    if (p[InvoluteCurve] == 0.0f)
        DrawInvolute(p[InvoluteA], p[InvoluteFrom], p[InvoluteTo], n);
    else
        DrawCircleInvolute(p[InvoluteA], p[InvoluteFrom], p[InvoluteTo], n);
    if (!ConstructionShown(true, drawing)) DrawUnseenCircle(p[InvoluteA]);  // the base circle, with C off
}

void DrawLemniscateScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawLemniscate(p[LemniscateA], p[LemniscateFrom], p[LemniscateTo], Count(p[LemniscateSegments], false, drawing));
}

void DrawFoliumScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawFoliumRange(p[FoliumA], p[FoliumFrom], p[FoliumTo], Count(p[FoliumSegments], true, drawing));
}

float SpiralEnd(float turns) { return static_cast<float>(DegToRad * (360.0 * turns)); }

// The spiral of scenes 11 and 12: a, turns, count.
void DrawSpiralScene(const SceneDrawing& drawing) {
    const float* p = drawing.values;
    DrawSpiral(p[SpiralA], 0.0f, SpiralEnd(p[SpiralTurns]), Count(p[SpiralSegments], false, drawing));
}

// The feedback buffer does not carry line widths: while it is filled, every
// change leaves a marker at its place in the stream.
static void SetLineWidth(float width, const SceneDrawing& drawing) {
    glLineWidth(width);
    if (drawing.markLineWidths) glPassThrough(width);
}

void DrawSpinningSpiralScene(const SceneDrawing& drawing) {
    SetLineWidth(5.0f, drawing);
    glRotatef(drawing.spinAngle, 0.0f, 0.0f, 1.0f);
    DrawSpiralScene(drawing);
    SetLineWidth(1.0f, drawing);
}

void DrawScene(int32_t sceneId, const SceneDrawing& drawing) {
    if (sceneId >= 0 && sceneId < SceneCount) SceneTable[sceneId].draw(drawing);
}
