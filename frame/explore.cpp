// Explore mode's state and keys. Values are floats as the generators take
// them; a step is added in float and clamped, so Backspace puts back the start
// bits and the start values draw exactly the scene's own calls.
#include "frame/explore.h"

#include "frame/decimal_float.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdio>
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

void RestoreScene(int32_t scene) {
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount; i++) ExploreValues[scene][i] = row.parameters[i].start;
    ExploreConstruction[scene] = ConstructionAsSpecified;
}

// Presses with and without Shift alike.
int32_t AllPresses(int key) {
    const KeyPresses presses = TakeKeyPresses(key);
    return presses.plain + presses.shifted;
}

// The page's address follows the values while the mode is on and loses them when it goes off.
void Share(int32_t scene) {
    char fragment[sizeof SharedFragment] = "";
    if (ExploreOn) ExploreFragment(scene, fragment, sizeof fragment);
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
    const int32_t toggles = AllPresses(V_VK_E);
    const int32_t cycles = AllPresses(V_VK_C);
    const int32_t restores = AllPresses(V_VK_BACK);
    const KeyPresses next = TakeKeyPresses(V_VK_N);
    const KeyPresses up = TakeKeyPresses(V_VK_OEM_PERIOD);
    const KeyPresses down = TakeKeyPresses(V_VK_OEM_COMMA);
    if (toggles % 2) ExploreOn = !ExploreOn;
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

namespace {

// name as it stands in a fragment: its spaces as '_'.
void FragmentName(const char* name, char* out, size_t size) {
    size_t i = 0;
    for (; name[i] && i + 1 < size; i++) out[i] = name[i] == ' ' ? '_' : name[i];
    out[i] = 0;
}

// A decimal number and nothing else: sign, digits, point, digits, exponent.
bool ReadNumber(const char* text, size_t length, float* value) {
    if (length == 0 || length > 32) return false;
    char number[33];
    std::memcpy(number, text, length);
    number[length] = 0;
    size_t i = 0, digits = 0;
    if (number[i] == '-' || number[i] == '+') i++;
    for (; number[i] >= '0' && number[i] <= '9'; i++) digits++;
    if (number[i] == '.')
        for (i++; number[i] >= '0' && number[i] <= '9'; i++) digits++;
    if (digits == 0) return false;
    if (number[i] == 'e' || number[i] == 'E') {
        i++;
        if (number[i] == '-' || number[i] == '+') i++;
        if (!(number[i] >= '0' && number[i] <= '9')) return false;
        while (number[i] >= '0' && number[i] <= '9') i++;
    }
    if (number[i]) return false;
    *value = DecimalToFloat(number);
    return std::isfinite(*value);
}

// Each "name=value" of the fragment in turn.
template <typename Use>
void EachPair(const char* fragment, Use use) {
    for (const char* at = fragment; *at;) {
        const char* end = std::strchr(at, '&');
        if (!end) end = at + std::strlen(at);
        const char* equals = static_cast<const char*>(std::memchr(at, '=', size_t(end - at)));
        if (equals) use(at, size_t(equals - at), equals + 1, size_t(end - equals - 1));
        at = *end ? end + 1 : end;
    }
}

bool Named(const char* key, size_t length, const char* name) {
    return std::strlen(name) == length && std::strncmp(key, name, length) == 0;
}

}  // namespace

void ExploreFragment(int32_t scene, char* text, size_t size) {
    if (size == 0) return;
    text[0] = 0;
    if (scene < 0 || scene >= SceneCount) return;
    int used = std::snprintf(text, size, "scene=%d", int(scene));
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount && used > 0 && size_t(used) < size; i++) {
        const float value = ExploreValues[scene][i];
        if (std::memcmp(&value, &row.parameters[i].start, sizeof value) == 0) continue;
        char name[40];
        FragmentName(row.parameters[i].name, name, sizeof name);
        used += std::snprintf(text + used, size - size_t(used), "&%s=%.9g", name, double(value));
    }
}

void OpenSharedExplore() {
    if (!ValuesReady) ResetExploreState();
    char fragment[2048];
    if (!PlatformUrlFragment(fragment, sizeof fragment)) return;
    int32_t scene = -1;
    EachPair(fragment, [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        float number = 0.0f;
        if (Named(key, keyLength, "scene") && ReadNumber(value, valueLength, &number) &&
            number >= 0.0f && number < float(SceneCount) && number == std::floor(number))
            scene = int32_t(number);
    });
    if (scene < 0) return;
    const SceneEntry& row = SceneTable[scene];
    EachPair(fragment, [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        for (int32_t i = 0; i < row.parameterCount; i++) {
            const SceneParameter& p = row.parameters[i];
            char name[40];
            FragmentName(p.name, name, sizeof name);
            float number = 0.0f;
            if (!Named(key, keyLength, name) || !ReadNumber(value, valueLength, &number)) continue;
            if (number < p.low || number > p.high) continue;
            if (p.kind != RealParameter && number != std::floor(number)) continue;
            ExploreValues[scene][i] = number;
        }
    });
    SceneId = scene;
    ExploreOn = 1;
}
