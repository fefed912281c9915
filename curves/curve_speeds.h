// The speeds |dP/dt| of the families whose trace point moves evenly along
// their length, from their equations' derivatives, for the length integrated
// along their way (arc_length.h).
#pragma once

#include <cmath>

// (a / cos t, b tan t)' = (a sin t, b) / cos^2 t.
inline double HyperbolaSpeed(float a, float b, double t) {
    const double c = std::cos(t), s = std::sin(t);
    return std::sqrt(double(a) * a * s * s + double(b) * b) / (c * c);
}

// (3at, 3at^2) / (1 + t^3) has the derivative 3a (1 - 2t^3, t (2 - t^3)) / (1 + t^3)^2;
// its mirror image in y = x has the same speed.
inline double FoliumSpeed(float a, double t) {
    const double t3 = t * t * t, d = 1.0 + t3;
    const double dx = 1.0 - 2.0 * t3, dy = t * (2.0 - t3);
    return 3.0 * std::fabs(a) * std::sqrt(dx * dx + dy * dy) / (d * d);
}

// 2a (t (t^2 + 2), t (t^2 - 2)) / (t^4 + 4) has the derivative
// 2a (-t^6 - 6t^4 + 12t^2 + 8, -t^6 + 6t^4 + 12t^2 - 8) / (t^4 + 4)^2, for either lobe.
inline double LemniscateSpeed(float a, double t) {
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2, d = t4 + 4.0;
    const double dx = -t6 - 6.0 * t4 + 12.0 * t2 + 8.0, dy = -t6 + 6.0 * t4 + 12.0 * t2 - 8.0;
    return 2.0 * std::fabs(a) * std::sqrt(dx * dx + dy * dy) / (d * d);
}
