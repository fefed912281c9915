// KeyboardEvent.code to virtual-key code, for the event translation.
#pragma once

// The virtual-key code of a KeyboardEvent.code name, or -1 for a key the program has no code for.
int VirtualKeyOfCode(const char* code);
// Whether the program reads the key's slot (PlatformUseKey), so the browser's own action for it is suppressed.
int KeyIsUsed(int vk);
// The KeyboardEvent.code name of a virtual-key code (the first of its names), or null for none;
// letters' and digits' names are written into code, of at least 7 bytes, which is returned.
const char* CodeOfVirtualKey(int vk, char* code);
