// Explore mode's state and keys. Values are floats as the generators take
// them, each a start value or a point of its grid (explore_values.cpp), so
// Backspace puts back the start bits and the start values draw exactly the
// scene's own calls.
#include "frame/explore.h"

#include "frame/key_table.h"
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
// E, C and Backspace act once per press: the frame remembers them held.
unsigned char Held[3];
// The fragment last given to the page, so that it is replaced only on a change.
char SharedFragment[MaxSceneParameters * 40 + 16];
// The scene of the last frame's keys: a new one forgets that a step was stopped.
int32_t KeysScene = -1;

void RestoreScene(int32_t scene) {
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount; i++) ExploreValues[scene][i] = row.parameters[i].start;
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

// The page's address follows the values while the mode is on and loses them when it goes off.
void Share(int32_t scene) {
    char fragment[sizeof SharedFragment] = "";
    if (ExploreOn) ExploreFragment(scene, fragment, sizeof fragment);
    if (std::strcmp(fragment, SharedFragment) == 0) return;
    std::strcpy(SharedFragment, fragment);
    PlatformSetUrlFragment(fragment);
}

// This frame's keys and wheel, acting on scene.
void TakeKeys(int32_t scene) {
    const bool toggle = Pressed(V_VK_E, Held[0]);
    const bool cycle = Pressed(V_VK_C, Held[1]);
    const bool restore = Pressed(V_VK_BACK, Held[2]);
    if (toggle) ExploreOn = !ExploreOn;
    if (toggle || restore || scene != KeysScene) ExploreStoppedAtEnd = 0;
    KeysScene = scene;
    if (!ExploreOn || scene < 0 || scene >= SceneCount) {
        WheelDelta = 0;
        return;
    }
    const SceneEntry& row = SceneTable[scene];
    const bool shift = KeyTable[V_VK_SHIFT] != 0;
    if (cycle) ExploreConstruction[scene] = Construction((ExploreConstruction[scene] + 1) % 3);
    if (restore) RestoreScene(scene);
    int32_t& selected = ExploreSelected[scene];
    if (Taken(V_VK_N) && row.parameterCount > 0) {
        selected = (selected + (shift ? row.parameterCount - 1 : 1)) % row.parameterCount;
        ExploreStoppedAtEnd = 0;
    }
    int steps = WheelDelta / WheelNotch;
    WheelDelta -= steps * WheelNotch;
    if (Taken(V_VK_OEM_PERIOD)) steps++;
    if (Taken(V_VK_OEM_COMMA)) steps--;
    if (row.parameterCount == 0) return;
    float& value = ExploreValues[scene][selected];
    for (; steps > 0; steps--) value = StepParameter(row.parameters[selected], value, 1, shift);
    for (; steps < 0; steps++) value = StepParameter(row.parameters[selected], value, -1, shift);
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
    for (unsigned char& held : Held) held = 0;
    SharedFragment[0] = 0;
    KeysScene = -1;
    ExploreStoppedAtEnd = 0;
    ValuesReady = 1;
}

void ExploreOnKeys(int32_t scene) {
    if (!ValuesReady) ResetExploreState();
    const bool wasOn = ExploreOn;
    TakeKeys(scene);
    if (ExploreOn || wasOn) Share(scene);
}

SceneDrawing FrameDrawing(int32_t scene, float spinAngle) {
    if (!ValuesReady) ResetExploreState();
    if (scene < 0 || scene >= SceneCount)
        return SceneDrawing{StartValues[0], spinAngle, 0, ConstructionAsSpecified, -1};
    if (!ExploreOn) return SceneDrawing{StartValues[scene], spinAngle, 0, ConstructionAsSpecified, -1};
    return SceneDrawing{ExploreValues[scene], spinAngle, 0, ExploreConstruction[scene],
                        ExploreSelected[scene]};
}

