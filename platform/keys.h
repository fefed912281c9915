// The virtual-key codes, the vocabulary of keys that the key table, the
// scene table and the window procedure are written in: Windows' values under
// our V_ names. A header of its own so that code which only names keys (the
// scenes, the mode readers) need not include the whole seam.
#pragma once

// Virtual-key codes. Digits and letters are their ASCII codes (letters upper
// case); the keypad digits run from V_VK_NUMPAD0, the function keys from V_VK_F1.
enum : int {
    V_VK_LBUTTON = 1, V_VK_RBUTTON = 2, V_VK_BACK = 8, V_VK_TAB = 9, V_VK_RETURN = 13,
    V_VK_SHIFT = 16, V_VK_CONTROL = 17, V_VK_MENU = 18, V_VK_PAUSE = 19, V_VK_CAPITAL = 20,
    V_VK_ESCAPE = 27, V_VK_SPACE = 32, V_VK_PRIOR = 33, V_VK_NEXT = 34, V_VK_END = 35,
    V_VK_HOME = 36, V_VK_LEFT = 37, V_VK_UP = 38, V_VK_RIGHT = 39, V_VK_DOWN = 40,
    V_VK_INSERT = 45, V_VK_DELETE = 46,
    V_VK_0 = 48, V_VK_1 = 49, V_VK_2 = 50, V_VK_3 = 51, V_VK_4 = 52, V_VK_5 = 53, V_VK_6 = 54,
    V_VK_7 = 55, V_VK_8 = 56, V_VK_9 = 57,
    V_VK_A = 65, V_VK_C = 67, V_VK_E = 69, V_VK_F = 70, V_VK_H = 72, V_VK_M = 77, V_VK_N = 78,
    V_VK_O = 79, V_VK_P = 80, V_VK_Q = 81, V_VK_R = 82, V_VK_S = 83, V_VK_T = 84, V_VK_V = 86, V_VK_W = 87, V_VK_Y = 89,
    V_VK_NUMPAD0 = 96, V_VK_MULTIPLY = 106, V_VK_ADD = 107,
    V_VK_SUBTRACT = 109, V_VK_DECIMAL = 110, V_VK_DIVIDE = 111,
    V_VK_F1 = 112, V_VK_F10 = 121, V_VK_F12 = 123,
    V_VK_OEM_COMMA = 188, V_VK_OEM_PERIOD = 190,  // the keys of ',' and '.' on any layout
};
