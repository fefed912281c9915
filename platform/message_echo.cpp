// The stderr copy of a message box, one line without the text's trailing newlines.
#include "platform/message_echo.h"

#include <cstdio>
#include <cstring>

void EchoMessageBox(const char* text, const char* caption) {
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == '\n') length--;
    std::fprintf(stderr, "%s: %.*s\n", caption, static_cast<int>(length), text);
    std::fflush(stderr);
}
