// Typed text in the page: its text field (#equation), which takes the
// keyboard's focus while the program asks for characters and gives it back to
// the canvas after. The field is the page's own: a phone's keyboard and the
// page's paste type into it, and the page hands over what it took as
// characters, one code point at a time (WebTypeCharacter), and the line's
// editing keys pressed in it as keys (WebFieldKey). A page cannot read
// the clipboard at will, so the program's own paste finds nothing here.
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_keys.h"

#include <emscripten.h>

EM_JS(void, WebUseTextField, (int on), {
    if (Module["onTextInput"]) Module["onTextInput"](on);
});

void PlatformTextInput(int on) { WebUseTextField(on); }

int PlatformClipboardLine(char*, size_t) { return 0; }

// The field's editing keys, as the canvas's keys come: a key-up follows its
// key-down when the key is lifted, wherever the focus is by then.
extern "C" EMSCRIPTEN_KEEPALIVE void WebFieldKey(const char* code, int down, int repeat) {
    PlatformWindow* window = WebCurrentWindow();
    const int vk = VirtualKeyOfCode(code);
    if (!window || vk < 0 || vk > 255) return;
    QueueMessage(window, KeyMessage(down != 0, false), uintptr_t(vk), down && repeat ? V_KEY_WAS_DOWN : 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebTypeCharacter(unsigned code) {
    if (PlatformWindow* window = WebCurrentWindow()) QueueMessage(window, V_WM_CHAR, code, 0);
}
