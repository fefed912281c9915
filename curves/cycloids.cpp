// Cycloid, epicycloid and involute generators; their construction circles
// are drawn with DrawUntracedCircle, whole even in trace mode.
#include "curves/cycloids.h"

#include "curves/angle.h"
#include "curves/circle_ellipse.h"
#include "curves/curve_common.h"

#include <cmath>

// In trace mode each generator also draws its mechanism where its strip
// stopped. The mechanism's circles are loops of
// their own, not DrawCircle, whose calls the tests count; the marked points
// (contact, base) are small rings, within half the radius of the circle they
// sit on so that the gallery's small rolling circles stay clear of them.
static const int32_t MechanismCircleVertices = 48;
static const int32_t PointRingVertices = 12;
static const double PointRingRadius = 0.05;

static void MechanismCircle(double x, double y, double radius, int32_t count) {
    glBegin(GL_LINE_LOOP);
    for (int32_t k = 0; k < count; k++) {
        const double angle = (2.0 * Pi * k) / count;
        EmitPoint(static_cast<float>(x + radius * std::cos(angle)), static_cast<float>(y + radius * std::sin(angle)));
    }
    glEnd();
}

static void PointRing(double x, double y, double circle) {
    MechanismCircle(x, y, std::fmin(PointRingRadius, 0.5 * std::fabs(circle)), PointRingVertices);
}

static void Segment(double x0, double y0, float x1, float y1) {
    glBegin(GL_LINES);
    EmitPoint(static_cast<float>(x0), static_cast<float>(y0));
    EmitPoint(x1, y1);
    glEnd();
}

void DrawCycloidMechanism(float r, float d, double theta) {
    const CurvePoint point = TrochoidPoint(r, d, theta);
    const double x = r * theta;  // the distance rolled
    MechanismColour();
    MechanismCircle(x, r, std::fabs(r), MechanismCircleVertices);
    PointRing(x, 0.0, r);
    Segment(x, r, point.x, point.y);
    CurveColourWhite();
}

void DrawUnseenCircle(float R) {
    if (!CurveTracing.on) return;
    MechanismColour();
    MechanismCircle(0.0, 0.0, std::fabs(R), MechanismCircleVertices);
    CurveColourWhite();
}

// The construction's base line, as long: arches turns of the circle rolled.
void DrawUnseenBaseLine(float r, int32_t arches) {
    if (!CurveTracing.on) return;
    MechanismColour();
    Segment(0.0, 0.0, static_cast<float>(DegToRad * (360.0 * arches) * r), 0.0f);
    CurveColourWhite();
}

// The trochoid over arches turns; construction: a circle of radius circle
// standing on the origin and the base line under as many of its arches.
static void DrawTrochoid(float r, float d, int32_t arches, float circle, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const TracedPoint traced = TurnsStrip(steps, arches, [r, d](double theta) { return TrochoidPoint(r, d, theta); });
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
    if (traced.drawn) DrawCycloidMechanism(r, d, traced.parameter);
}

// A fixed figure: the unit circle fits the curve only for r = 1.
void DrawCycloid(float r, float d, int32_t stepCount) { DrawTrochoid(r, d, 1, 1.0f, stepCount); }

void DrawCycloidArches(float r, float d, int32_t arches, int32_t stepCount) {
    DrawTrochoid(r, d, arches, r, stepCount);
}

void DrawEpicycloidMechanism(float r, float R, float d, double theta) {
    const float S = CentreDistance(r, R);
    const CurvePoint point = EpicycloidPoint(r, d, S, theta);
    const double x = S * std::cos(theta), y = S * std::sin(theta);
    MechanismColour();
    MechanismCircle(x, y, std::fabs(r), MechanismCircleVertices);
    PointRing(R * std::cos(theta), R * std::sin(theta), r);
    glBegin(GL_LINES);  // the arm from the fixed circle's centre to the rolling one's, and the spoke
    EmitPoint(0.0f, 0.0f);
    EmitPoint(static_cast<float>(x), static_cast<float>(y));
    EmitPoint(static_cast<float>(x), static_cast<float>(y));
    EmitPoint(point.x, point.y);
    glEnd();
    CurveColourWhite();
}

void DrawEpicycloidTurns(float r, float R, float d, int32_t turns, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const float S = CentreDistance(r, R);
    const TracedPoint traced =
        TurnsStrip(steps, turns, [r, d, S](double theta) { return EpicycloidPoint(r, d, S, theta); });
    if (steps.construction) {
        ConstructionColour();
        DrawUntracedCircle(R, 50);
        glPushMatrix();
        glTranslatef(S, 0.0f, 0.0f);
        DrawUntracedCircle(r, 50);
        glPopMatrix();
        CurveColourWhite();
    }
    if (traced.drawn) DrawEpicycloidMechanism(r, R, d, traced.parameter);
}

void DrawEpicycloid(float r, float R, float d, int32_t stepCount) {
    DrawEpicycloidTurns(r, R, d, 1, stepCount);
}

// The base point at angle t and the segment from it to the curve's point:
// the taut string for the involute, for the plus curve a segment of the same
// length that is not tangent.
static void DrawInvoluteMechanismWithSign(float a, double sign, double t) {
    const CurvePoint point = InvolutePoint(a, sign, t);
    const double x = a * std::cos(t), y = a * std::sin(t);
    MechanismColour();
    PointRing(x, y, a);
    Segment(x, y, point.x, point.y);
    CurveColourWhite();
}

void DrawInvoluteMechanism(float a, double t) { DrawInvoluteMechanismWithSign(a, 1.0, t); }

void DrawCircleInvoluteMechanism(float a, double t) { DrawInvoluteMechanismWithSign(a, -1.0, t); }

static void DrawInvoluteWithSign(float a, float t0, float t1, double sign, int32_t stepCount) {
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    const TracedPoint traced =
        ParameterStrip(t0, ParameterWidth(t0, t1), steps, [a, sign](double t) { return InvolutePoint(a, sign, t); });
    if (steps.construction) {
        ConstructionColour();
        DrawUntracedCircle(a, 50);
        CurveColourWhite();
    }
    if (traced.drawn) DrawInvoluteMechanismWithSign(a, sign, traced.parameter);
}

// Plus in both coordinates: this is the curve the viewer shows as the involute.
void DrawInvolute(float a, float t0, float t1, int32_t stepCount) {
    DrawInvoluteWithSign(a, t0, t1, 1.0, stepCount);
}

void DrawCircleInvolute(float a, float t0, float t1, int32_t stepCount) {
    DrawInvoluteWithSign(a, t0, t1, -1.0, stepCount);
}
