// The scene keys of the table for the page.
#include "platform/web/page/scene_keys_page.h"

#include "platform/web/web_keys.h"
#include "scene/scene_table.h"

#include <cstdio>

void UseSceneKeys() {
    for (const SceneEntry& row : SceneTable) UseKey(row.key);
}

// A button: its label, the key's character, and the key's code.
static void AppendButton(std::string& rows, int vk) {
    char code[8];
    char button[32];
    std::snprintf(button, sizeof button, ", [\"%c\", \"%s\"]", vk, CodeOfVirtualKey(vk, code));
    rows += button;
}

std::string SceneKeyRows() {
    int32_t last = 0;
    for (int32_t scene = 1; scene < SceneCount; scene++)
        if (SceneTable[scene].key) last = scene;
    char text[64];
    std::snprintf(text, sizeof text, "[\"scenes 1 \\u2026 %d\"", int(last));
    std::string rows = text;
    for (int32_t scene = 1; scene <= last; scene++)
        if (SceneTable[scene].key) AppendButton(rows, SceneTable[scene].key);
    rows += "],\n[\"the gallery (scene 0)\"";
    AppendButton(rows, SceneTable[0].key);
    rows += "],\n";
    return rows;
}
