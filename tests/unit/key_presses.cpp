// Key messages through the real window procedure, on the scripted window.
#include "key_presses.h"

#include "app/window_proc.h"
#include "fake_platform.h"
#include "platform/platform.h"

void KeyDown(int key, bool repeat) {
    MainWindowProc(FakeWindow(), V_WM_KEYDOWN, uintptr_t(key), repeat ? V_KEY_WAS_DOWN : 0);
}

void KeyUp(int key) { MainWindowProc(FakeWindow(), V_WM_KEYUP, uintptr_t(key), 0); }

void Tap(int key, bool shift) {
    if (shift) KeyDown(V_VK_SHIFT);
    KeyDown(key);
    KeyUp(key);
    if (shift) KeyUp(V_VK_SHIFT);
}
