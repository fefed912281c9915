// Rolling-circle curves: the cycloid (trochoid along the x axis), the
// epicycloid and hypocycloid family, and the involute of a circle.
#pragma once

#include <cstdint>

// Circle of radius r rolling along the x axis for one turn, tracing at d * r
// from its centre; construction: the unit circle at (0, 1) and the base line.
void DrawCycloid(float r, float d, int32_t stepCount);
// The same over arches turns (the n segments shared by them); construction: the
// rolling circle of radius r at (0, r) and the base line under the arches. At
// r = 1 and one arch it is DrawCycloid's figure.
void DrawCycloidArches(float r, float d, int32_t arches, int32_t stepCount);
// Circle of radius |r| rolling outside (r > 0) or inside (r < 0) the circle
// of radius R, tracing at d * |r|; construction: both circles at the start.
// r = 0 traces the fixed circle itself, the limit of a vanishing rolling circle.
void DrawEpicycloid(float r, float R, float d, int32_t stepCount);
// The same over turns turns of the centre (the n segments shared by them): q
// turns close the curve when R / |r| = p / q.
void DrawEpicycloidTurns(float r, float R, float d, int32_t turns, int32_t stepCount);
// x = a (cos t + t sin t), y = a (sin t + t cos t) for t from t0 to t1, in the
// given order; construction: the base circle.
void DrawInvolute(float a, float t0, float t1, int32_t stepCount);
// The involute of the circle of radius a: x = a (cos t + t sin t),
// y = a (sin t - t cos t); construction: the base circle.
void DrawCircleInvolute(float a, float t0, float t1, int32_t stepCount);

// Trace mode's mechanisms at the curve's parameter, in the mechanism colour,
// white again after them. The generators above draw theirs after the curve.
// The rolling circle of radius r at (r * theta, r) over its contact point
// (r * theta, 0), and the spoke from its centre to the drawing point.
void DrawCycloidMechanism(float r, float d, double theta);
// The rolling circle of radius |r| at distance R + r from the origin at the
// angle theta, the arm to its centre, its contact point on the fixed circle
// and the spoke from its centre to the drawing point.
void DrawEpicycloidMechanism(float r, float R, float d, double theta);
// The point of the base circle at angle t and the segment from it to the
// drawing point: of DrawInvolute's curve, or the taut string of the involute.
void DrawInvoluteMechanism(float a, double t);
void DrawCircleInvoluteMechanism(float a, double t);
// What a mechanism rolls on or unwinds from, for a drawing that does not show
// it (no construction, or a fixed circle the scene never draws): the circle
// of radius R about the origin, or the base line under arches arches of
// radius r from the origin, in the mechanism colour. Nothing while trace mode
// is off; the scene decides what it does not show.
void DrawUnseenCircle(float R);
void DrawUnseenBaseLine(float r, int32_t arches);
