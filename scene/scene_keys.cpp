// The scene keys as a list for the texts that name them.
#include "scene/scene_keys.h"

#include "scene/scene_table.h"

#include <cstdio>

void WriteKeyList(const int* keys, int count, char* text, size_t size) {
    if (size == 0) return;
    text[0] = 0;
    size_t length = 0;
    for (int i = 0; i < count && length < size;) {
        int last = i;
        while (last + 1 < count && keys[last + 1] == keys[last] + 1) last++;
        // A run of two is written singly: keys 1, 2, 3, 5, 6 give "1-3, 5, 6".
        if (last - i < 2) last = i;
        const int written =
            last > i ? std::snprintf(text + length, size - length, "%s%c-%c", i ? ", " : "", keys[i], keys[last])
                     : std::snprintf(text + length, size - length, "%s%c", i ? ", " : "", keys[i]);
        if (written < 0) return;
        // snprintf returns the uncut length, so a cut item takes length to size or beyond and ends
        // the loop before size - length can wrap.
        length += size_t(written);
        i = last + 1;
    }
}

void WriteSceneKeyList(char* text, size_t size) {
    int keys[SceneCount];
    int count = 0;
    // Starts past scene 0, which leaves the gallery's key out of the list.
    for (int32_t scene = 1; scene < SceneCount; scene++)
        if (SceneTable[scene].key) keys[count++] = SceneTable[scene].key;
    WriteKeyList(keys, count, text, size);
}
