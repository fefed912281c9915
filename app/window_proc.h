// The render window's procedure: window messages become the key table, the
// active flag, viewport resizes and the quit request.
#pragma once

#include "platform/platform.h"

extern unsigned char ActiveFlag;  // 1 while the window is not minimised

intptr_t MainWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam,
                        intptr_t lParam);
