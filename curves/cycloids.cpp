// Cycloid, epicycloid and involute generators; their construction circles
// are drawn with DrawUntracedCircle, whole even in trace mode.
#include "curves/cycloids.h"

#include "curves/circle_ellipse.h"
#include "curves/curve_common.h"

#include <cmath>

// The trochoid over arches turns; construction: a circle of radius circle
// standing on the origin and the base line under as many of its arches.
static void DrawTrochoid(float r, float d, int32_t arches, float circle, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    TurnsStrip(steps, arches, [r, d](double theta) {
        return CurvePoint{static_cast<float>((theta - std::sin(theta) * d) * r),
                          static_cast<float>((1.0 - std::cos(theta) * d) * r)};
    });
    if (steps.construction) {
        ConstructionColour();
        glPushMatrix();
        glTranslatef(0.0f, circle, 0.0f);
        DrawUntracedCircle(circle, -50);
        glPopMatrix();
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(0.0f, 0.0f);
        EmitPoint(static_cast<float>(DegToRad * (360.0 * arches) * circle), 0.0f);
        glEnd();
        CurveColourWhite();
    }
}

// A fixed figure: the unit circle fits the curve only for r = 1.
void DrawCycloid(float r, float d, int32_t stepCount) { DrawTrochoid(r, d, 1, 1.0f, stepCount); }

void DrawCycloidArches(float r, float d, int32_t arches, int32_t stepCount) {
    DrawTrochoid(r, d, arches, r, stepCount);
}

void DrawEpicycloidTurns(float r, float R, float d, int32_t turns, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float S = static_cast<float>(static_cast<double>(r) + R);
    TurnsStrip(steps, turns, [r, d, S](double theta) {
        // The rolling angle is S / r turns per turn; a zero radius would divide
        // by zero, and its tracing offset d * r is zero whatever the angle.
        const float phi = r != 0.0f ? static_cast<float>((S * theta) / r) : 0.0f;
        const double rolling = phi;  // its sine and cosine in double, not float
        return CurvePoint{static_cast<float>(S * std::cos(theta) - (std::cos(rolling) * r) * d),
                          static_cast<float>(S * std::sin(theta) - (std::sin(rolling) * r) * d)};
    });
    if (steps.construction) {
        ConstructionColour();
        DrawUntracedCircle(R, 50);
        glPushMatrix();
        glTranslatef(S, 0.0f, 0.0f);
        DrawUntracedCircle(r, 50);
        glPopMatrix();
        CurveColourWhite();
    }
}

void DrawEpicycloid(float r, float R, float d, int32_t stepCount) {
    DrawEpicycloidTurns(r, R, d, 1, stepCount);
}

// sign is +1 for the curve with a plus in y, -1 for the involute.
static void DrawInvoluteWithSign(float a, float t0, float t1, double sign, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    ParameterStrip(t0, ParameterWidth(t0, t1), steps, [a, sign](double t) {
        // Times +1 is exact: the plus curve keeps its roundings.
        return CurvePoint{static_cast<float>((std::sin(t) * t + std::cos(t)) * a),
                          static_cast<float>((std::cos(t) * t * sign + std::sin(t)) * a)};
    });
    if (steps.construction) {
        ConstructionColour();
        DrawUntracedCircle(a, 50);
        CurveColourWhite();
    }
}

// Plus in both coordinates: this is the curve the viewer shows as the involute.
void DrawInvolute(float a, float t0, float t1, int32_t stepCount) {
    DrawInvoluteWithSign(a, t0, t1, 1.0, stepCount);
}

void DrawCircleInvolute(float a, float t0, float t1, int32_t stepCount) {
    DrawInvoluteWithSign(a, t0, t1, -1.0, stepCount);
}
