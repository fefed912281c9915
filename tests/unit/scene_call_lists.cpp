/*
 * Produces the GL log a scene is expected to give, by running a hand-written list of drawing calls
 * against the recording GL. MakeLists holds one entry per scene: the names of its values, their
 * starting numbers and the function that draws from them. ExpectedSceneLog clears the shared log,
 * runs the chosen entry and returns the log as text. The functions read values by position, so
 * names, starting numbers and indices must change together, and callers must pass as many values
 * as the entry names.
 */
#include "scene_call_lists.h"

#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"
#include "curves/typed_curve.h"
#include "equation/equation_examples.h"
#include "gl_recorder.h"
#include "scene/explore_texts.h"
#include "scene/rolling_closure.h"
#include "scene/typed_curve_scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pi / 180 rounded to a float.
const float DegreeFactor = 0.017453292f;

// A count as the call lists write it: negative for the construction geometry,
// which C turns on or off for every curve.
int32_t Count(float n, bool construction, Construction c) {
    // A count of 50 becomes -50 with ConstructionOn and 50 with ConstructionOff; any other setting
    // keeps the curve's own default, passed in construction. The cast drops a fraction.
    if (c == ConstructionOn) construction = true;
    if (c == ConstructionOff) construction = false;
    return construction ? -int32_t(n) : int32_t(n);
}

SceneValues TypedCurveStart() {
    // Each letter the example uses at its value, the others at 1.
    Equation first;
    EquationError error;
    // This runs while the lists are first built, so a failure is reported in whichever test asks
    // for them first.
    EXPECT_EQ(CompileEquation(EquationExamples[0].text, first, error), 1) << error.message;
    SceneValues values;
    for (int i = 0; i < EquationLetters; i++)
        values.push_back(first.letters >> i & 1 ? EquationExamples[0].letters[i] : 1.0f);
    // The two counts follow the letters. The typed curve's entry reads them as v[6] and v[7], so
    // EquationLetters has to be six.
    values.push_back(1000);
    values.push_back(200);
    return values;
}

// Degrees turned into radians as the fixed angles are: the product in double, stored as a float.
float Radians(double degrees) { return float(DegreeFactor * degrees); }

void GalleryCalls(const SceneValues&, Construction) {
    const float setC[4][3] = {{-3.8f, -1, 0}, {-2, -2, 0}, {-1, -2, 0}, {-1.2f, 2.6f, 0}};
    const float setD[5][3] = {{-0.5f, -2.6f, 0}, {-2.5f, 2.5f, 0}, {0, -2, 0}, {1.5f, -1.5f, 0}, {0.8f, 2, 0}};
    const struct {
        float x, y;
        std::function<void()> calls;
    } items[] = {
        {-3, 2, [] { DrawCircle(0.5f, 50); }},
        {-1.8f, 2, [] { DrawEllipse(0.5f, 0.25f, 50); }},
        {-2.5f, 1, [] { DrawParabola(-1, 1, 0.5f, 50); }},
        {-2.5f, 0.5f, [] { DrawHyperbola(0.3f, 0.3f, -1, 1, 20); }},
        {-1, 2, [] {
             for (int group = 0; group < 3; group++) {
                 // The shifts add up inside the item's pushed matrix: each is a quarter turn in
                 // radians, 1.5708, which is one arch, 2 pi r, at r = 0.25. The groups therefore
                 // start at 0, 1.57 and 3.14.
                 if (group > 0) glTranslatef(Radians(90), 0, 0);
                 for (float d : {1.0f, 1.6f, 0.4f}) DrawCycloid(0.25f, d, 40);
             }
         }},
        {0, 0.5f, [] {
             DrawEpicycloid(-0.0333333f, 0.2f, 3.0f, 80);
             DrawEpicycloid(-0.0666666f, 0.4f, 0.5f, 80);
             DrawEpicycloid(0.08333333f, 0.5f, 1.8f, 80);
             DrawEpicycloid(0.11666666f, 0.7f, 0.5f, 80);
         }},
        {2, 0.5f, [] { DrawInvolute(0.2f, -8.9f, 8.9f, 100); }},
        {-2.4f, -2, [] { DrawLemniscate(1.0f, 0.0f, 100.0f, 2000); }},
        {0, -1.5f, [] { DrawFolium(0.3f, 100); }},
        {2, -1.8f, [] { DrawSpiral(0.02f, 0.0f, Radians(2880), 300); }},
    };
    for (const auto& item : items) {
        // Each item is placed from the origin; without the push and pop the offsets would pile up
        // and also move the two Bezier curves drawn last.
        glPushMatrix();
        glTranslatef(item.x, item.y, 0);
        item.calls();
        glPopMatrix();
    }
    DrawBezier(4, &setC[0][0], 50);
    DrawBezier(5, &setD[0][0], 50);
}

// Values 0-15 set A's eight points, 16-23 set B's four, 24 the count.
void BezierCalls(const SceneValues& v, Construction c) {
    float a[8][3], b[4][3];
    // Values come as x, y pairs, so point 7 takes v[14] and v[15]; z is always 0.
    for (int i = 0; i < 8; i++) a[i][0] = v[2 * i], a[i][1] = v[2 * i + 1], a[i][2] = 0;
    for (int i = 0; i < 4; i++) b[i][0] = v[16 + 2 * i], b[i][1] = v[17 + 2 * i], b[i][2] = 0;
    for (int32_t count = 3; count <= 7; count++) DrawBezier(count, &a[0][0], Count(v[24], false, c));
    // Of the curves on set A only this one, using all eight points, shows its construction by
    // default.
    DrawBezier(8, &a[0][0], Count(v[24], true, c));
    // Mirrors set A in the y axis in place, so the unmirrored curves have to be drawn before this.
    for (auto& point : a) point[0] = -point[0];
    for (int32_t count = 3; count <= 8; count++) DrawBezier(count, &a[0][0], Count(v[24], false, c));
    DrawBezier(4, &b[0][0], Count(v[24], false, c));
}

// r, d1, d2, d3, n, arches: the arches centred on the origin (half of them,
// pi r each, to the left); at r = 1 and one arch the specified cycloids.
void CycloidCalls(const SceneValues& v, Construction c) {
    const float r = v[0];
    const int32_t arches = int32_t(v[5]);
    // Half of the total width 2 pi r * arches: at r = 1 and one arch the shift is -3.1416.
    glTranslatef(Radians(-180.0 * arches) * r, 0, 0);
    // Exact comparison works because the starting values 1.0f and 1 are held exactly. The two
    // drawing functions may log different calls, so this choice is part of what is expected.
    const bool specified = r == 1.0f && arches == 1;
    for (int curve = 0; curve < 3; curve++) {
        // Only the third cycloid shows its construction by default.
        const int32_t n = Count(v[4], curve == 2, c);
        if (specified)
            DrawCycloid(r, v[1 + curve], n);
        else
            DrawCycloidArches(r, v[1 + curve], arches, n);
    }
}

// Four curves of r, R, d and n, each over the turns that close it (the
// specified one turn when R / |r| is whole), 20 when none within 20 does.
void EpicycloidCalls(const SceneValues& v, Construction c) {
    for (int curve = 0; curve < 4; curve++) {
        // Each curve owns four values in a row: r, R, d, n.
        const float r = v[4 * curve], R = v[4 * curve + 1], d = v[4 * curve + 2];
        const int32_t n = Count(v[4 * curve + 3], curve == 0 || curve == 3, c);
        long p = 0;
        // r may be negative, as in the first two starting curves, so its size is used for the
        // ratio; the sign still reaches the drawing call.
        int32_t turns = ClosingTurns(double(R) / std::fabs(double(r)), &p);
        if (turns == 0) turns = 20;
        if (turns == 1)
            DrawEpicycloid(r, R, d, n);
        else
            DrawEpicycloidTurns(r, R, d, turns, n);
    }
}

void SpiralCalls(const SceneValues& v, Construction c) {
    // Turns become an end angle: 15 turns are 5400 degrees, about 94.25 radians.
    DrawSpiral(v[0], 0.0f, Radians(360.0 * v[1]), Count(v[2], false, c));
}

// An entry's place in this vector is its scene number, so reordering or inserting entries changes
// which scene each one answers for.
std::vector<SceneCallList> MakeLists() {
    return {
        {{}, {}, GalleryCalls},
        {{"A1 x", "A1 y", "A2 x", "A2 y", "A3 x", "A3 y", "A4 x", "A4 y", "A5 x", "A5 y", "A6 x", "A6 y", "A7 x",
          "A7 y", "A8 x", "A8 y", "B1 x", "B1 y", "B2 x", "B2 y", "B3 x", "B3 y", "B4 x", "B4 y", "n"},
         {0, 0, 0, 1, 0.5f, 2, 1, 2, 1.5f, 1.5f, 2, 0, 2, -1, 2, -2, -2.3f, -2, -2.3f, 4.3f, 2.3f, 4.3f, 2.3f, -2, 50},
         BezierCalls},
        {{"r", "n"}, {1.0f, 50}, [](const SceneValues& v, Construction c) { DrawCircle(v[0], Count(v[1], true, c)); }},
        {{"a", "b", "n"}, {3.0f, 1.0f, 50},
         [](const SceneValues& v, Construction c) { DrawEllipse(v[0], v[1], Count(v[2], true, c)); }},
        {{"a", "x from", "x to", "n"}, {1.0f, 2.0f, -2.0f, 50},
         [](const SceneValues& v, Construction c) {
             // The shift comes before the curve because it applies only to what is drawn after it.
             // DrawParabola takes the x range first and a third, unlike the order of the values.
             glTranslatef(0, -2, 0);
             DrawParabola(v[1], v[2], v[0], Count(v[3], true, c));
         }},
        {{"a", "b", "x from", "x to", "n"}, {1.0f, 1.0f, -2.5f, 2.5f, 20},
         [](const SceneValues& v, Construction c) { DrawHyperbola(v[0], v[1], v[2], v[3], Count(v[4], true, c)); }},
        {{"r", "d1", "d2", "d3", "n", "arches"}, {1.0f, 1.0f, 1.6f, 0.4f, 40, 1}, CycloidCalls},
        {{"r1", "R1", "d1", "n1", "r2", "R2", "d2", "n2", "r3", "R3", "d3", "n3", "r4", "R4", "d4", "n4"},
         {-0.1f, 0.6f, 3.0f, 100, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 2.2f, 0.5f, 100},
         EpicycloidCalls},
        // a, t from, t to, n, involute: 0 the specified curve, 1 the involute of its circle.
        {{"a", "t from", "t to", "n", "involute"}, {0.5f, -6.0f, 6.0f, 100, 0},
         [](const SceneValues& v, Construction c) {
             if (v[4] == 0)
                 DrawInvolute(v[0], v[1], v[2], Count(v[3], true, c));
             else
                 DrawCircleInvolute(v[0], v[1], v[2], Count(v[3], true, c));
         }},
        {{"a", "t from", "t to", "n"}, {2.5f, 0.0f, 100.0f, 2000},
         [](const SceneValues& v, Construction c) { DrawLemniscate(v[0], v[1], v[2], Count(v[3], false, c)); }},
        // a, n, t from, t to: the specified folium over -0.7 to 1.
        {{"a", "n", "t from", "t to"}, {1.0f, 100, -0.7f, 1.0f},
         [](const SceneValues& v, Construction c) {
             // The same float literals stand in the starting values, so the exact comparison holds
             // until one of them is changed.
             if (v[2] == -0.7f && v[3] == 1.0f)
                 DrawFolium(v[0], Count(v[1], true, c));
             else
                 DrawFoliumRange(v[0], v[2], v[3], Count(v[1], true, c));
         }},
        {{"a", "turns", "n"}, {0.03f, 15, 1000}, SpiralCalls},
        {{"a", "turns", "n", "spin"}, {0.03f, 15, 1000, 720},
         [](const SceneValues& v, Construction c) {
             glLineWidth(5);
             // The spin in v[3] is not read: the expected log has a rotation by angle 0 whatever
             // its value.
             glRotatef(0, 0, 0, 1);
             SpiralCalls(v, c);
             // Line width is GL state that outlasts the call, so it goes back to 1.
             glLineWidth(1);
         }},
        // The letters, then the counts: the first example at its values, the
        // axes in blue as the construction.
        {{"a", "b", "c", "d", "k", "m", "n", "cells"}, TypedCurveStart(),
         [](const SceneValues& v, Construction c) {
             // The axes are drawn by default as well as with ConstructionOn; only ConstructionOff
             // removes them together with their colour calls.
             if (c != ConstructionOff) {
                 glColor3f(0, 0, 1);
                 glBegin(GL_LINES);
                 const float ends[4][3] = {{-4, 0, 0}, {4, 0, 0}, {0, -3, 0}, {0, 3, 0}};
                 for (const auto& end : ends) glVertex3fv(end);
                 glEnd();
                 glColor3f(1, 1, 1);
             }
             const double letters[EquationLetters] = {v[0], v[1], v[2], v[3], v[4], v[5]};
             DrawTypedCurve(TypedCurve(), letters, int32_t(v[6]), int32_t(v[7]));
         }},
    };
}

}  // namespace

const std::vector<SceneCallList>& SceneCallLists() {
    // Built on the first call rather than at program start, so the example equations from another
    // source file are ready and the check in TypedCurveStart runs inside a test. Later calls
    // return the same lists.
    static const std::vector<SceneCallList> lists = MakeLists();
    return lists;
}

std::string ExpectedSceneLog(int32_t scene, const SceneValues& values, Construction construction) {
    // Discards whatever was logged before, so a test must take the text of its own scene's log
    // before calling this. Afterwards the log holds the expected calls until it is cleared again.
    GlLogClear();
    const std::vector<SceneCallList>& lists = SceneCallLists();
    // The sign is tested before the cast, which would turn -1 into a huge index. ADD_FAILURE does
    // not leave the function, so the return below is needed.
    if (scene < 0 || size_t(scene) >= lists.size()) {
        ADD_FAILURE() << "no call list for scene " << scene;
        return "";
    }
    lists[size_t(scene)].calls(values, construction);
    return GlLogText();
}
