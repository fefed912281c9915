// The one table from SDL key codes to the virtual-key codes the key table is
// indexed by. Letters and digits map to their upper-case ASCII codes.
#include "platform/sdl/sdl_keys.h"

#include "platform/platform.h"

#include <SDL.h>

// Turns an SDL key code into a virtual-key code by two range checks for letters and digits, then a
// front-to-back search of this constant table. Several keys may share one code: left and right
// Shift both give V_VK_SHIFT, so callers cannot tell them apart.
static const struct {
    SDL_Keycode sdl;
    int vk;
} KeyMap[] = {
    {SDLK_BACKSPACE, V_VK_BACK},
    {SDLK_TAB, V_VK_TAB},
    {SDLK_RETURN, V_VK_RETURN},
    {SDLK_KP_ENTER, V_VK_RETURN},
    {SDLK_LSHIFT, V_VK_SHIFT},
    {SDLK_RSHIFT, V_VK_SHIFT},
    {SDLK_LCTRL, V_VK_CONTROL},
    {SDLK_RCTRL, V_VK_CONTROL},
    {SDLK_PAUSE, V_VK_PAUSE},
    {SDLK_CAPSLOCK, V_VK_CAPITAL},
    {SDLK_ESCAPE, V_VK_ESCAPE},
    {SDLK_SPACE, V_VK_SPACE},
    {SDLK_PAGEUP, V_VK_PRIOR},
    {SDLK_PAGEDOWN, V_VK_NEXT},
    {SDLK_END, V_VK_END},
    {SDLK_HOME, V_VK_HOME},
    {SDLK_LEFT, V_VK_LEFT},
    {SDLK_UP, V_VK_UP},
    {SDLK_RIGHT, V_VK_RIGHT},
    {SDLK_DOWN, V_VK_DOWN},
    {SDLK_INSERT, V_VK_INSERT},
    {SDLK_DELETE, V_VK_DELETE},
    {SDLK_KP_0, V_VK_NUMPAD0},
    {SDLK_KP_1, V_VK_NUMPAD0 + 1},
    {SDLK_KP_2, V_VK_NUMPAD0 + 2},
    {SDLK_KP_3, V_VK_NUMPAD0 + 3},
    {SDLK_KP_4, V_VK_NUMPAD0 + 4},
    {SDLK_KP_5, V_VK_NUMPAD0 + 5},
    {SDLK_KP_6, V_VK_NUMPAD0 + 6},
    {SDLK_KP_7, V_VK_NUMPAD0 + 7},
    {SDLK_KP_8, V_VK_NUMPAD0 + 8},
    {SDLK_KP_9, V_VK_NUMPAD0 + 9},
    {SDLK_KP_MULTIPLY, V_VK_MULTIPLY},
    {SDLK_KP_PLUS, V_VK_ADD},
    {SDLK_KP_MINUS, V_VK_SUBTRACT},
    {SDLK_KP_PERIOD, V_VK_DECIMAL},
    {SDLK_KP_DIVIDE, V_VK_DIVIDE},
    {SDLK_F1, V_VK_F1},
    {SDLK_F2, V_VK_F1 + 1},
    {SDLK_F3, V_VK_F1 + 2},
    {SDLK_F4, V_VK_F1 + 3},
    {SDLK_F5, V_VK_F1 + 4},
    {SDLK_F6, V_VK_F1 + 5},
    {SDLK_F7, V_VK_F1 + 6},
    {SDLK_F8, V_VK_F1 + 7},
    {SDLK_F9, V_VK_F1 + 8},
    {SDLK_F10, V_VK_F10},
    {SDLK_F11, V_VK_F1 + 10},
    {SDLK_F12, V_VK_F12},
    {SDLK_LALT, V_VK_MENU},
    {SDLK_RALT, V_VK_MENU},
    {SDLK_PERIOD, V_VK_OEM_PERIOD},  // the key of the character, on any layout
    {SDLK_COMMA, V_VK_OEM_COMMA},
};

int VirtualKeyOf(int sdlKeycode) {
    // SDL's letter codes are the lower-case ASCII values, in one run, so the offset carries over:
    // SDLK_c is 99, 99 - 97 = 2, giving V_VK_A + 2.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return V_VK_A + (sdlKeycode - SDLK_a);
    // Only the main digit row falls in this range; keypad digits have codes of their own and are
    // found in the table.
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return V_VK_0 + (sdlKeycode - SDLK_0);
    // SDL codes for keys without a character have bit 30 set, far too large to index an array,
    // hence a search.
    for (const auto& entry : KeyMap)
        if (entry.sdl == sdlKeycode) return entry.vk;
    // TranslateKey drops a negative code, so such a key queues no key event; text it types still
    // arrives through SDL_TEXTINPUT.
    return -1;
}
