// Each family's point at its parameter, as the generators draw it: pure
// functions, no GL, so that the explore panel's view hint and trace mode's
// readout work from the very points the curves are drawn through. Each is the
// specified arithmetic, operation for operation (float where a value is
// stored as float, double elsewhere).
#pragma once

#include <cmath>

struct CurvePoint {
    float x, y;
};

// Circle and ellipse: (a cos theta, b sin theta).
inline CurvePoint EllipsePoint(float a, float b, double theta) {
    return CurvePoint{static_cast<float>(std::cos(theta) * a), static_cast<float>(std::sin(theta) * b)};
}

// Parabola y = a x^2: the height multiplies the unrounded x by its stored float.
inline CurvePoint ParabolaPoint(float a, double x) {
    const float xs = static_cast<float>(x);
    return CurvePoint{xs, static_cast<float>((x * xs) * a)};
}

// Hyperbola: (a / cos t, b tan t).
inline CurvePoint HyperbolaPoint(float a, float b, double t) {
    return CurvePoint{static_cast<float>(a / std::cos(t)), static_cast<float>(std::tan(t) * b)};
}

// Trochoid of a circle of radius r rolled by theta, the point at d r from its centre.
inline CurvePoint TrochoidPoint(float r, float d, double theta) {
    return CurvePoint{static_cast<float>((theta - std::sin(theta) * d) * r),
                      static_cast<float>((1.0 - std::cos(theta) * d) * r)};
}

// The rolling circle's centre runs at the distance S = r + R from the fixed
// one's (r < 0 inside it).
inline float CentreDistance(float r, float R) { return static_cast<float>(static_cast<double>(r) + R); }

// The rolling angle is S / r turns per turn; a zero radius would divide by
// zero, and its tracing offset d * r is zero whatever the angle.
inline float RollingAngle(float r, float S, double theta) {
    return r != 0.0f ? static_cast<float>((S * theta) / r) : 0.0f;
}

// Epi- and hypocycloid with the centre at angle theta.
inline CurvePoint EpicycloidPoint(float r, float d, float S, double theta) {
    const double rolling = RollingAngle(r, S, theta);  // its sine and cosine in double, not float
    return CurvePoint{static_cast<float>(S * std::cos(theta) - (std::cos(rolling) * r) * d),
                      static_cast<float>(S * std::sin(theta) - (std::sin(rolling) * r) * d)};
}

// sign is +1 for the curve with a plus in y, -1 for the involute. Times +1 is
// exact: the plus curve keeps its roundings.
inline CurvePoint InvolutePoint(float a, double sign, double t) {
    return CurvePoint{static_cast<float>((std::sin(t) * t + std::cos(t)) * a),
                      static_cast<float>((std::cos(t) * t * sign + std::sin(t)) * a)};
}

// The lemniscate's lobe; mirror is 2 for the lobe at x > 0 and -2 for its mirror image.
inline CurvePoint LemniscatePoint(float a, double mirror, double t) {
    const double t2 = t * t;
    const double D = t2 * t * t + 4.0;
    return {static_cast<float>((((t2 + 2.0) / D) * t * a) * mirror),
            static_cast<float>((((t2 - 2.0) / D) * t * a) * 2.0)};
}

// The folium's denominator 1 + t^3; t never comes down to -1, where it is 0.
inline float FoliumDenominator(double t) { return static_cast<float>(t * t * t + 1.0); }

// The folium where the line y = t x meets it: the first strip rounds t^2 to a
// float, the mirrored one (in y = x) does not.
inline CurvePoint FoliumPoint(float a, double t) {
    const float D = FoliumDenominator(t);
    const float s = static_cast<float>(t * t);
    return CurvePoint{static_cast<float>((t * a * 3.0) / D), static_cast<float>((static_cast<double>(s) * a * 3.0) / D)};
}
inline CurvePoint MirroredFoliumPoint(float a, double t) {
    const float D = FoliumDenominator(t);
    return CurvePoint{static_cast<float>((t * t * a * 3.0) / D), static_cast<float>((t * a * 3.0) / D)};
}

// Archimedes spiral r = a t.
inline CurvePoint SpiralPoint(float a, double t) {
    return CurvePoint{static_cast<float>((std::cos(t) * t) * a), static_cast<float>((std::sin(t) * t) * a)};
}
