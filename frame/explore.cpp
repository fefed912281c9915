// Explore mode's state and keys. Values are floats as the generators take
// them, each a start value or a point of its grid (explore_values.cpp), so
// Backspace puts back the start bits and the start values draw exactly the
// scene's own calls.
#include "frame/explore.h"

#include "frame/key_table.h"
#include "frame/trace.h"
#include "platform/platform.h"

#include <cstring>

unsigned char ExploreOn;
float ExploreValues[SceneCount][MaxSceneParameters];
int32_t ExploreSelected[SceneCount];
Construction ExploreConstruction[SceneCount];

namespace {

// The start values of every scene, the values the mode-off frame draws from.
float StartValues[SceneCount][MaxSceneParameters];
// Filled on the first frame of a run (and by every reset).
unsigned char ValuesReady;
// The fragment last given to the page, so that it is replaced only on a change.
char SharedFragment[MaxSceneParameters * 40 + 16];
// The scene of the last frame's keys: a new one forgets that a step was stopped.
int32_t KeysScene = -1;

void RestoreScene(int32_t scene) {
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount; i++) ExploreValues[scene][i] = row.parameters[i].start;
    ExploreConstruction[scene] = ConstructionAsSpecified;
}

// The page's address follows the values while explore or trace mode is on
// and loses them when both go off.
void Share(int32_t scene) {
    char fragment[sizeof SharedFragment] = "";
    if (ExploreOn || Trace.on) ExploreFragment(scene, fragment, sizeof fragment);
    if (std::strcmp(fragment, SharedFragment) == 0) return;
    std::strcpy(SharedFragment, fragment);
    PlatformSetUrlFragment(fragment);
}

// value moved by steps of the parameter (fine ones with fine), one at a time
// so that each is clamped.
void StepBy(const SceneParameter& parameter, float& value, int32_t steps, bool fine) {
    for (; steps > 0; steps--) value = StepParameter(parameter, value, 1, fine);
    for (; steps < 0; steps++) value = StepParameter(parameter, value, -1, fine);
}

// The presses since the last frame and the wheel, acting on scene in the order
// E, C, Backspace, N, then the steps. Presses while the mode is off are
// dropped. A press steps fine when Shift was held at it, the wheel when Shift
// is held now.
void TakeKeys(int32_t scene) {
    const int32_t toggles = TakeAllKeyPresses(V_VK_E);
    const int32_t cycles = TakeAllKeyPresses(V_VK_C);
    const int32_t restores = TakeAllKeyPresses(V_VK_BACK);
    const KeyPresses next = TakeKeyPresses(V_VK_N);
    const KeyPresses up = TakeKeyPresses(V_VK_OEM_PERIOD);
    const KeyPresses down = TakeKeyPresses(V_VK_OEM_COMMA);
    if (toggles % 2) ExploreOn = !ExploreOn;
    if (toggles || restores || next.plain || next.shifted || scene != KeysScene) ExploreStoppedAtEnd = 0;
    KeysScene = scene;
    if (!ExploreOn || scene < 0 || scene >= SceneCount) {
        WheelDelta = 0;
        return;
    }
    const SceneEntry& row = SceneTable[scene];
    ExploreConstruction[scene] = Construction((ExploreConstruction[scene] + cycles) % 3);
    if (restores) RestoreScene(scene);
    const int32_t notches = WheelDelta / WheelNotch;
    WheelDelta -= notches * WheelNotch;
    if (row.parameterCount == 0) return;
    int32_t& selected = ExploreSelected[scene];
    const int32_t count = row.parameterCount;
    // Shift+N goes back one: count - 1 forward.
    selected = (selected + next.plain % count + (count - 1) * (next.shifted % count)) % count;
    const bool shift = KeyTable[V_VK_SHIFT] != 0;
    const SceneParameter& parameter = row.parameters[selected];
    float& value = ExploreValues[scene][selected];
    StepBy(parameter, value, up.plain - down.plain + (shift ? 0 : notches), false);
    StepBy(parameter, value, up.shifted - down.shifted + (shift ? notches : 0), true);
}

}  // namespace

void ResetExploreState() {
    ExploreOn = 0;
    for (int32_t scene = 0; scene < SceneCount; scene++) {
        for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++)
            StartValues[scene][i] = SceneTable[scene].parameters[i].start;
        RestoreScene(scene);
        ExploreSelected[scene] = 0;
    }
    SharedFragment[0] = 0;
    KeysScene = -1;
    ExploreStoppedAtEnd = 0;
    ValuesReady = 1;
}

void ExploreOnKeys(int32_t scene) {
    if (!ValuesReady) ResetExploreState();
    TakeKeys(scene);
    if (ExploreOn || Trace.on || SharedFragment[0]) Share(scene);
}

SceneDrawing FrameDrawing(int32_t scene, float spinAngle) {
    if (!ValuesReady) ResetExploreState();
    if (scene < 0 || scene >= SceneCount)
        return SceneDrawing{StartValues[0], spinAngle, 0, ConstructionAsSpecified, -1};
    if (!ExploreOn) return SceneDrawing{StartValues[scene], spinAngle, 0, ConstructionAsSpecified, -1};
    return SceneDrawing{ExploreValues[scene], spinAngle, 0, ExploreConstruction[scene],
                        ExploreSelected[scene]};
}

