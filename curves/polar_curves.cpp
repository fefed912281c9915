// Lemniscate, folium and spiral generators.
#include "curves/polar_curves.h"

#include "curves/curve_common.h"

#include <cmath>

// One lobe; mirror is 2 for the lobe at x > 0 and -2 for its mirror image.
static void DrawLemniscateLobe(float a, float t0, float w, const NormalisedSteps& steps,
                               double mirror) {
    const float nf = static_cast<float>(steps.n);
    glBegin(GL_LINE_STRIP);
    // The index advances by its number of decimal digits (1 for 0), which
    // keeps the long tail of large t, crowding towards the origin, cheap. The
    // step grows by one each time the index reaches the next power of ten.
    int64_t step = 1, stepGrowsAt = 10;
    for (int64_t i = 0; i <= steps.n; i += step) {
        const double t = ParameterAt(t0, i, nf, w);
        const double t2 = t * t;
        const double D = t2 * t * t + 4.0;
        EmitPoint(static_cast<float>((((t2 + 2.0) / D) * t * a) * mirror),
                  static_cast<float>((((t2 - 2.0) / D) * t * a) * 2.0));
        for (; i >= stepGrowsAt; stepGrowsAt *= 10) step++;
    }
    // Closing at the node, whether or not the last index reached t1.
    EmitPoint(0.0f, 0.0f);
    glEnd();
}

void DrawLemniscate(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float w = static_cast<float>(static_cast<double>(t1) - t0);
    DrawLemniscateLobe(a, t0, w, steps, 2.0);
    DrawLemniscateLobe(a, t0, w, steps, -2.0);
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-a, -a);
        EmitPoint(a, a);
        EmitPoint(-a, a);
        EmitPoint(a, -a);
        glEnd();
        CurveColourWhite();
    }
}

// The first strip rounds t^2 to a float, the mirrored one does not.
void DrawFolium(float a, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float nf = static_cast<float>(steps.n);
    for (int strip = 0; strip < 2; strip++) {
        glBegin(GL_LINE_STRIP);
        for (int64_t i = 0; i <= steps.n; i++) {
            // t from -0.7 to 1, so 1 + t^3 stays above 0.657.
            const double t = (static_cast<double>(i) / nf) * 1.7f - 0.7f;
            const float D = static_cast<float>(t * t * t + 1.0);
            const float x = static_cast<float>((t * a * 3.0) / D);
            if (strip == 0) {
                const float s = static_cast<float>(t * t);
                EmitPoint(x, static_cast<float>((static_cast<double>(s) * a * 3.0) / D));
            } else {
                EmitPoint(static_cast<float>((t * t * a * 3.0) / D), x);
            }
        }
        glEnd();
    }
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-3.0f, 3.0f - a);
        EmitPoint(2.0f, -2.0f - a);
        glEnd();
        CurveColourWhite();
    }
}

void DrawSpiral(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float nf = static_cast<float>(steps.n);
    const float w = static_cast<float>(static_cast<double>(t1) - t0);
    glBegin(GL_LINE_STRIP);
    for (int64_t i = 0; i <= steps.n; i++) {
        const double t = ParameterAt(t0, i, nf, w);
        EmitPoint(static_cast<float>((std::cos(t) * t) * a), static_cast<float>((std::sin(t) * t) * a));
    }
    glEnd();
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(0.0f, 3.0f);
        EmitPoint(0.0f, -3.0f);
        EmitPoint(-3.0f, 0.0f);
        EmitPoint(3.0f, 0.0f);
        glEnd();
        CurveColourWhite();
    }
}
