// The scene keys as the program's texts name them, made when the program is
// compiled: a key by its character (scene keys are letters and digits; a row
// without a key of its own has 0).
#pragma once

#include "scene/scene_table.h"

#define SCENE_KEY(key, ...) key,
constexpr int SceneKeys[] = {SCENE_ROWS(SCENE_KEY)};  // in the order of the scenes
#undef SCENE_KEY

struct KeyText {
    char text[96];
};

// before, then keys as a list in their order, then after: a run of three or
// more keys in a row ("1", "2", "3") is written as its first and last
// ("1-3"), the others one by one, keys 0 left out. Cut to fit.
constexpr KeyText KeyListText(const char* before, const int* keys, int count, const char* after) {
    KeyText line{};
    int length = 0;
    const int end = int(sizeof line.text) - 1;
    auto put = [&](const char* from) {
        while (*from && length < end) line.text[length++] = *from++;
    };
    put(before);
    bool first = true;
    for (int i = 0; i < count; i++) {
        if (!keys[i]) continue;
        int last = i;
        while (last + 1 < count && keys[last + 1] && keys[last + 1] == keys[last] + 1) last++;
        if (last - i < 2) last = i;
        const char item[] = {char(keys[i]), last > i ? '-' : '\0', char(keys[last]), '\0'};
        put(first ? "" : ", ");
        put(item);
        first = false;
        i = last;
    }
    put(after);
    return line;
}

// The keys of scenes 1 to SceneCount - 1 between before and after: "1-9, 0, Q, W".
constexpr KeyText SceneKeyText(const char* before, const char* after) {
    return KeyListText(before, SceneKeys + 1, SceneCount - 1, after);
}
