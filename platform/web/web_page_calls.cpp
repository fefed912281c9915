// What the page's script calls in the program: its key buttons, which press
// and release keys by their KeyboardEvent.code names, as the keyboard does.
#include "platform/web/web_backend.h"
#include "platform/web/web_button_keys.h"
#include "platform/web/web_keys.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void WebButtonKey(const char* code, int down) {
    PlatformWindow* window = WebCurrentWindow();
    int vk = VirtualKeyOfCode(code);
    if (vk < 0) return;
    if (down) {
        if (!window) return;
        PressButtonKey(window, vk);
        WebNoteGesture();
    } else {
        ReleaseButtonKey(window, vk);
    }
}
