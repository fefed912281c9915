// Whether a closed polygon crosses or touches itself: the test that decides
// whether a closed typed curve has an inside to measure.
#pragma once

#include <cstdint>

// Points 0 ... n - 1 joined in order and n - 1 back to 0 (n at most
// 40000): true when no two segments meet but adjacent ones at their shared
// point, and no adjacent ones fold back along each other.
bool ClosedPolygonIsSimple(const double* x, const double* y, int32_t n);
