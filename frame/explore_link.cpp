// The page's address in explore and trace mode: the fragment written from the values
// and read back from a shared link. A link gives only what the keys can give:
// every rule is applied to the decimal as written, before it is rounded.
#include "frame/explore.h"
#include "frame/explore_values.h"
#include "frame/frame_state.h"
#include "frame/trace.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

namespace {

// name as it stands in a fragment: its spaces as '_'.
void FragmentName(const char* name, char* out, size_t size) {
    size_t i = 0;
    for (; name[i] && i + 1 < size; i++) out[i] = name[i] == ' ' ? '_' : name[i];
    out[i] = 0;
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

// A decimal number and nothing else that the keys could give parameter, as
// its float. The keys never make -0, so whatever rounds to 0 ("-0",
// "-1e-50") is +0: the address and the panel then write "0", not "-0".
bool ReadNumber(const SceneParameter& parameter, const char* text, size_t length, float* value) {
    Decimal decimal;
    if (!ReadDecimal(text, length, decimal) || !KeysCanGive(parameter, decimal)) return false;
    const float rounded = DecimalFloat(decimal);
    *value = rounded == 0.0f ? 0.0f : rounded;
    return true;
}

// The scene number as a parameter of its own: a whole number from 0 to the last scene.
const SceneParameter SceneNumber = {"scene", 0.0f, 0.0f, float(SceneCount - 1), 1.0f, WholeParameter, 0};

}  // namespace

void ExploreFragment(int32_t scene, char* text, size_t size) {
    if (size == 0) return;
    text[0] = 0;
    if (scene < 0 || scene >= SceneCount) return;
    int used = std::snprintf(text, size, "scene=%d", int(scene));
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; Explore.on && i < row.parameterCount && used > 0 && size_t(used) < size; i++) {
        const float value = ExploreValuesOf(scene)[i];
        if (std::memcmp(&value, &row.parameters[i].start, sizeof value) == 0) continue;
        char name[40], number[32];
        FragmentName(row.parameters[i].name, name, sizeof name);
        FormatParameter(row.parameters[i], value, number, sizeof number);
        used += std::snprintf(text + used, size - size_t(used), "&%s=%s", name, number);
    }
    if (Trace.on && used > 0 && size_t(used) < size) std::snprintf(text + used, size - size_t(used), "&trace=1");
}

int32_t OpenSharedExplore() {
    char fragment[2048];
    if (!PlatformUrlFragment(fragment, sizeof fragment)) return -1;
    int32_t scene = -1;
    EachPair(fragment, [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        float number = 0.0f;
        if (Named(key, keyLength, "scene") && ReadNumber(SceneNumber, value, valueLength, &number))
            scene = int32_t(number);
    });
    if (scene < 0) return -1;
    ResetExploreState();  // every value the link does not give at its start
    ResetTraceState();
    const SceneEntry& row = SceneTable[scene];
    int32_t taken = 0;
    bool trace = false;
    EachPair(fragment, [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (Named(key, keyLength, "trace") && Named(value, valueLength, "1")) trace = true;
        for (int32_t i = 0; i < row.parameterCount; i++) {
            char name[40];
            FragmentName(row.parameters[i].name, name, sizeof name);
            float number = 0.0f;
            if (Named(key, keyLength, name) && ReadNumber(row.parameters[i], value, valueLength, &number)) {
                ChangeExploreValues(scene)[i] = number;
                taken++;
            }
        }
    });
    Explore.on = !trace || taken > 0;
    if (trace) StartTrace();
    return scene;
}

void FollowChangedLink() {
    if (!PlatformUrlFragmentChanged()) return;
    const int32_t scene = OpenSharedExplore();
    if (scene >= 0) SceneId = scene;
}
