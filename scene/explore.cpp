// Explore mode's state and keys. Values are floats as the generators take
// them; a step is added in float and clamped, so Backspace puts back the start
// bits and the start values draw exactly the scene's own calls.
#include "scene/explore.h"

#include "platform/platform.h"
#include "scene/key_table.h"

#include <cmath>
#include <cstdio>

unsigned char ExploreOn;
float ExploreValues[SceneCount][MaxSceneParameters];
int32_t ExploreSelected[SceneCount];
Construction ExploreConstruction[SceneCount];

namespace {

// The start values of every scene, the values the mode-off frame draws from.
float StartValues[SceneCount][MaxSceneParameters];
// Filled on the first frame of a run (and by every reset).
unsigned char ValuesReady;
// E, C and Backspace act once per press: the frame remembers them held.
unsigned char Held[3];

void RestoreScene(int32_t scene) {
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount; i++) {
        StartValues[scene][i] = row.parameters[i].start;
        ExploreValues[scene][i] = row.parameters[i].start;
    }
    ExploreConstruction[scene] = ConstructionAsSpecified;
}

// 1 on the frame a key goes down, not on its auto-repeats.
bool Pressed(int key, unsigned char& held) {
    const bool pressed = KeyTable[key] && !held;
    held = KeyTable[key];
    return pressed;
}

// 1 on every key-down, auto-repeats included: the slot is taken.
bool Taken(int key) {
    if (!KeyTable[key]) return false;
    KeyTable[key] = 0;
    return true;
}

}  // namespace

void ResetExploreState() {
    ExploreOn = 0;
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        RestoreScene(scene);
        ExploreSelected[scene] = 0;
    }
    for (unsigned char& held : Held) held = 0;
    ValuesReady = 1;
}

float StepParameter(const SceneParameter& parameter, float value, int direction, bool fine) {
    float step = parameter.step;
    if (parameter.kind == WholeParameter) step = 1.0f;
    if (parameter.kind == SegmentParameter) step = fine ? 1.0f : 10.0f;
    if (parameter.kind == RealParameter && fine) step = parameter.step / 10.0f;
    const float signedStep = direction > 0 ? step : -step;
    float next = value + signedStep;
    if (parameter.notZero && std::fabs(next) < step / 2.0f) next = next + signedStep;
    if (next < parameter.low) next = parameter.low;
    if (next > parameter.high) next = parameter.high;
    return next;
}

void FormatParameter(const SceneParameter& parameter, float value, char* text, size_t size) {
    int decimals = 0;
    if (parameter.kind == RealParameter)
        for (double fine = parameter.step / 10.0; fine < 0.999999 && decimals < 6; fine *= 10.0) decimals++;
    std::snprintf(text, size, "%.*f", decimals, double(value));
}

void ExploreOnKeys(int32_t scene) {
    if (!ValuesReady) ResetExploreState();
    const bool toggle = Pressed(V_VK_E, Held[0]);
    const bool cycle = Pressed(V_VK_C, Held[1]);
    const bool restore = Pressed(V_VK_BACK, Held[2]);
    if (toggle) ExploreOn = !ExploreOn;
    if (!ExploreOn || scene < 0 || scene >= SceneCount) {
        WheelDelta = 0;
        return;
    }
    const SceneEntry& row = SceneTable[scene];
    const bool shift = KeyTable[V_VK_SHIFT] != 0;
    if (cycle) ExploreConstruction[scene] = Construction((ExploreConstruction[scene] + 1) % 3);
    if (restore) RestoreScene(scene);
    int32_t& selected = ExploreSelected[scene];
    if (Taken(V_VK_N) && row.parameterCount > 0)
        selected = (selected + (shift ? row.parameterCount - 1 : 1)) % row.parameterCount;
    int steps = WheelDelta / WheelNotch;
    WheelDelta -= steps * WheelNotch;
    if (Taken(V_VK_OEM_PERIOD)) steps++;
    if (Taken(V_VK_OEM_COMMA)) steps--;
    if (row.parameterCount == 0) return;
    float& value = ExploreValues[scene][selected];
    for (; steps > 0; steps--) value = StepParameter(row.parameters[selected], value, 1, shift);
    for (; steps < 0; steps++) value = StepParameter(row.parameters[selected], value, -1, shift);
}

SceneDrawing FrameDrawing(int32_t scene, float spinAngle) {
    if (!ValuesReady) ResetExploreState();
    if (scene < 0 || scene >= SceneCount)
        return SceneDrawing{StartValues[0], spinAngle, 0, ConstructionAsSpecified, -1};
    if (!ExploreOn) return SceneDrawing{StartValues[scene], spinAngle, 0, ConstructionAsSpecified, -1};
    return SceneDrawing{ExploreValues[scene], spinAngle, 0, ExploreConstruction[scene],
                        ExploreSelected[scene]};
}

int SummariseExplore(int32_t scene, ExploreSummary& summary) {
    if (!ExploreOn || scene < 0 || scene >= SceneCount || SceneTable[scene].parameterCount == 0) return 0;
    const SceneEntry& row = SceneTable[scene];
    std::snprintf(summary.title, sizeof summary.title, "Vendrasso - %s", row.captions[0]);
    std::snprintf(summary.scene, sizeof summary.scene, "%d", int(scene));
    summary.count = row.parameterCount;
    for (int32_t i = 0; i < row.parameterCount; i++) {
        summary.names[i] = row.parameters[i].name;
        std::snprintf(summary.values[i], sizeof summary.values[i], "%.9g", double(ExploreValues[scene][i]));
    }
    return 1;
}
