// Message boxes: our texts are UTF-8, so they are shown with MessageBoxW
// after conversion, and the diacritics come out right on every code page.
// Every box is also written to stderr as "caption: text", for a terminal. A
// box asked to be owned by the focus window stays in front of it (fullscreen
// too) and keeps it from input while open.
#include "platform/message_echo.h"
#include "platform/platform.h"
#include "platform/win32/win32_utf16.h"

#include <windows.h>

#include <string>

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    EchoMessageBox(text, caption);
    HWND owner = (type & V_MB_OWNED_BY_FOCUS) ? GetFocus() : nullptr;
    return MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(),
                       type & ~unsigned(V_MB_OWNED_BY_FOCUS));
}
