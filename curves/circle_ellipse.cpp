// Circle and ellipse generators. The circle is also the base and rolling
// circle of the cycloid family.
#include "curves/circle_ellipse.h"

#include "curves/curve_common.h"

#include <cmath>

void DrawCircle(float r, int32_t stepCount) {
    DrawEllipse(r, r, stepCount);
}

void DrawEllipse(float a, float b, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    FullTurnStrip(steps, [a, b](double theta) {
        return CurvePoint{static_cast<float>(std::cos(theta) * a), static_cast<float>(std::sin(theta) * b)};
    });
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-a, 0.0f);
        EmitPoint(a, 0.0f);
        EmitPoint(0.0f, -b);
        EmitPoint(0.0f, b);
        glEnd();
        CurveColourWhite();
    }
}
