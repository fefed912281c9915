// The one table from SDL key codes to the virtual-key codes the key table is
// indexed by. Letters and digits map to their upper-case ASCII codes.
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

static const struct {
    SDL_Keycode sdl;
    int vk;
} KeyMap[] = {
    {SDLK_BACKSPACE, 8},      // Backspace
    {SDLK_TAB, 9},            // Tab
    {SDLK_RETURN, 13},        // Return
    {SDLK_KP_ENTER, 13},      // keypad Enter
    {SDLK_LSHIFT, 16},        // left Shift
    {SDLK_RSHIFT, 16},        // right Shift
    {SDLK_LCTRL, 17},         // left Ctrl
    {SDLK_RCTRL, 17},         // right Ctrl
    {SDLK_PAUSE, 19},         // Pause
    {SDLK_CAPSLOCK, 20},      // Caps Lock
    {SDLK_ESCAPE, 27},        // Esc
    {SDLK_SPACE, 32},         // Space
    {SDLK_PAGEUP, 33},        // Page Up
    {SDLK_PAGEDOWN, 34},      // Page Down
    {SDLK_END, 35},           // End
    {SDLK_HOME, 36},          // Home
    {SDLK_LEFT, 37},          // Left arrow
    {SDLK_UP, 38},            // Up arrow
    {SDLK_RIGHT, 39},         // Right arrow
    {SDLK_DOWN, 40},          // Down arrow
    {SDLK_INSERT, 45},        // Insert
    {SDLK_DELETE, 46},        // Delete
    {SDLK_KP_0, 96},          // keypad 0
    {SDLK_KP_1, 97},          // keypad 1
    {SDLK_KP_2, 98},          // keypad 2
    {SDLK_KP_3, 99},          // keypad 3
    {SDLK_KP_4, 100},         // keypad 4
    {SDLK_KP_5, 101},         // keypad 5
    {SDLK_KP_6, 102},         // keypad 6
    {SDLK_KP_7, 103},         // keypad 7
    {SDLK_KP_8, 104},         // keypad 8
    {SDLK_KP_9, 105},         // keypad 9
    {SDLK_KP_MULTIPLY, 106},  // keypad *
    {SDLK_KP_PLUS, 107},      // keypad +
    {SDLK_KP_MINUS, 109},     // keypad -
    {SDLK_KP_PERIOD, 110},    // keypad .
    {SDLK_KP_DIVIDE, 111},    // keypad /
    {SDLK_F1, 112},           // F1
    {SDLK_F2, 113},           // F2
    {SDLK_F3, 114},           // F3
    {SDLK_F4, 115},           // F4
    {SDLK_F5, 116},           // F5
    {SDLK_F6, 117},           // F6
    {SDLK_F7, 118},           // F7
    {SDLK_F8, 119},           // F8
    {SDLK_F9, 120},           // F9
    {SDLK_F10, 121},          // F10
    {SDLK_F11, 122},          // F11
    {SDLK_F12, 123},          // F12
    {SDLK_LALT, 18},          // left Alt
    {SDLK_RALT, 18},          // right Alt
};

int VirtualKeyOf(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return '0' + (sdlKeycode - SDLK_0);
    for (const auto& entry : KeyMap)
        if (entry.sdl == sdlKeycode) return entry.vk;
    return -1;
}
