// Input state shared by the whole program: the key table indexed by
// virtual-key code (slots 1 and 2 are the mouse buttons). Written by the
// window procedure and by the readers that take a key once.
#pragma once

extern unsigned char KeyTable[256];

#include <cstdint>

// The wheel's delta not yet taken (120 a notch, positive away from the user),
// written by the window procedure.
extern int32_t WheelDelta;
constexpr int32_t WheelNotch = 120;
