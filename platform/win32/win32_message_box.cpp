// Message boxes: our texts are UTF-8, so they are shown with MessageBoxW
// after conversion, and the diacritics come out right on every code page.
// Every box is also written to stderr as "caption: text", for a terminal.
#include "platform/platform.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

static std::wstring Wide(const char* text) {
    int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

static void Echo(const char* text, const char* caption) {
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == '\n') length--;
    std::fprintf(stderr, "%s: %.*s\n", caption, static_cast<int>(length), text);
    std::fflush(stderr);
}

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    Echo(text, caption);
    return MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), type);
}
