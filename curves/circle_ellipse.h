// Circle and axis-aligned ellipse about the origin, one line strip each, with
// their diameters or axes in blue for a negative segment count.
#pragma once

#include <cstdint>

// Circle of radius r from (r, 0) counter-clockwise; construction: both
// diameters; trace mode: the radius to the point and the angle swept.
void DrawCircle(float r, int32_t stepCount);
// The same circle whole whatever trace mode says, with no point or
// mechanism: the construction circles of the other curves.
void DrawUntracedCircle(float r, int32_t stepCount);
// Ellipse with semi-axes a (along x) and b (along y); construction: both
// axes; trace mode: the foci and the string from them to the point.
void DrawEllipse(float a, float b, int32_t stepCount);
