// Bezier curve of any number of control points, evaluated in Bernstein form,
// with its control polygon in blue for a negative segment count.
#pragma once

#include <cstdint>

// Beyond this many points the middle binomial coefficients exceed the float range.
constexpr int32_t BezierMaxPoints = 132;

// points: pointCount control points of three floats (x, y, z) each, only read.
// Fewer than 2 or more than BezierMaxPoints points draw nothing at all.
void DrawBezier(int32_t pointCount, const float* points, int32_t stepCount);
// Trace mode only: the control polygon, whose legs de Casteljau's
// construction divides, in the mechanism colour, for a drawing that does not
// show it (the scene decides); nothing while trace mode is off.
void DrawUnseenPolygon(int32_t pointCount, const float* points);
