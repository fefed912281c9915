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
    const float w = ParameterWidth(t0, t1);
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

// The folium's denominator 1 + t^3; t never comes down to -1, where it is 0.
static float FoliumDenominator(double t) { return static_cast<float>(t * t * t + 1.0); }

// The first strip rounds t^2 to a float, the mirrored one does not.
void DrawFoliumRange(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float w = ParameterWidth(t0, t1);
    ParameterStrip(t0, w, steps, [a](double t) {
        const float D = FoliumDenominator(t);
        const float s = static_cast<float>(t * t);
        return CurvePoint{static_cast<float>((t * a * 3.0) / D),
                          static_cast<float>((static_cast<double>(s) * a * 3.0) / D)};
    });
    ParameterStrip(t0, w, steps, [a](double t) {
        const float D = FoliumDenominator(t);
        return CurvePoint{static_cast<float>((t * t * a * 3.0) / D), static_cast<float>((t * a * 3.0) / D)};
    });
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(-3.0f, 3.0f - a);
        EmitPoint(2.0f, -2.0f - a);
        glEnd();
        CurveColourWhite();
    }
}

// From -0.7 to 1, where 1 + t^3 stays above 0.657. The width 1 - (-0.7f)
// rounds to 1.7f (a tie, to even), and -0.7 + (i / n_f) * 1.7 rounds as
// (i / n_f) * 1.7 - 0.7 does.
void DrawFolium(float a, int32_t stepCount) { DrawFoliumRange(a, -0.7f, 1.0f, stepCount); }

void DrawSpiral(float a, float t0, float t1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    ParameterStrip(t0, ParameterWidth(t0, t1), steps, [a](double t) {
        return CurvePoint{static_cast<float>((std::cos(t) * t) * a), static_cast<float>((std::sin(t) * t) * a)};
    });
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
