// The render window: framed and resizable, or a popup over the changed mode,
// created hidden at the screen's top-left corner with the requested client
// area; and its device context (the class has CS_OWNDC).
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

#include <windows.h>

PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat*) {
    DWORD windowStyle = style == STYLE_FULLSCREEN ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    DWORD extendedStyle =
        style == STYLE_FULLSCREEN ? WS_EX_APPWINDOW : WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    RECT rect = {0, 0, clientWidth, clientHeight};
    // The clip styles are added at creation only; the frame size is computed without them.
    AdjustWindowRectEx(&rect, windowStyle, FALSE, extendedStyle);
    HWND window = CreateWindowExA(extendedStyle, "OpenGL", title,
                                  windowStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                  rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                  Win32Instance(), nullptr);
    return ToPlatform(window);
}

void PlatformShowWindow(PlatformWindow* window) { ShowWindow(ToWin32(window), SW_SHOW); }
void PlatformSetForegroundWindow(PlatformWindow* window) { SetForegroundWindow(ToWin32(window)); }
void PlatformSetFocus(PlatformWindow* window) { SetFocus(ToWin32(window)); }

int PlatformDestroyWindow(PlatformWindow* window) { return DestroyWindow(ToWin32(window)) != 0; }

void PlatformGetClientSize(PlatformWindow* window, int* width, int* height) {
    RECT rect = {};
    GetClientRect(ToWin32(window), &rect);
    *width = rect.right;
    *height = rect.bottom;
}

PlatformDevice* PlatformGetDevice(PlatformWindow* window) {
    return reinterpret_cast<PlatformDevice*>(GetDC(ToWin32(window)));
}

int PlatformReleaseDevice(PlatformWindow* window, PlatformDevice* device) {
    return ReleaseDC(ToWin32(window), ToWin32(device)) != 0;
}
