// Lemniscate of Bernoulli, folium of Descartes and Archimedes spiral, from
// their rational or polar parametrisations.
#pragma once

#include <cstdint>

// The lobe for t from t0 to t1 and its mirror image in the y axis, each
// sampled with an index step that grows with the index and closed at the
// origin; construction: the tangents y = +-x at the node over [-a, a].
void DrawLemniscate(float a, float t0, float t1, int32_t stepCount);
// The folium x^3 + y^3 = 3 a x y for t from -0.7 to 1 and its mirror image in
// y = x; construction: the asymptote x + y + a = 0 over x from -3 to 2.
void DrawFolium(float a, int32_t stepCount);
// The same for t from t0 to t1, in the given order; t must stay above -1.
void DrawFoliumRange(float a, float t0, float t1, int32_t stepCount);
// r = a t at polar angle t, from t0 to t1 in the given order; construction:
// the axes over [-3, 3].
void DrawSpiral(float a, float t0, float t1, int32_t stepCount);
