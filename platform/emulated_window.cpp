// Dispatch, default handling, posted quits and the pixel format of the
// backends that emulate the Windows message model (SDL2, the browser).
#include "platform/emulated_window.h"

#include "platform/message_queue.h"

static PlatformWindowProc WindowProc;
static bool Registered;

void RegisterWindowProc(PlatformWindowProc proc) {
    WindowProc = proc;
    Registered = true;
}

int UnregisterWindowProc() {
    if (!Registered) return 0;
    Registered = false;
    WindowProc = nullptr;
    return 1;
}

intptr_t PlatformDispatchMessage(const PlatformMessage* message) {
    if (!WindowProc) return 0;
    return WindowProc(message->window, message->message, message->wParam, message->lParam);
}

// Nothing of the system waits for an answer: the system keys, for one, do nothing.
intptr_t PlatformDefWindowProc(PlatformWindow*, unsigned, uintptr_t, intptr_t) { return 0; }

void PlatformPostQuitMessage(int exitCode) {
    QueueMessage(nullptr, V_WM_QUIT, static_cast<uintptr_t>(exitCode), 0);
}

// The format was fixed when the surface was made (SDL's window, the WebGL
// context); there is one to choose and set.
int PlatformChoosePixelFormat(PlatformDevice* device, const PlatformPixelFormat*) {
    return device ? 1 : 0;
}
int PlatformSetPixelFormat(PlatformDevice* device, int index, const PlatformPixelFormat*) {
    return device && index == 1;
}
