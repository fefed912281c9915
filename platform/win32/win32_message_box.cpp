// Message boxes: our texts are UTF-8, so they are shown with MessageBoxW
// after conversion, and the diacritics come out right on every code page.
// Every box is also written to stderr as "caption: text", for a terminal.
#include "platform/message_echo.h"
#include "platform/platform.h"

#include <windows.h>

#include <string>

static std::wstring Wide(const char* text) {
    int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    EchoMessageBox(text, caption);
    return MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), type);
}
