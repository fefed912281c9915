// Circle and axis-aligned ellipse about the origin, one line strip each, with
// their diameters or axes in blue for a negative segment count.
#pragma once

#include <cstdint>

// Circle of radius r from (r, 0) counter-clockwise; construction: both diameters.
void DrawCircle(float r, int32_t stepCount);
// Ellipse with semi-axes a (along x) and b (along y); construction: both axes.
void DrawEllipse(float a, float b, int32_t stepCount);
