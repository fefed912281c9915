// Cycloid, epicycloid and involute generators; their construction circles
// are drawn with DrawCircle.
#include "curves/cycloids.h"

#include "curves/circle_ellipse.h"
#include "curves/curve_common.h"

#include <cmath>

void DrawCycloid(float r, float d, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    FullTurnStrip(steps, [r, d](double theta) {
        return CurvePoint{static_cast<float>((theta - std::sin(theta) * d) * r),
                          static_cast<float>((1.0 - std::cos(theta) * d) * r)};
    });
    if (steps.construction) {
        // A fixed figure: it fits the curve only for r = 1.
        ConstructionColour();
        glPushMatrix();
        glTranslatef(0.0f, 1.0f, 0.0f);
        DrawCircle(1.0f, -50);
        glPopMatrix();
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(0.0f, 0.0f);
        EmitPoint(static_cast<float>(DegToRad * 360.0), 0.0f);
        glEnd();
        CurveColourWhite();
    }
}

void DrawEpicycloid(float r, float R, float d, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float S = static_cast<float>(static_cast<double>(r) + R);
    FullTurnStrip(steps, [r, d, S](double theta) {
        // The rolling angle is S / r turns per turn; a zero radius would divide
        // by zero, and its tracing offset d * r is zero whatever the angle.
        const float phi = r != 0.0f ? static_cast<float>((S * theta) / r) : 0.0f;
        const double rolling = phi;  // its sine and cosine in double, not float
        return CurvePoint{static_cast<float>(S * std::cos(theta) - (std::cos(rolling) * r) * d),
                          static_cast<float>(S * std::sin(theta) - (std::sin(rolling) * r) * d)};
    });
    if (steps.construction) {
        ConstructionColour();
        DrawCircle(R, 50);
        glPushMatrix();
        glTranslatef(S, 0.0f, 0.0f);
        DrawCircle(r, 50);
        glPopMatrix();
        CurveColourWhite();
    }
}

void DrawInvolute(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    ParameterStrip(t0, ParameterWidth(t0, t1), steps, [a](double t) {
        // Plus in both coordinates: this is the curve the viewer shows as the involute.
        return CurvePoint{static_cast<float>((std::sin(t) * t + std::cos(t)) * a),
                          static_cast<float>((std::cos(t) * t + std::sin(t)) * a)};
    });
    if (steps.construction) {
        ConstructionColour();
        DrawCircle(a, 50);
        CurveColourWhite();
    }
}
