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
    // Bytes are read unsigned because plain char may be signed, and a lead byte such as 0xC3 would
    // then widen to a huge value and take the wrong branch.
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at;) {
        unsigned code = *at++;
        if (code >= 0xE0) {
            code = (code & 0x0F) << 12 | (at[0] & 0x3F) << 6 | (at[1] & 0x3F);
            at += 2;
        } else if (code >= 0xC0) {
            code = (code & 0x1F) << 6 | (at[0] & 0x3F);
            at += 1;
        }
        // Backslash, u, four digits and the terminator take seven bytes, which holds while code
        // stays within 0xFFFF.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
        if (code < 0x80)
            rows += char(code);
        else
            rows += escaped;
    }
}

// The spoken name of each button whose label is a key's, not its action's.
const struct {
    KeyAction action;
    const char* name;
} SpokenNames[] = {
    {FlyForward, "fly forward"}, {FlyBackward, "fly backward"}, {LookUp, "look up"},
    {LookDown, "look down"}, {TurnLeft, "turn left"}, {TurnRight, "turn right"},
    {FlySlowly, "fly slowly"}, {ResetCamera, "reset the camera"}, {NextScene, "next scene"},
    {PreviousScene, "previous scene"}, {HelpScreen, "help screen"}, {SwitchFullscreen, "fullscreen"},
    {SaveFramePicture, "save PNG"}, {SaveFrameDrawing, "save SVG"}, {Quit, "quit"},
    {ExploreSwitch, "explore mode"}, {NextParameter, "next parameter"},
    {PreviousParameter, "previous parameter"}, {StepUp, "step up"}, {StepDown, "step down"},
    {CycleConstruction, "construction lines"}, {RestoreParameters, "parameters to start"},
    {TraceSwitch, "trace mode"}, {PauseTrace, "pause trace"}, {RestartTrace, "trace to start"},
    {StepBack, "step back"}, {StepForward, "step forward"}, {SlowerTrace, "slower"},
    {FasterTrace, "faster"}, {SaveTraceAnimation, "save animation"}, {OpenLine, "open the equation line"},
};

const char* SpokenName(int action) {
    // A linear search, so the entries may stand in any order; an action without one yields "",
    // which leaves the label to speak for the button.
    for (const auto& entry : SpokenNames)
        if (entry.action == action) return entry.name;
    return "";
}

// A button: its label, its spoken name ("": the label), then the code of every key it holds down.
void AppendButton(std::string& rows, const char* label, const char* spoken, bool shift, int vk) {
    char code[8];
    // The leading comma relies on the caller having already written the row's text and mode.
    rows += ", [\"";
    if (shift) rows += "Shift+";
    AppendText(rows, label);
    rows += "\", \"";
    AppendText(rows, spoken);
    rows += shift ? "\", \"ShiftLeft\", \"" : "\", \"";
    rows += CodeOfVirtualKey(vk, code);
    rows += "\"]";
}

// A scene's button: its key and its name.
void AppendSceneButton(std::string& rows, int32_t scene) {
    const SceneEntry& row = SceneTable[scene];
    // The key serves here as a character and below as a virtual-key code, so it must be a value
    // where the two agree, as digits and capital letters do.
    const std::string label = std::string(1, char(row.key)) + " " + row.name;
    AppendButton(rows, label.c_str(), "", false, row.key);
}

void AppendSceneRows(std::string& rows) {
    // With keys on scenes 1, 2 and 4 only, last is 4: the heading runs to 4 and three buttons
    // follow.
    int32_t last = 0;
    for (int32_t scene = 1; scene < SceneCount; scene++)
        if (SceneTable[scene].key) last = scene;
    char text[64];
    // The doubled backslash leaves the escape itself in the output, for the script to decode.
    std::snprintf(text, sizeof text, "[\"scenes 1 \\u2026 %d\", 0", int(last));
    rows += text;
    for (int32_t scene = 1; scene <= last; scene++)
        if (SceneTable[scene].key) AppendSceneButton(rows, scene);
    rows += "],\n[\"the gallery (scene 0)\", 0";
    AppendSceneButton(rows, 0);
    rows += "],\n";
}

}  // namespace

std::string PageKeyRows() {
    std::string rows;
    bool open = false;
    for (int action = 0; action < KeyActionCount; action++) {
        const KeyRow& row = KeyRows[action];
        // A row stays open across actions without a page text, so their buttons gather in it. It
        // must close before the scene rows, which would otherwise nest inside it.
        if (open && (row.page || action == NextScene)) {
            rows += "],\n";
            open = false;
        }
        if (action == NextScene) AppendSceneRows(rows);
        if (row.page) {
            rows += "[\"";
            AppendText(rows, row.page);
            rows += row.mode == Specified ? "\", 0" : "\", 1";
            open = true;
        }
        if (row.button) AppendButton(rows, row.name, SpokenName(action), row.shift == WithShift, row.key);
    }
    // No later action closes the last row.
    if (open) rows += "],\n";
    return rows;
}
