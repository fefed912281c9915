// The one table from KeyboardEvent.code (the physical key, independent of
// the layout) to the virtual-key codes the key table is indexed by. Letters
// and digits map to their upper-case ASCII codes. No browser header here, so
// the table is also tested natively.
#include "platform/web/web_keys.h"

#include <cstring>

static const struct {
    const char* code;
    int vk;
} KeyMap[] = {
    {"Backspace", 8},        // Backspace
    {"Tab", 9},              // Tab
    {"Enter", 13},           // Return
    {"NumpadEnter", 13},     // keypad Enter
    {"ShiftLeft", 16},       // left Shift
    {"ShiftRight", 16},      // right Shift
    {"ControlLeft", 17},     // left Ctrl
    {"ControlRight", 17},    // right Ctrl
    {"AltLeft", 18},         // left Alt
    {"AltRight", 18},        // right Alt
    {"Pause", 19},           // Pause
    {"CapsLock", 20},        // Caps Lock
    {"Escape", 27},          // Esc
    {"Space", 32},           // Space
    {"PageUp", 33},          // Page Up
    {"PageDown", 34},        // Page Down
    {"End", 35},             // End
    {"Home", 36},            // Home
    {"ArrowLeft", 37},       // Left arrow
    {"ArrowUp", 38},         // Up arrow
    {"ArrowRight", 39},      // Right arrow
    {"ArrowDown", 40},       // Down arrow
    {"Insert", 45},          // Insert
    {"Delete", 46},          // Delete
    {"Numpad0", 96},         // keypad 0
    {"Numpad1", 97},         // keypad 1
    {"Numpad2", 98},         // keypad 2
    {"Numpad3", 99},         // keypad 3
    {"Numpad4", 100},        // keypad 4
    {"Numpad5", 101},        // keypad 5
    {"Numpad6", 102},        // keypad 6
    {"Numpad7", 103},        // keypad 7
    {"Numpad8", 104},        // keypad 8
    {"Numpad9", 105},        // keypad 9
    {"NumpadMultiply", 106}, // keypad *
    {"NumpadAdd", 107},      // keypad +
    {"NumpadSubtract", 109}, // keypad -
    {"NumpadDecimal", 110},  // keypad .
    {"NumpadDivide", 111},   // keypad /
    {"F1", 112},             // F1
    {"F2", 113},             // F2
    {"F3", 114},             // F3
    {"F4", 115},             // F4
    {"F5", 116},             // F5
    {"F6", 117},             // F6
    {"F7", 118},             // F7
    {"F8", 119},             // F8
    {"F9", 120},             // F9
    {"F10", 121},            // F10
    {"F11", 122},            // F11
    {"F12", 123},            // F12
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

int KeyIsUsed(int vk) {
    // The slots the program reads; every other key keeps its browser meaning.
    static const int Used[] = {16, 27, 33, 34, 37, 38, 39, 40, 'A', 'H', 'Q', 'R', 'W', 107, 109, 112};
    if (vk >= '0' && vk <= '9') return 1;
    for (int used : Used)
        if (used == vk) return 1;
    return 0;
}
