// SDL key code to virtual-key code, for the event translation.
#pragma once

// The virtual-key code of an SDL key code, or -1 for a key the program has no code for.
int VirtualKeyOf(int sdlKeycode);
