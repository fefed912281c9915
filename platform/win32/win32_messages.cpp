// The message queue: read without waiting, translate and dispatch to the
// window procedure of the class, default handling, the quit request. The
// class's procedure hands every message, untouched, to the window procedure
// given at registration (MainWindowProc): our message and key constants have
// the Windows values.
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

#include <windows.h>

LRESULT CALLBACK Win32ForwardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Win32WindowProc()(ToPlatform(window), message, wParam, lParam);
}

// The MSG the record came from, dispatched whole (with its time and point).
static MSG LastMessage;

int PlatformPeekMessage(PlatformMessage* message) {
    MSG read;
    if (!PeekMessageA(&read, nullptr, 0, 0, PM_REMOVE)) return 0;
    LastMessage = read;
    message->window = ToPlatform(read.hwnd);
    message->message = read.message;
    message->wParam = read.wParam;
    message->lParam = read.lParam;
    return 1;
}

intptr_t PlatformDispatchMessage(const PlatformMessage* message) {
    MSG dispatched = LastMessage;
    dispatched.hwnd = ToWin32(message->window);
    dispatched.message = message->message;
    dispatched.wParam = message->wParam;
    dispatched.lParam = message->lParam;
    TranslateMessage(&dispatched);
    return DispatchMessageA(&dispatched);
}

intptr_t PlatformDefWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam,
                               intptr_t lParam) {
    return DefWindowProcA(ToWin32(window), message, wParam, lParam);
}

void PlatformPostQuitMessage(int exitCode) { PostQuitMessage(exitCode); }

// A window of the desktop leaves every key to the program.
void PlatformUseKey(int) {}
