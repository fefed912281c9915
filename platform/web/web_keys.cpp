// The one table from KeyboardEvent.code (the physical key, independent of
// the layout) to the virtual-key codes the key table is indexed by. Letters
// and digits map to their upper-case ASCII codes. No browser header here, so
// the table is also tested natively.
#include "platform/web/web_keys.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>

static const struct {
    const char* code;
    int vk;
} KeyMap[] = {
    {"Backspace", V_VK_BACK},
    {"Tab", V_VK_TAB},
    {"Enter", V_VK_RETURN},
    {"NumpadEnter", V_VK_RETURN},
    {"ShiftLeft", V_VK_SHIFT},
    {"ShiftRight", V_VK_SHIFT},
    {"ControlLeft", V_VK_CONTROL},
    {"ControlRight", V_VK_CONTROL},
    {"AltLeft", V_VK_MENU},
    {"AltRight", V_VK_MENU},
    {"Pause", V_VK_PAUSE},
    {"CapsLock", V_VK_CAPITAL},
    {"Escape", V_VK_ESCAPE},
    {"Space", V_VK_SPACE},
    {"PageUp", V_VK_PRIOR},
    {"PageDown", V_VK_NEXT},
    {"End", V_VK_END},
    {"Home", V_VK_HOME},
    {"ArrowLeft", V_VK_LEFT},
    {"ArrowUp", V_VK_UP},
    {"ArrowRight", V_VK_RIGHT},
    {"ArrowDown", V_VK_DOWN},
    {"Insert", V_VK_INSERT},
    {"Delete", V_VK_DELETE},
    {"Numpad0", V_VK_NUMPAD0},
    {"Numpad1", V_VK_NUMPAD0 + 1},
    {"Numpad2", V_VK_NUMPAD0 + 2},
    {"Numpad3", V_VK_NUMPAD0 + 3},
    {"Numpad4", V_VK_NUMPAD0 + 4},
    {"Numpad5", V_VK_NUMPAD0 + 5},
    {"Numpad6", V_VK_NUMPAD0 + 6},
    {"Numpad7", V_VK_NUMPAD0 + 7},
    {"Numpad8", V_VK_NUMPAD0 + 8},
    {"Numpad9", V_VK_NUMPAD0 + 9},
    {"NumpadMultiply", V_VK_MULTIPLY},
    {"NumpadAdd", V_VK_ADD},
    {"NumpadSubtract", V_VK_SUBTRACT},
    {"NumpadDecimal", V_VK_DECIMAL},
    {"NumpadDivide", V_VK_DIVIDE},
    {"F1", V_VK_F1},
    {"F2", V_VK_F1 + 1},
    {"F3", V_VK_F1 + 2},
    {"F4", V_VK_F1 + 3},
    {"F5", V_VK_F1 + 4},
    {"F6", V_VK_F1 + 5},
    {"F7", V_VK_F1 + 6},
    {"F8", V_VK_F1 + 7},
    {"F9", V_VK_F1 + 8},
    {"F10", V_VK_F1 + 9},
    {"F11", V_VK_F1 + 10},
    {"F12", V_VK_F12},
    {"Period", V_VK_OEM_PERIOD},  // its key, also with Shift held
    {"Comma", V_VK_OEM_COMMA},
};

int VirtualKeyOfCode(const char* code) {
    // "KeyA" ... "KeyZ" and "Digit0" ... "Digit9".
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && !code[4])
        return code[3];
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && !code[6])
        return code[5];
    for (const auto& entry : KeyMap)
        if (std::strcmp(entry.code, code) == 0) return entry.vk;
    return -1;
}

const char* CodeOfVirtualKey(int vk, char* code) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        std::snprintf(code, 7, "%s%c", vk <= '9' ? "Digit" : "Key", vk);
        return code;
    }
    for (const auto& entry : KeyMap)
        if (entry.vk == vk) return entry.code;
    return nullptr;
}

// The slots the program reads, as it told them before it started; every other
// key keeps its browser meaning.
static unsigned char UsedKeys[256];

void PlatformUseKey(int vk) {
    if (vk > 0 && vk < 256) UsedKeys[vk] = 1;
}

int KeyIsUsed(int vk) { return vk > 0 && vk < 256 && UsedKeys[vk]; }
