// Adaptive Gauss-Legendre quadrature of a curve's speed, panel by panel left
// to right into a table of the length so far, then Newton's method (kept
// within its panel by bisection) on the length inside the panel that holds
// the share. Fixed tables: no heap in a frame.
#include "curves/arc_length.h"

#include <cmath>
#include <cstdint>

namespace {

// Five-point Gauss-Legendre nodes and weights on [-1, 1]: exact for degree 9.
const double Nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                         0.9061798459386640};
const double Weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                           0.2369268850561891};

double Integral(CurveSpeed speed, double from, double to) {
    const double half = 0.5 * (to - from), middle = 0.5 * (from + to);
    double sum = 0.0;
    for (int k = 0; k < 5; k++) sum += Weights[k] * speed.at(speed.curve, middle + half * Nodes[k]);
    return sum * half;
}

// The speed peaks where the parameter races (the folium's t near -1, the
// hyperbola's t near a right angle, the lemniscate's node over a wide t
// range): starting panels fine enough to see a peak, halved where a panel and
// its two halves disagree by more than their share of the tolerance.
const int StartPanels = 64;
const int MaxPanels = 4096;
const int MaxDepth = 40;
const double Tolerance = 1e-6;  // of the length

int PanelCount;
double PanelEnd[MaxPanels];   // the fraction where panel k ends
double LengthTo[MaxPanels];   // the length from 0 to that end

struct Pending {
    double from, to, length;
    int depth;
};

// The panels of [0, end], their lengths summed in order; the whole length.
double FillPanels(CurveSpeed speed, double end) {
    Pending stack[StartPanels + MaxDepth + 1];
    int depth = 0;
    double estimate = 0.0;
    for (int k = StartPanels - 1; k >= 0; k--) {
        const double from = end * k / StartPanels, to = end * (k + 1) / StartPanels;
        stack[depth] = {from, to, Integral(speed, from, to), 0};
        estimate += stack[depth++].length;
    }
    PanelCount = 0;
    double total = 0.0;
    if (!(estimate > 0.0) || !std::isfinite(estimate)) return estimate;
    while (depth > 0) {
        const Pending panel = stack[--depth];
        const double middle = 0.5 * (panel.from + panel.to);
        const double left = Integral(speed, panel.from, middle), right = Integral(speed, middle, panel.to);
        const double share = Tolerance * estimate * (panel.to - panel.from) / end;
        const bool full = PanelCount + depth + 2 >= MaxPanels;
        if (std::fabs(left + right - panel.length) <= share || panel.depth >= MaxDepth || full) {
            total += left + right;
            PanelEnd[PanelCount] = panel.to;
            LengthTo[PanelCount++] = total;
            continue;
        }
        stack[depth++] = {middle, panel.to, right, panel.depth + 1};
        stack[depth++] = {panel.from, middle, left, panel.depth + 1};
    }
    return total;
}

}  // namespace

double FractionAlongLength(CurveSpeed speed, double end, double progress) {
    const double total = FillPanels(speed, end);
    if (!(total > 0.0) || !std::isfinite(total)) return -1.0;
    if (progress <= 0.0) return 0.0;
    if (progress >= 1.0) return end;
    const double along = progress * total;
    int low = 0, high = PanelCount - 1;  // the first panel that ends at or beyond along
    while (low < high) {
        const int middle = (low + high) / 2;
        if (LengthTo[middle] >= along)
            high = middle;
        else
            low = middle + 1;
    }
    const double from = low ? PanelEnd[low - 1] : 0.0, before = low ? LengthTo[low - 1] : 0.0;
    double lo = from, hi = PanelEnd[low];
    const double inPanel = LengthTo[low] - before;
    double f = inPanel > 0.0 ? from + (hi - lo) * ((along - before) / inPanel) : lo;
    for (int k = 0; k < 60; k++) {
        const double miss = before + Integral(speed, from, f) - along;
        if (miss > 0.0)
            hi = f;
        else
            lo = f;
        const double rate = speed.at(speed.curve, f);
        double next = rate > 0.0 ? f - miss / rate : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        const bool settled = std::fabs(next - f) <= 1e-15 * end;
        f = next;
        if (settled) break;
    }
    return f;
}
