// Scene 0, the gallery: every curve family once, small, at fixed places; the
// two Bezier curves last, at the scene origin.
#include "scene/scene_draws.h"

#include "curves/angle.h"
#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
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

// One generator call: the generator with its float arguments and its count.
struct GalleryCall {
    void (*generator)(const float* args, int32_t stepCount);
    float args[4];
    int32_t stepCount;
};

static void Circle(const float* a, int32_t n) { DrawCircle(a[0], n); }
static void Ellipse(const float* a, int32_t n) { DrawEllipse(a[0], a[1], n); }
static void Parabola(const float* a, int32_t n) { DrawParabola(a[0], a[1], a[2], n); }
static void Hyperbola(const float* a, int32_t n) { DrawHyperbola(a[0], a[1], a[2], a[3], n); }
static void Cycloid(const float* a, int32_t n) { DrawCycloid(a[0], a[1], n); }
// The gallery draws no construction: in trace mode each mechanism shows what
// it rolls on or unwinds from itself.
static void Epicycloid(const float* a, int32_t n) {
    DrawEpicycloid(a[0], a[1], a[2], n);
    DrawUnseenCircle(a[1]);
}
static void Involute(const float* a, int32_t n) {
    DrawInvolute(a[0], a[1], a[2], n);
    DrawUnseenCircle(a[0]);
}
static void CycloidBaseLine(const float* a, int32_t) { DrawUnseenBaseLine(a[0], 1); }
static void Lemniscate(const float* a, int32_t n) { DrawLemniscate(a[0], a[1], a[2], n); }
static void Folium(const float* a, int32_t n) { DrawFolium(a[0], n); }
static void Spiral(const float* a, int32_t n) { DrawSpiral(a[0], a[1], a[2], n); }

// One item in a pushed frame: a translation, then its calls, drawn `arches`
// times with a step of one cycloid arch between two drawings.
struct GalleryItem {
    float x, y;
    int arches;
    int callCount;
    GalleryCall calls[4];
};

static const GalleryItem Items[] = {
    {-3.0f, 2.0f, 1, 1, {{Circle, {0.5f}, 50}}},
    {-1.8f, 2.0f, 1, 1, {{Ellipse, {0.5f, 0.25f}, 50}}},
    {-2.5f, 1.0f, 1, 1, {{Parabola, {-1.0f, 1.0f, 0.5f}, 50}}},
    {-2.5f, 0.5f, 1, 1, {{Hyperbola, {0.3f, 0.3f, -1.0f, 1.0f}, 20}}},
    {-1.0f, 2.0f, 3, 4,
     {{Cycloid, {0.25f, 1.0f}, 40}, {Cycloid, {0.25f, 1.6f}, 40}, {Cycloid, {0.25f, 0.4f}, 40},
      {CycloidBaseLine, {0.25f}, 0}}},
    {0.0f, 0.5f, 1, 4,
     {{Epicycloid, {-0.0333333f, 0.2f, 3.0f}, 80},
      {Epicycloid, {-0.0666666f, 0.4f, 0.5f}, 80},
      {Epicycloid, {0.08333333f, 0.5f, 1.8f}, 80},
      {Epicycloid, {0.11666666f, 0.7f, 0.5f}, 80}}},
    {2.0f, 0.5f, 1, 1, {{Involute, {0.2f, -8.9f, 8.9f}, 100}}},
    {-2.4f, -2.0f, 1, 1, {{Lemniscate, {1.0f, 0.0f, 100.0f}, 2000}}},
    {0.0f, -1.5f, 1, 1, {{Folium, {0.3f}, 100}}},
    {2.0f, -1.8f, 1, 1, {{Spiral, {0.02f, 0.0f, static_cast<float>(DegToRad * GallerySpiralDegrees)}, 300}}},
};

// An arch of radius 0.25 spans a quarter turn, so each arch starts where the
// previous one ends.
static const float ArchStep = static_cast<float>(DegToRad * 90.0);

void DrawGallery(const SceneDrawing&) {
    std::memcpy(BezierSetC, BezierSetCStart, sizeof BezierSetC);
    std::memcpy(BezierSetD, BezierSetDStart, sizeof BezierSetD);

    for (const GalleryItem& item : Items) {
        glPushMatrix();
        glTranslatef(item.x, item.y, 0.0f);
        for (int arch = 0; arch < item.arches; arch++) {
            if (arch > 0) glTranslatef(ArchStep, 0.0f, 0.0f);
            for (int i = 0; i < item.callCount; i++)
                item.calls[i].generator(item.calls[i].args, item.calls[i].stepCount);
        }
        glPopMatrix();
    }

    DrawBezier(4, &BezierSetC[0][0], 50);
    DrawUnseenPolygon(4, &BezierSetC[0][0]);
    DrawBezier(5, &BezierSetD[0][0], 50);
    DrawUnseenPolygon(5, &BezierSetD[0][0]);
}
