// Our opaque handles are the Windows ones: a PlatformWindow* is the HWND, a
// PlatformDevice* the HDC, a PlatformContext* the HGLRC. Included only by
// this backend's sources.
#pragma once

#include "platform/platform.h"

#include <windows.h>

HINSTANCE Win32Instance();
// The procedure given at class registration, and the class's own procedure that calls it.
PlatformWindowProc Win32WindowProc();
LRESULT CALLBACK Win32ForwardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline PlatformWindow* ToPlatform(HWND window) { return reinterpret_cast<PlatformWindow*>(window); }
inline HWND ToWin32(PlatformWindow* window) { return reinterpret_cast<HWND>(window); }
inline HDC ToWin32(PlatformDevice* device) { return reinterpret_cast<HDC>(device); }
inline HGLRC ToWin32(PlatformContext* context) { return reinterpret_cast<HGLRC>(context); }
