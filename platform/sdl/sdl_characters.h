// SDL's typed text (UTF-8) as the characters of V_WM_CHAR.
#pragma once

#include <cstdint>

// The character at *text, its Unicode code point (0xFFFD for a byte that
// starts no sequence, or a sequence cut short), and *text moved past it; 0 at
// the end of the text.
uint32_t TakeCharacter(const char** text);
