// Every value the keys give (Shift steps, within the caps), for the
// parameters the explore panel works figures out of, with the panel's lines:
// tools/check_explore_figures.py reads them against its own exact model.
// A line: scene, the values as the panel writes them, the equation, the
// meanings, tab-separated; scene 7's curve alone, with the drawing's turns;
// and "arch", a d and the double of the arch length for r = 1.
#include "decimal/decimal.h"
#include "frame/explore.h"
#include "scene/explore_texts.h"
#include "scene/number_texts.h"
#include "scene/rolling_closure.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Every grid point of the parameter, from its low end up by Shift steps.
std::vector<float> Reachable(int32_t scene, int32_t i) {
    const SceneParameter& p = SceneTable[scene].parameters[i];
    std::vector<float> values;
    float value = p.low;
    if (p.notZero) value = StepParameter(p, p.low, 1, true), value = StepParameter(p, value, -1, true);
    for (;;) {
        values.push_back(value);
        const float next = StepParameter(p, value, 1, true);
        if (next <= value) break;
        value = next;
    }
    return values;
}

std::vector<float> Start(int32_t scene) {
    std::vector<float> values(MaxSceneParameters, 0.0f);
    for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++) values[size_t(i)] = SceneTable[scene].parameters[i].start;
    return values;
}

void Print(int32_t scene, const float* values, int count, const SceneTexts& texts, int turns) {
    std::printf("%d", int(scene));
    for (int i = 0; i < count; i++) std::printf(" %s", Value(values[i]).text);
    std::printf("\t%d\t%s", turns, texts.equation);
    for (int i = 0; i < texts.meaningCount; i++) std::printf("\t%s", texts.meaning[i]);
    std::printf("\n");
}

void Describe(int32_t scene, const std::vector<float>& values) {
    SceneTexts texts{};
    SceneTable[scene].describe(values.data(), 0, texts);
    Print(scene, values.data(), SceneTable[scene].parameterCount, texts, 0);
}

// Sweeps parameters a and b (b = -1: a alone) over their reachable values.
void Sweep(int32_t scene, int32_t a, int32_t b) {
    std::vector<float> values = Start(scene);
    for (float x : Reachable(scene, a)) {
        values[size_t(a)] = x;
        if (b < 0) {
            Describe(scene, values);
            continue;
        }
        for (float y : Reachable(scene, b)) {
            values[size_t(b)] = y;
            Describe(scene, values);
        }
    }
}

void Rolling(float r, float R, float d) {
    const float c[RollingStride] = {r, R, d, 100.0f};
    SceneTexts texts{};
    DescribeRollingCurve(c, texts);
    long p = 0;
    Print(7, c, 3, texts, ClosingTurns(double(R) / std::fabs(double(r)), &p));
}

}  // namespace

int main() {
    Sweep(2, CircleRadius, -1);
    Sweep(3, EllipseA, EllipseB);
    Sweep(4, ParabolaA, -1);
    Sweep(5, HyperbolaA, HyperbolaB);
    Sweep(6, CycloidR, CycloidD1);
    std::vector<float> involute = Start(8);
    involute[InvoluteFrom] = -30.0f;
    for (float to : Reachable(8, InvoluteTo)) involute[InvoluteTo] = to, Describe(8, involute);
    Sweep(9, LemniscateA, -1);
    Sweep(10, FoliumA, -1);
    Sweep(11, SpiralA, SpiralTurns);
    Sweep(12, SpiralSpin, -1);
    // The arch length's double for every d, against which the checker measures its error bound.
    for (float d : Reachable(6, CycloidD1))
        std::printf("arch %s\t%a\n", Value(d).text, CycloidArchLength(1.0, DecimalDouble(ShortestDecimal(d))));
    const std::vector<float> rs = Reachable(7, RollingR), Rs = Reachable(7, RollingBigR), ds = Reachable(7, RollingD);
    for (float r : rs)
        for (float R : Rs) {
            for (float d : {0.0f, 1.0f, 2.5f}) Rolling(r, R, d);
            // The ellipse and the single point at every d.
            if (r < 0.0f && (R == -2.0f * r || R == -r))
                for (float d : ds) Rolling(r, R, d);
        }
    return 0;
}
