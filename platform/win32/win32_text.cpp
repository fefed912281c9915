// Typed text and the clipboard on Win32. The loop's TranslateMessage makes a
// WM_CHAR of every key-down that types a character, always: the ANSI window
// gets it as a byte of the code page, and the window procedure takes it only
// while it wants text. The clipboard is read as CF_TEXT, the same code page.
#include "platform/platform.h"

#include <windows.h>

#include <cstring>

void PlatformTextInput(int) {}

int PlatformClipboardLine(char* text, size_t size) {
    if (size == 0 || !IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr)) return 0;
    int found = 0;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* clipboard = static_cast<const char*>(GlobalLock(data))) {
            // The block may hold no terminating zero: it is read no further than it is long.
            const size_t held = GlobalSize(data);
            size_t length = 0;
            while (length < held && length < size - 1 && clipboard[length] && clipboard[length] != '\r' &&
                   clipboard[length] != '\n')
                length++;
            std::memcpy(text, clipboard, length);
            text[length] = 0;
            found = 1;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return found;
}
