// A parameter's values lie on its grid: start + k x step, exactly, in whole
// units of the last digit of the start's and the Shift step's decimals (the
// decimals the scene's row writes), rounded to float once. So ten steps down
// from 1 by 0.1 give 0, and no step keeps the rounding error of the one before.
#include "frame/explore.h"
#include "frame/explore_values.h"
#include "scene/typed_curve_scene.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Grid {
    int64_t start, step, shiftStep;  // in units of 10^unit
    int unit;
};

// The power of ten of decimal's last digit.
int LastPower(const Decimal& decimal) { return decimal.count ? decimal.point - decimal.count : 0; }

// decimal in units of 10^unit, unit at most its LastPower.
int64_t Units(const Decimal& decimal, int unit) {
    int64_t units = 0;
    for (int i = 0; i < decimal.count; i++) units = units * 10 + decimal.digits[i];
    for (int power = LastPower(decimal); power > unit; power--) units *= 10;
    return decimal.negative ? -units : units;
}

Decimal FromUnits(int64_t units, int unit) {
    Decimal decimal = {};
    decimal.negative = units < 0;
    unsigned char reversed[20];
    int count = 0;
    for (uint64_t rest = uint64_t(units < 0 ? -units : units); rest; rest /= 10)
        reversed[count++] = static_cast<unsigned char>(rest % 10);
    for (int i = count - 1; i >= 0; i--) decimal.digits[decimal.count++] = reversed[i];
    decimal.point = count + unit;
    while (decimal.count && decimal.digits[decimal.count - 1] == 0) decimal.count--;
    if (decimal.count == 0) decimal.point = 0;
    return decimal;
}

// A real value steps by its row's step, a whole number by 1, a segment count
// by 10; with Shift by a tenth, by 1 and by 1.
Grid GridOf(const SceneParameter& parameter, bool fine) {
    Decimal step = ShortestDecimal(parameter.kind == RealParameter     ? parameter.step
                                   : parameter.kind == SegmentParameter ? 10.0f
                                                                        : 1.0f);
    Decimal shiftStep = parameter.kind == RealParameter ? step : ShortestDecimal(1.0f);
    if (parameter.kind == RealParameter) shiftStep.point--;
    const Decimal start = ShortestDecimal(parameter.start);
    Grid grid;
    grid.unit = LastPower(start) < LastPower(shiftStep) ? LastPower(start) : LastPower(shiftStep);
    grid.start = Units(start, grid.unit);
    grid.shiftStep = Units(shiftStep, grid.unit);
    grid.step = fine ? grid.shiftStep : Units(step, grid.unit);
    return grid;
}

float GridPoint(const Grid& grid, int64_t k) { return DecimalFloat(FromUnits(grid.start + k * grid.step, grid.unit)); }

// Within half a Shift step of 0: where a value that never reaches 0 may not be.
bool NearZero(const Grid& grid, int64_t units) { return 2 * std::llabs(units) < grid.shiftStep; }

}  // namespace

float StepParameter(const SceneParameter& parameter, float value, int direction, bool fine) {
    const Grid grid = GridOf(parameter, fine);
    // Where value is, estimated, then exactly: GridPoint(k) <= value < GridPoint(k + 1).
    double estimate = double(value);
    for (int power = grid.unit; power < 0; power++) estimate *= 10.0;
    for (int power = grid.unit; power > 0; power--) estimate /= 10.0;
    int64_t k = int64_t((estimate - double(grid.start)) / double(grid.step));
    while (GridPoint(grid, k) > value) k--;
    while (GridPoint(grid, k + 1) <= value) k++;
    int64_t next = k + 1;  // up: the first point above value
    if (direction < 0)     // down: the last point below it
        for (next = k; GridPoint(grid, next) >= value;) next--;
    while (parameter.notZero && NearZero(grid, grid.start + next * grid.step)) next += direction;
    float stepped = GridPoint(grid, next);
    Explore.stoppedAtEnd = stepped > parameter.high || stepped < parameter.low;
    if (stepped > parameter.high) stepped = parameter.high;
    if (stepped < parameter.low) stepped = parameter.low;
    return stepped;
}

int KeysCanGive(const SceneParameter& parameter, const Decimal& value) {
    if (CompareDecimals(value, ExactDecimal(parameter.low)) < 0) return 0;
    if (CompareDecimals(value, ExactDecimal(parameter.high)) > 0) return 0;
    if (parameter.kind != RealParameter && value.count > value.point) return 0;
    if (!parameter.notZero) return 1;
    // At least half the Shift step from 0: 5 x the Shift step, a place down.
    const Grid grid = GridOf(parameter, true);
    Decimal magnitude = value;
    magnitude.negative = 0;
    return CompareDecimals(magnitude, FromUnits(5 * grid.shiftStep, grid.unit - 1)) >= 0;
}

void FormatParameter(const SceneParameter& parameter, float value, char* text, size_t size) {
    if (parameter.kind == RealParameter)
        WriteShortestDecimal(value, text, size);
    else
        std::snprintf(text, size, "%ld", long(value));
}

int SummariseExplore(const FrameRecord& record, ExploreSummary& summary) {
    const int32_t scene = record.scene;
    if (scene < 0 || scene >= SceneCount || SceneTable[scene].parameterCount == 0) return 0;
    // The typed curve's picture always tells its equation: no caption does.
    if (!record.explore && scene != TypedCurveScene) return 0;
    const SceneEntry& row = SceneTable[scene];
    std::snprintf(summary.title, sizeof summary.title, "Vendrasso - %s", row.captions[0]);
    std::snprintf(summary.scene, sizeof summary.scene, "%d", int(scene));
    summary.equation = scene == TypedCurveScene ? TypedCurve().text : nullptr;
    const float* values = record.drawing.values;
    summary.count = 0;
    for (int32_t i = 0; i < row.parameterCount; i++) {
        if (!(ShownParameters(scene) >> i & 1)) continue;
        summary.names[summary.count] = row.parameters[i].name;
        FormatParameter(row.parameters[i], values[i], summary.values[summary.count],
                        sizeof summary.values[summary.count]);
        summary.count++;
    }
    return 1;
}
