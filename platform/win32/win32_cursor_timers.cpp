// Cursor visibility and global position, the high-resolution counter and the
// millisecond timer.
#include "platform/platform.h"

#include <windows.h>

// Thin wrappers over Win32 calls that write their outputs only once the call has succeeded.
// ShowCursor moves a counter, not a flag: after two hides it takes two shows to bring the cursor
// back.
void PlatformShowCursor(int show) { ShowCursor(show ? TRUE : FALSE); }

int PlatformGetCursorPos(int32_t* x, int32_t* y) {
    POINT point;
    if (!GetCursorPos(&point)) return 0;
    *x = point.x;
    *y = point.y;
    return 1;
}

int PlatformSetCursorPos(int32_t x, int32_t y) { return SetCursorPos(x, y) != 0; }

int PlatformQueryPerformanceFrequency(int64_t* frequency) {
    LARGE_INTEGER value;
    if (!QueryPerformanceFrequency(&value)) return 0;
    *frequency = value.QuadPart;
    // A zero frequency counts as failure, since ticks cannot be divided by it.
    return *frequency != 0;
}

int PlatformQueryPerformanceCounter(int64_t* count) {
    LARGE_INTEGER value;
    if (!QueryPerformanceCounter(&value)) return 0;
    *count = value.QuadPart;
    return 1;
}

// Wraps to 0 after 2^32 ms, about 49.7 days.
uint32_t PlatformTimeGetTime() { return timeGetTime(); }
