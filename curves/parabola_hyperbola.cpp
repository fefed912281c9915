// Parabola and hyperbola generators. The hyperbola finds with the inverse
// cosine which parameter ranges of its two branches fall inside the interval.
#include "curves/parabola_hyperbola.h"

#include "curves/curve_common.h"
#include "curves/curve_speeds.h"

#include <cmath>
#include <utility>

// Height of the parabola at x, rounded as the construction segment uses it.
static float ParabolaHeight(float x, float a) {
    return static_cast<float>((static_cast<double>(x) * x) * a);
}

// The focus (0, 1 / (4a)), the directrix y = -1 / (4a) over the drawn x
// range, and the point's distances to both: the segment to the focus and the
// perpendicular to the directrix. At a = 0 the curve is the line y = 0, whose
// focus and directrix lie at infinity: only the point's mark shows.
static void DrawParabolaMechanism(float x0, float x1, float a, const TracedPoint& point) {
    if (a == 0.0f) return;
    const float focus = static_cast<float>(1.0 / (4.0 * a));
    MechanismColour();
    MarkFixedPoint(0.0f, focus);
    glBegin(GL_LINES);
    EmitSegment(x0, -focus, x1, -focus);
    EmitSegment(point.x, point.y, 0.0f, focus);
    EmitSegment(point.x, point.y, point.x, -focus);
    glEnd();
    CurveColourWhite();
}

void DrawParabola(float x0, float x1, float a, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    if (x0 > x1) std::swap(x0, x1);
    const TracedPoint point =
        ParameterStrip(x0, ParameterWidth(x0, x1), steps, [a](double x) { return ParabolaPoint(a, x); });
    if (steps.construction) {
        ConstructionColour();
        glBegin(GL_LINES);
        EmitPoint(x0, 0.0f);
        EmitPoint(x1, 0.0f);
        if (x0 > 0.0f || x1 < 0.0f) {
            EmitPoint(0.0f, ParabolaHeight(x0, a));
            EmitPoint(0.0f, ParabolaHeight(x1, a));
        } else {
            const float farEnd = -x0 < x1 ? x1 : x0;
            EmitPoint(0.0f, 0.0f);
            EmitPoint(0.0f, ParabolaHeight(farEnd, a));
        }
        glEnd();
        CurveColourWhite();
    }
    if (point.drawn) DrawParabolaMechanism(x0, x1, a, point);
}

static float ArcCos(float a, float x) {
    return static_cast<float>(std::acos(static_cast<double>(a) / x));
}

// One half branch, t from `from` to `to`; trace mode moves its point evenly
// along it, since t races out along the asymptote near the far end.
static TracedPoint DrawHyperbolaArc(float a, float b, float from, float to, const NormalisedSteps& steps) {
    return ParameterStripByLength(from, ParameterWidth(from, to), steps,
                                  [a, b](double t) { return HyperbolaPoint(a, b, t); },
                                  [a, b](double t) { return HyperbolaSpeed(a, b, t); });
}

// The foci (+-c, 0), c^2 = a^2 + b^2, and the segments from both to the
// point of every half branch drawn: the difference of their lengths is 2a.
static void DrawHyperbolaMechanism(float a, float b, const TracedPoint* points) {
    if (!points[0].drawn && !points[2].drawn) return;
    const float c = static_cast<float>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
    MechanismColour();
    MarkFixedPoint(c, 0.0f);
    MarkFixedPoint(-c, 0.0f);
    glBegin(GL_LINES);
    for (int k = 0; k < 4; k++) {
        if (!points[k].drawn) continue;
        EmitSegment(c, 0.0f, points[k].x, points[k].y);
        EmitSegment(-c, 0.0f, points[k].x, points[k].y);
    }
    glEnd();
    CurveColourWhite();
}

void DrawHyperbola(float a, float b, float x0, float x1, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    if (x0 > x1) std::swap(x0, x1);
    TracedPoint points[4] = {};
    // The angles below stay inside acos's domain only for a > 0; otherwise
    // there is no branch to draw, only the asymptotes when asked.
    if (a > 0.0f) {
        const float pi = static_cast<float>(DegToRad * 180.0);
        const double turn = DegToRad * 360.0;
        // tA < 0 means no right branch, tD < 0 no left branch.
        float tA = x0 > a ? ArcCos(a, x0) : 0.0f;
        float tB = 0.0f;
        if (x1 > a)
            tB = ArcCos(a, x1);
        else
            tA = -1.0f;
        const float tC = x1 < -a ? ArcCos(a, x1) : pi;
        const float tD = x0 < -a ? ArcCos(a, x0) : -1.0f;
        // turn - t is the parameter of the point mirrored in the x axis.
        const float uA = static_cast<float>(turn - tA);
        const float uB = static_cast<float>(turn - tB);
        const float uC = static_cast<float>(turn - tC);
        const float uD = static_cast<float>(turn - tD);
        if (tA >= 0.0f) {
            points[0] = DrawHyperbolaArc(a, b, tA, tB, steps);
            points[1] = DrawHyperbolaArc(a, b, uB, uA, steps);
        }
        if (tD >= 0.0f) {
            points[2] = DrawHyperbolaArc(a, b, tD, tC, steps);
            points[3] = DrawHyperbolaArc(a, b, uC, uD, steps);
        }
    }
    if (steps.construction) {
        ConstructionColour();
        // With a = 0 the asymptotes would be vertical at infinite slope: skip them.
        if (a != 0.0f) {
            const float y0 = static_cast<float>((static_cast<double>(b) * x0) / a);
            const float y1 = static_cast<float>((static_cast<double>(b) * x1) / a);
            glBegin(GL_LINE_STRIP);
            EmitPoint(x0, y0);
            EmitPoint(x1, y1);
            glEnd();
            glBegin(GL_LINE_STRIP);
            EmitPoint(x0, -y0);
            EmitPoint(x1, -y1);
            glEnd();
        }
        CurveColourWhite();
    }
    DrawHyperbolaMechanism(a, b, points);
}
