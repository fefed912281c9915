// A curve's length integrated from its speed, and the fraction of its way at
// which a share of that length is reached: trace mode's point then moves
// evenly along the curve itself, not along the chords of its drawing, which
// are far off it where the parameter races (the hyperbola's far ends, the
// folium's arms).
#pragma once

// A curve's speed |dP/df| at the fraction f of its way, and what it reads.
struct CurveSpeed {
    double (*at)(const void* curve, double f);
    const void* curve;
};

// The fraction f of [0, end] where the length over [0, f] is progress (0 to
// 1) of the length over [0, end]; -1 when that length is 0 or not finite.
// Integrated to a millionth of the length, so that the point's true share of
// the length is the progress to far better than the half per cent asked.
double FractionAlongLength(CurveSpeed speed, double end, double progress);

template <typename Speed>
inline double FractionAlongLength(const Speed& speed, double end, double progress) {
    const CurveSpeed erased = {[](const void* curve, double f) { return (*static_cast<const Speed*>(curve))(f); },
                               &speed};
    return FractionAlongLength(erased, end, progress);
}
