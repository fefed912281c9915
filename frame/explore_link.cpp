// The page's address in explore and trace mode, and always in the typed
// curve's scene: the fragment written from the values and read back from a
// shared link. A link gives only what the keys can give:
// every rule is applied to the decimal as written, before it is rounded.
#include "frame/explore.h"
#include "frame/explore_values.h"
#include "frame/frame_state.h"
#include "frame/trace.h"
#include "equation/equation_examples.h"
#include "platform/platform.h"
#include "scene/scene_parameters.h"
#include "scene/typed_curve_scene.h"

#include <cstdio>
#include <cstring>

namespace {

// name as it stands in a fragment: its spaces as '_'.
void FragmentName(const char* name, char* out, size_t size) {
    size_t i = 0;
    for (; name[i] && i + 1 < size; i++) out[i] = name[i] == ' ' ? '_' : name[i];
    out[i] = 0;
}

// A "name=value" of the fragment.
struct Pair {
    const char* key;
    size_t keyLength;
    const char* value;
    size_t valueLength;
};

// The fragment's next pair from at on, at moved past it (a part without '='
// is passed over); false at the end.
bool NextPair(const char*& at, Pair& pair) {
    while (*at) {
        const char* start = at;
        const char* end = std::strchr(at, '&');
        if (!end) end = at + std::strlen(at);
        const char* equals = static_cast<const char*>(std::memchr(at, '=', size_t(end - at)));
        at = *end ? end + 1 : end;
        if (equals) {
            pair = Pair{start, size_t(equals - start), equals + 1, size_t(end - equals - 1)};
            return true;
        }
    }
    return false;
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

// The typed curve's letters stand in its address always, its counts as the
// other scenes' values do.
bool AlwaysShared(int32_t scene, int32_t parameter) {
    return scene == TypedCurveScene && parameter < TypedCurveSegments;
}

// As the page's encodeURIComponent: letters, digits and -_.!~*'() as they are.
bool Unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.!~*'()", c);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The link's curve, percent-decoded, into text: printable ASCII of at most
// EquationMaxText characters; else false with error filled in.
bool DecodeCurve(const char* value, size_t length, char (&text)[EquationMaxText + 1], EquationError& error) {
    size_t used = 0;
    for (size_t at = 0; at < length; at++) {
        int byte = static_cast<unsigned char>(value[at]);
        const size_t column = at + 1;
        if (byte == '%') {
            const int high = at + 1 < length ? HexDigit(value[at + 1]) : -1;
            const int low = at + 2 < length ? HexDigit(value[at + 2]) : -1;
            if (high < 0 || low < 0) {
                error.column = 0;
                std::snprintf(error.message, sizeof error.message,
                              "the link's curve: '%%' at %d is not followed by two hex digits", int(column));
                return false;
            }
            byte = high * 16 + low;
            at += 2;
        }
        if (byte < 32 || byte > 126) {
            error.column = 0;
            std::snprintf(error.message, sizeof error.message,
                          "the link's curve: not a printable ASCII character at %d", int(column));
            return false;
        }
        if (used == EquationMaxText) {
            error.column = 0;
            std::snprintf(error.message, sizeof error.message, "too long: at most %d characters", EquationMaxText);
            return false;
        }
        text[used++] = char(byte);
    }
    text[used] = 0;
    return true;
}

// text as the typed curve's address carries it, percent-encoded as the
// page's encodeURIComponent does, cut to size at a whole character.
void WriteCurveFragment(const char* text, char* out, size_t size) {
    if (size == 0) return;
    size_t used = 0;
    for (; *text; text++) {
        char piece[4] = {*text, 0, 0, 0};
        if (!Unreserved(*text))
            std::snprintf(piece, sizeof piece, "%%%02X", static_cast<unsigned char>(*text));
        const size_t length = std::strlen(piece);
        if (used + length >= size) break;
        std::memcpy(out + used, piece, length);
        used += length;
    }
    out[used] = 0;
}

// The typed curve of a link: its curve with its letters (the first example
// without one), or the first example at its values and the refusal kept for
// the equation line.
void OpenSharedCurve(const char* fragment) {
    const EquationExample& first = EquationExamples[0];
    float letters[EquationLetters];
    for (int i = 0; i < EquationLetters; i++) letters[i] = first.letters[i];
    char text[EquationMaxText + 1];
    std::snprintf(text, sizeof text, "%s", first.text);
    bool read = true, curve = false;
    EquationError error = {};
    Pair pair;
    for (const char* at = fragment; NextPair(at, pair);) {
        if (Named(pair.key, pair.keyLength, "curve")) {
            curve = true;
            read = DecodeCurve(pair.value, pair.valueLength, text, error);
            if (!read) text[0] = 0;
        }
    }
    if (curve && read)
        for (int i = 0; i < EquationLetters; i++) letters[i] = 1.0f;
    for (const char* at = fragment; NextPair(at, pair);) {
        for (int i = 0; i < EquationLetters; i++) {
            const SceneParameter& letter = SceneTable[TypedCurveScene].parameters[TypedCurveLetterFirst + i];
            float number = 0.0f;
            if (Named(pair.key, pair.keyLength, letter.name) &&
                ReadNumber(letter, pair.value, pair.valueLength, &number))
                letters[i] = number;
        }
    }
    ResetTypedCurve();
    if (read && OpenTypedCurve(text, letters, error)) return;
    ResetTypedCurve();
    RefuseTypedCurve(text, error);
}

}  // namespace


void ExploreFragment(int32_t scene, char* text, size_t size) {
    if (size == 0) return;
    text[0] = 0;
    if (scene < 0 || scene >= SceneCount) return;
    int used = std::snprintf(text, size, "scene=%d", int(scene));
    if (scene == TypedCurveScene && used > 0 && size_t(used) < size) {
        char curve[3 * EquationMaxText + 1];
        WriteCurveFragment(TypedCurve().text, curve, sizeof curve);
        used += std::snprintf(text + used, size - size_t(used), "&curve=%s", curve);
    }
    const SceneEntry& row = SceneTable[scene];
    const float* drawn = FrameDrawing(scene, 0.0f).values;
    for (int32_t i = 0; i < row.parameterCount && used > 0 && size_t(used) < size; i++) {
        const float value = drawn[i];
        if (!(ShownParameters(scene) >> i & 1)) continue;
        if (!AlwaysShared(scene, i) &&
            (!Explore.on || std::memcmp(&value, &StartValuesOf(scene)[i], sizeof value) == 0))
            continue;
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
    Pair pair;
    for (const char* at = fragment; NextPair(at, pair);) {
        float number = 0.0f;
        if (Named(pair.key, pair.keyLength, "scene") &&
            ReadNumber(SceneNumber, pair.value, pair.valueLength, &number))
            scene = int32_t(number);
    }
    if (scene < 0) return -1;
    ResetExploreState();  // every value the link does not give at its start
    ResetTraceState();
    if (scene == TypedCurveScene) OpenSharedCurve(fragment);
    const SceneEntry& row = SceneTable[scene];
    int32_t taken = 0;
    bool trace = false;
    for (const char* at = fragment; NextPair(at, pair);) {
        if (Named(pair.key, pair.keyLength, "trace") && Named(pair.value, pair.valueLength, "1")) trace = true;
        for (int32_t i = 0; i < row.parameterCount; i++) {
            if (AlwaysShared(scene, i) || !(ShownParameters(scene) >> i & 1)) continue;
            char name[40];
            FragmentName(row.parameters[i].name, name, sizeof name);
            float number = 0.0f;
            if (Named(pair.key, pair.keyLength, name) &&
                ReadNumber(row.parameters[i], pair.value, pair.valueLength, &number)) {
                ChangeExploreValues(scene)[i] = number;
                taken++;
            }
        }
    }
    Explore.on = !trace || taken > 0;
    if (trace) StartTrace();
    return scene;
}

void FollowChangedLink() {
    if (!PlatformUrlFragmentChanged()) return;
    const int32_t scene = OpenSharedExplore();
    if (scene >= 0) SceneId = scene;
}
