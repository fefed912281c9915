// Circle and ellipse generators. The circle is also the base and rolling
// circle of the cycloid family, drawn whole there even in trace mode.
#include "curves/circle_ellipse.h"

#include "curves/curve_common.h"

#include <cmath>

static TracedPoint EllipseStrip(float a, float b, const NormalisedSteps& steps) {
    return FullTurnStrip(steps, [a, b](double theta) { return EllipsePoint(a, b, theta); });
}

static void DrawAxes(float a, float b) {
    ConstructionColour();
    glBegin(GL_LINES);
    EmitPoint(-a, 0.0f);
    EmitPoint(a, 0.0f);
    EmitPoint(0.0f, -b);
    EmitPoint(0.0f, b);
    glEnd();
    CurveColourWhite();
}

// Segments of the arc of the angle swept, drawn at a quarter of the radius.
static const int32_t SweptArcSegments = 32;

void DrawCircle(float r, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const TracedPoint point = EllipseStrip(r, r, steps);
    if (steps.construction) DrawAxes(r, r);
    if (!point.drawn) return;
    // The radius to the point, and the angle swept from the start at (r, 0).
    MechanismColour();
    glBegin(GL_LINES);
    EmitSegment(0.0f, 0.0f, point.x, point.y);
    glEnd();
    const double arc = 0.25 * r;
    glBegin(GL_LINE_STRIP);
    for (int32_t j = 0; j <= SweptArcSegments; j++) {
        const double theta = point.parameter * j / SweptArcSegments;
        EmitPoint(static_cast<float>(std::cos(theta) * arc), static_cast<float>(std::sin(theta) * arc));
    }
    glEnd();
    CurveColourWhite();
}

void DrawUntracedCircle(float r, int32_t stepCount) {
    const unsigned char tracing = CurveTracing.on;
    CurveTracing.on = 0;
    DrawEllipse(r, r, stepCount);
    CurveTracing.on = tracing;
}

void DrawEllipse(float a, float b, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const TracedPoint point = EllipseStrip(a, b, steps);
    if (steps.construction) DrawAxes(a, b);
    if (!point.drawn) return;
    // The gardener's string: the foci on the longer axis, c^2 = |a^2 - b^2|;
    // a circle's two foci are its centre, one point with one segment.
    const double aa = static_cast<double>(a) * a, bb = static_cast<double>(b) * b;
    const float c = static_cast<float>(std::sqrt(std::fabs(aa - bb)));
    const float fx = aa >= bb ? c : 0.0f, fy = aa >= bb ? 0.0f : c;
    MechanismColour();
    MarkFixedPoint(fx, fy);
    if (c != 0.0f) MarkFixedPoint(-fx, -fy);
    glBegin(GL_LINES);
    EmitSegment(fx, fy, point.x, point.y);
    if (c != 0.0f) EmitSegment(-fx, -fy, point.x, point.y);
    glEnd();
    CurveColourWhite();
}
