// What the backends that make window messages from another system's events
// (SDL2, the browser) share besides the queue: the window procedure the class
// was registered with, which dispatch calls, and the registration state.
// Dispatch, default handling, posted quits and the pixel format (fixed when
// their surface is made) are the same for both and live beside it.
#pragma once

#include "platform/platform.h"

// Keep the class's procedure; the backend has made its system ready first.
void RegisterWindowProc(PlatformWindowProc proc);
// Forget it: 1, or 0 when none was registered (the backend then does nothing).
int UnregisterWindowProc();
