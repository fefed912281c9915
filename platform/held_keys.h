// A key's messages from the events of a system whose keys the program reads
// once a frame (SDL2, the browser): the down message is queued at once, the
// up message not before a frame has been shown with the key down, so that a
// press and its release between two frames (a remote, an on-screen keyboard,
// a quick tap) still holds the key for one frame.
#pragma once

#include "platform/platform.h"

// The key vk (0-255) went down (with lParam: an auto-repeat's bit) or up.
void QueueKeyEvent(PlatformWindow* window, int vk, bool down, bool system, intptr_t lParam);
// A frame has been shown: every key down so far was seen, and the releases
// held back for that are queued now.
void KeysFrameShown();
// The window is gone: no release waits for it any more.
void ForgetHeldKeys();
