// Parabola y = a x^2 over an x interval, and the hyperbola x = a / cos t,
// y = b tan t cut to an x interval; interval ends may come in either order.
#pragma once

#include <cstdint>

// One strip from the smaller end to the larger; construction: the interval on
// the x axis and the heights the arc reaches on the y axis.
void DrawParabola(float x0, float x1, float a, int32_t stepCount);
// Up to four strips, each branch as an upper and a lower half; construction:
// the two asymptotes over the interval. a <= 0 draws no branch.
void DrawHyperbola(float a, float b, float x0, float x1, int32_t stepCount);
