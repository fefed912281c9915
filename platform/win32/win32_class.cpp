// The window class "OpenGL" and the instance handle it is registered under;
// the class's procedure (win32_messages.cpp) calls the one given here.
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

#include <windows.h>

// Registers and removes the window class under one name and module handle, which both calls must
// share. The caller's procedure is kept aside for Win32WindowProc to hand out, while Windows
// itself gets Win32ForwardMessage.
static const char* const ClassName = "OpenGL";
static PlatformWindowProc WindowProc;

HINSTANCE Win32Instance() { return GetModuleHandleA(nullptr); }

PlatformWindowProc Win32WindowProc() { return WindowProc; }

int PlatformRegisterClass(PlatformWindowProc proc) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    // CS_OWNDC gives each window a private device context, whose settings last between GetDC
    // calls.
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = Win32ForwardMessage;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = Win32Instance();
    windowClass.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = ClassName;
    windowClass.hIconSm = nullptr;
    // Set before registering, and kept even if that fails.
    WindowProc = proc;
    return RegisterClassExA(&windowClass) != 0;
}

// Fails while a window of the class still exists.
int PlatformUnregisterClass() { return UnregisterClassA(ClassName, Win32Instance()) != 0; }
