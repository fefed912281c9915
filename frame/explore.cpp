// Explore mode's state and keys. Values are floats as the generators take
// them, each a start value or a point of its grid (explore_values.cpp), so
// Backspace puts back the start bits and the start values draw exactly the
// scene's own calls.
#include "frame/explore.h"

#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "scene/typed_curve_scene.h"

#include <cstring>

ExploreState Explore;

namespace {

// A key with Shift is its other action: one key, taken once.
static_assert(KeyOf(NextParameter) == KeyOf(PreviousParameter) && KeyOf(StepUp) == KeyOf(FineStepUp) &&
              KeyOf(StepDown) == KeyOf(FineStepDown));

void RestoreScene(int32_t scene) {
    Explore.changed[scene] = 0;
    if (scene == TypedCurveScene) RestoreTypedCurveValues();
    Explore.construction[scene] = ConstructionAsSpecified;
}

// The page's address follows the values while explore or trace mode is on
// and loses them when both go off.
void Share(int32_t scene) {
    char fragment[sizeof Explore.sharedFragment] = "";
    if (Explore.on || Trace.on || scene == TypedCurveScene) ExploreFragment(scene, fragment, sizeof fragment);
    if (std::strcmp(fragment, Explore.sharedFragment) == 0) return;
    std::strcpy(Explore.sharedFragment, fragment);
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
    const int32_t toggles = TakeAllKeyPresses(KeyOf(ExploreSwitch));
    const int32_t cycles = TakeAllKeyPresses(KeyOf(CycleConstruction));
    const int32_t restores = TakeAllKeyPresses(KeyOf(RestoreParameters));
    const KeyPresses next = TakeKeyPresses(KeyOf(NextParameter));
    const KeyPresses up = TakeKeyPresses(KeyOf(StepUp));
    const KeyPresses down = TakeKeyPresses(KeyOf(StepDown));
    if (toggles % 2) Explore.on = !Explore.on;
    if (toggles || restores || next.plain || next.shifted || scene != Explore.keysScene) Explore.stoppedAtEnd = 0;
    Explore.keysScene = scene;
    if (!Explore.on || scene < 0 || scene >= SceneCount) {
        WheelDelta = 0;
        return;
    }
    const SceneEntry& row = SceneTable[scene];
    Explore.construction[scene] = Construction((Explore.construction[scene] + cycles) % 3);
    if (restores) RestoreScene(scene);
    const int32_t notches = WheelDelta / WheelNotch;
    WheelDelta -= notches * WheelNotch;
    if (row.parameterCount == 0) return;
    // N walks the parameters shown, in their order; Shift+N goes back one:
    // count - 1 forward.
    int32_t shown[MaxSceneParameters];
    int32_t count = 0, place = 0;
    for (int32_t i = 0; i < row.parameterCount; i++)
        if (ShownParameters(scene) >> i & 1) {
            if (i == SelectedParameter(scene)) place = count;
            shown[count++] = i;
        }
    place = (place + next.plain % count + (count - 1) * (next.shifted % count)) % count;
    const int32_t selected = Explore.selected[scene] = shown[place];
    const bool shift = KeyTable[V_VK_SHIFT] != 0;
    const SceneParameter& parameter = row.parameters[selected];
    const int32_t steps = up.plain - down.plain + (shift ? 0 : notches);
    const int32_t fineSteps = up.shifted - down.shifted + (shift ? notches : 0);
    if (steps == 0 && fineSteps == 0) return;
    float& value = ChangeExploreValues(scene)[selected];
    StepBy(parameter, value, steps, false);
    StepBy(parameter, value, fineSteps, true);
}

}  // namespace

void ResetExploreState() { Explore = ExploreState{}; }

const float* ExploreValuesOf(int32_t scene) {
    if (scene == TypedCurveScene) return TypedCurveValues();
    return Explore.changed[scene] ? Explore.values[scene] : SceneStartValues.values[scene];
}

float* ChangeExploreValues(int32_t scene) {
    if (scene == TypedCurveScene) return TypedCurveValues();
    float* values = Explore.values[scene];
    if (!Explore.changed[scene]) {
        for (int32_t i = 0; i < MaxSceneParameters; i++) values[i] = SceneStartValues.values[scene][i];
        Explore.changed[scene] = 1;
    }
    return values;
}

void ExploreOnKeys(int32_t scene) {
    TakeKeys(scene);
    if (Explore.on || Trace.on || Explore.sharedFragment[0] || scene == TypedCurveScene) Share(scene);
}

SceneDrawing FrameDrawing(int32_t scene, float spinAngle) {
    if (scene < 0 || scene >= SceneCount)
        return SceneDrawing{SceneStartValues.values[0], spinAngle, 0, ConstructionAsSpecified, -1};
    if (!Explore.on) return SceneDrawing{StartValuesOf(scene), spinAngle, 0, ConstructionAsSpecified, -1};
    return SceneDrawing{ExploreValuesOf(scene), spinAngle, 0, Explore.construction[scene], SelectedParameter(scene)};
}

const float* StartValuesOf(int32_t scene) {
    return scene == TypedCurveScene ? TypedCurveStartValues() : SceneStartValues.values[scene];
}

uint32_t ShownParameters(int32_t scene) {
    return scene == TypedCurveScene ? TypedCurveParametersInUse() : ~0u;
}

int32_t SelectedParameter(int32_t scene) {
    const uint32_t shown = ShownParameters(scene);
    if (shown >> Explore.selected[scene] & 1) return Explore.selected[scene];
    int32_t first = 0;
    while (first < SceneTable[scene].parameterCount - 1 && !(shown >> first & 1)) first++;
    return first;
}
