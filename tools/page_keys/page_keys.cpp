// The page's key rows of the key table and the scene table.
#include "tools/page_keys/page_keys.h"

#include "frame/key_actions.h"
#include "platform/web/web_keys.h"
#include "scene/scene_table.h"

#include <cstdio>

namespace {

// text inside a script's string: every character past ASCII as \uXXXX (the
// texts hold no quote, no backslash and nothing past U+FFFF).
void AppendText(std::string& rows, const char* text) {
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at;) {
        unsigned code = *at++;
        if (code >= 0xE0) {
            code = (code & 0x0F) << 12 | (at[0] & 0x3F) << 6 | (at[1] & 0x3F);
            at += 2;
        } else if (code >= 0xC0) {
            code = (code & 0x1F) << 6 | (at[0] & 0x3F);
            at += 1;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
        if (code < 0x80)
            rows += char(code);
        else
            rows += escaped;
    }
}

// A button: its label, then the code of every key it holds down.
void AppendButton(std::string& rows, const char* label, bool shift, int vk) {
    char code[8];
    rows += ", [\"";
    if (shift) rows += "Shift+";
    AppendText(rows, label);
    rows += shift ? "\", \"ShiftLeft\", \"" : "\", \"";
    rows += CodeOfVirtualKey(vk, code);
    rows += "\"]";
}

void AppendSceneRows(std::string& rows) {
    int32_t last = 0;
    for (int32_t scene = 1; scene < SceneCount; scene++)
        if (SceneTable[scene].key) last = scene;
    char text[64];
    std::snprintf(text, sizeof text, "[\"scenes 1 \\u2026 %d\"", int(last));
    rows += text;
    for (int32_t scene = 1; scene <= last; scene++) {
        const char name[] = {char(SceneTable[scene].key), 0};
        if (SceneTable[scene].key) AppendButton(rows, name, false, SceneTable[scene].key);
    }
    rows += "],\n[\"the gallery (scene 0)\"";
    const char gallery[] = {char(SceneTable[0].key), 0};
    AppendButton(rows, gallery, false, SceneTable[0].key);
    rows += "],\n";
}

}  // namespace

std::string PageKeyRows() {
    std::string rows;
    bool open = false;
    for (int action = 0; action < KeyActionCount; action++) {
        const KeyRow& row = KeyRows[action];
        if (open && (row.page || action == NextScene)) {
            rows += "],\n";
            open = false;
        }
        if (action == NextScene) AppendSceneRows(rows);
        if (row.page) {
            rows += "[\"";
            AppendText(rows, row.page);
            rows += "\"";
            open = true;
        }
        if (row.button) AppendButton(rows, row.name, row.shift == WithShift, row.key);
    }
    if (open) rows += "],\n";
    return rows;
}
