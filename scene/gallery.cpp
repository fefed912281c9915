// Scene 0, the gallery: every curve family once, small, at fixed places; the
// two Bezier curves last, at the scene origin.
#include "scene/draw_scene.h"

#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/curve_common.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"

#include <GL/gl.h>

#include <cstring>

// The gallery's Bezier point sets, filled whenever the gallery is drawn.
static const float BezierSetCStart[4][3] = {
    {-3.8f, -1.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}, {-1.0f, -2.0f, 0.0f}, {-1.2f, 2.6f, 0.0f},
};
static const float BezierSetDStart[5][3] = {
    {-0.5f, -2.6f, 0.0f}, {-2.5f, 2.5f, 0.0f}, {0.0f, -2.0f, 0.0f}, {1.5f, -1.5f, 0.0f}, {0.8f, 2.0f, 0.0f},
};
static float BezierSetC[4][3];
static float BezierSetD[5][3];

// Three cycloids of one rolling circle, one arch long.
static void DrawCycloidArch() {
    DrawCycloid(0.25f, 1.0f, 40);
    DrawCycloid(0.25f, 1.6f, 40);
    DrawCycloid(0.25f, 0.4f, 40);
}

void DrawGallery() {
    std::memcpy(BezierSetC, BezierSetCStart, sizeof BezierSetC);
    std::memcpy(BezierSetD, BezierSetDStart, sizeof BezierSetD);

    glPushMatrix();
    glTranslatef(-3.0f, 2.0f, 0.0f);
    DrawCircle(0.5f, 50);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-1.8f, 2.0f, 0.0f);
    DrawEllipse(0.5f, 0.25f, 50);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-2.5f, 1.0f, 0.0f);
    DrawParabola(-1.0f, 1.0f, 0.5f, 50);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-2.5f, 0.5f, 0.0f);
    DrawHyperbola(0.3f, 0.3f, -1.0f, 1.0f, 20);
    glPopMatrix();

    // An arch of radius 0.25 spans a quarter turn, so each group starts where
    // the previous one ends.
    const float archStep = static_cast<float>(DegToRad * 90.0);
    glPushMatrix();
    glTranslatef(-1.0f, 2.0f, 0.0f);
    DrawCycloidArch();
    glTranslatef(archStep, 0.0f, 0.0f);
    DrawCycloidArch();
    glTranslatef(archStep, 0.0f, 0.0f);
    DrawCycloidArch();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0.0f, 0.5f, 0.0f);
    DrawEpicycloid(-0.0333333f, 0.2f, 3.0f, 80);
    DrawEpicycloid(-0.0666666f, 0.4f, 0.5f, 80);
    DrawEpicycloid(0.08333333f, 0.5f, 1.8f, 80);
    DrawEpicycloid(0.11666666f, 0.7f, 0.5f, 80);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(2.0f, 0.5f, 0.0f);
    DrawInvolute(0.2f, -8.9f, 8.9f, 100);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-2.4f, -2.0f, 0.0f);
    DrawLemniscate(1.0f, 0.0f, 100.0f, 2000);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0.0f, -1.5f, 0.0f);
    DrawFolium(0.3f, 100);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(2.0f, -1.8f, 0.0f);
    DrawSpiral(0.02f, 0.0f, static_cast<float>(DegToRad * 2880.0), 300);
    glPopMatrix();

    DrawBezier(4, &BezierSetC[0][0], 50);
    DrawBezier(5, &BezierSetD[0][0], 50);
}
