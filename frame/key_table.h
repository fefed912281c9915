// Input state shared by the whole program: the key table indexed by
// virtual-key code (slots 1 and 2 are the mouse buttons). Written by the
// window procedure and by the readers that take a key once.
#pragma once

extern unsigned char KeyTable[256];
