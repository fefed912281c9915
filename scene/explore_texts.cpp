// The explore panel's equations and meanings, one function per scene. The
// numbers are written with the decimals of the parameters' Shift steps, so
// two values a step apart always read differently.
#include "scene/explore_texts.h"

#include "scene/scene_draws.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

const double Pi = 3.14159265358979323846;
const float DStep = 0.1f;  // the step of every d

void Put(char (&line)[96], const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
}

// One more line of meaning, up to four.
void Mean(SceneTexts& texts, const char* format, ...) {
    if (texts.meaningCount == 4) return;
    char (&line)[96] = texts.meaning[texts.meaningCount++];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
}

}  // namespace

const char* TrochoidKind(float d) {
    if (std::fabs(double(d) - 1.0) <= DStep / 100.0) return "common";
    return d < 1.0f ? "curtate" : "prolate";
}

int ClosingTurns(double ratio, long* numerator) {
    for (int q = 1; q <= 20; q++) {
        const long p = std::lround(ratio * q);
        if (std::fabs(ratio - double(p) / q) <= 1e-4) {
            *numerator = p;
            return q;
        }
    }
    return 0;
}

void DescribeBezier(const float* p, int32_t selected, SceneTexts& texts) {
    Put(texts.equation, "B(t) = sum of C(n,j).t^j.(1-t)^(n-j).P[j], n = 7 (set A), 3 (set B)");
    if (selected >= 0 && selected < 16)
        Mean(texts, "A%d = (%.2f, %.2f), marked: in the curves of 3 .. 8 points, mirrored",
             selected / 2 + 1, double(p[selected & ~1]), double(p[selected | 1]));
    else if (selected >= 16 && selected < 24)
        Mean(texts, "B%d = (%.2f, %.2f), marked: in the arch over set B", (selected - 16) / 2 + 1,
             double(p[selected & ~1]), double(p[selected | 1]));
    Mean(texts, "%d segments a curve", int(p[24]));
}

void DescribeCircle(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x = %.2f.cos (t), y = %.2f.sin (t)", double(p[0]), double(p[0]));
    Mean(texts, "radius %.2f: circumference %.3f, area %.3f", double(p[0]), 2 * Pi * p[0],
         Pi * p[0] * p[0]);
}

void DescribeEllipse(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x = %.2f.cos (t), y = %.2f.sin (t)", double(p[0]), double(p[1]));
    const double major = std::fmax(std::fabs(p[0]), std::fabs(p[1]));
    const double minor = std::fmin(std::fabs(p[0]), std::fabs(p[1]));
    const double e = std::sqrt(1.0 - (minor / major) * (minor / major));
    Mean(texts, "eccentricity e = %.3f, foci %.3f from the centre on the %s axis", e, e * major,
         std::fabs(p[0]) >= std::fabs(p[1]) ? "x" : "y");
}

void DescribeParabola(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "y = %.2f.x.x, x from %.2f to %.2f", double(p[0]), double(p[1]), double(p[2]));
    if (p[0] == 0.0f)
        Mean(texts, "a = 0: the parabola flattens into a line");
    else
        Mean(texts, "focus (0, %.3f), directrix y = %.3f; opens %s", 1.0 / (4.0 * p[0]),
             -1.0 / (4.0 * p[0]), p[0] > 0.0f ? "upwards" : "downwards");
}

void DescribeHyperbola(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x = %.2f/cos(t), y = %.2f.tg(t), x from %.2f to %.2f", double(p[0]),
        double(p[1]), double(p[2]), double(p[3]));
    Mean(texts, "asymptotes y = +-%.3f.x, eccentricity %.3f", double(p[1]) / p[0],
         std::sqrt(1.0 + (double(p[1]) / p[0]) * (double(p[1]) / p[0])));
}

void DescribeCycloids(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x = %.2f.(t - d.sin t), y = %.2f.(1 - d.cos t), d = %.2f, %.2f, %.2f",
        double(p[0]), double(p[0]), double(p[1]), double(p[2]), double(p[3]));
    Mean(texts, "d1 %.2f %s, d2 %.2f %s, d3 %.2f %s; an arch %.3f long", double(p[1]),
         TrochoidKind(p[1]), double(p[2]), TrochoidKind(p[2]), double(p[3]), TrochoidKind(p[3]),
         2 * Pi * p[0]);
}

void DescribeEpicycloids(const float* p, int32_t selected, SceneTexts& texts) {
    // The equation of the selected parameter's curve; the meaning of all four.
    const int selectedCurve = selected >= 0 && selected < 16 ? selected / 4 : 0;
    const float* e = p + 4 * selectedCurve;
    const double r = e[0], S = double(e[0]) + e[1];
    Put(texts.equation, "%d: x = %.3f.cos t - %.3f.cos(%.3f.t), y the same with sin",
        selectedCurve + 1, S, double(e[2]) * r, S / r);
    for (int curve = 0; curve < 4; curve++) {
        const float* c = p + 4 * curve;
        const char* family = c[0] > 0.0f ? "epi" : "hypo";
        const double ratio = double(c[1]) / std::fabs(double(c[0]));
        const char* kind = TrochoidKind(c[2]);
        const char* what = std::strcmp(kind, "common") == 0 ? "cusps" : "loops";
        long count = 0;
        const int turns = ClosingTurns(ratio, &count);
        if (std::strcmp(kind, "curtate") == 0) count = 0;  // a curtate one has neither
        if (turns)
            Mean(texts, "%d %s R/|r| = %.3f: %ld %s, closes after %d turn%s", curve + 1, family, ratio,
                 count, what, turns, turns == 1 ? "" : "s");
        else
            Mean(texts, "%d %s R/|r| = %.3f: does not close within 20 turns", curve + 1, family,
                 ratio);
    }
}

void DescribeInvolute(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x = %.2f.(cos t + t.sin t), y = %.2f.(sin t + t.cos t), t %.2f..%.2f",
        double(p[0]), double(p[0]), double(p[1]), double(p[2]));
    Mean(texts, "unwound from a base circle of radius %.2f over %.2f turns", double(p[0]),
         (double(p[2]) - p[1]) / (2 * Pi));
}

void DescribeLemniscate(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "(x.x + y.y)^2 = 2.%.2f^2.(x.x - y.y), t from %.2f to %.1f", double(p[0]),
        double(p[1]), double(p[2]));
    Mean(texts, "the lobes reach x = +-%.3f (a times the square root of 2)", std::sqrt(2.0) * p[0]);
}

void DescribeFolium(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "x.x.x + y.y.y = 3.%.2f.x.y", double(p[0]));
    Mean(texts, "the loop's apex at (%.3f, %.3f), asymptote x + y + %.2f = 0", 1.5 * p[0], 1.5 * p[0],
         double(p[0]));
}

void DescribeSpiral(const float* p, int32_t, SceneTexts& texts) {
    Put(texts.equation, "r = %.4f.t, t from 0 to %.0f turns (%.3f)", double(p[0]), double(p[1]),
        double(SpiralEnd(p[1])));
    Mean(texts, "%.0f turns, %.3f apart, out to radius %.3f", double(p[1]), 2 * Pi * p[0],
         double(p[0]) * SpiralEnd(p[1]));
}

void DescribeSpinningSpiral(const float* p, int32_t selected, SceneTexts& texts) {
    DescribeSpiral(p, selected, texts);
    Mean(texts, "spinning %.1f degrees a second: %.2f turns a second", double(p[3]), p[3] / 360.0);
}
