// Typed text in the page: its text field (#equation), which takes the
// keyboard's focus while the program asks for characters and gives it back to
// the canvas after. The field is the page's own: a phone's keyboard and the
// page's paste type into it, and the page hands over what it took as
// characters, one code point at a time (WebTypeCharacter). A page cannot read
// the clipboard at will, so the program's own paste finds nothing here.
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>

EM_JS(void, WebUseTextField, (int on), {
    if (Module["onTextInput"]) Module["onTextInput"](on);
});

void PlatformTextInput(int on) { WebUseTextField(on); }

int PlatformClipboardLine(char*, size_t) { return 0; }

extern "C" EMSCRIPTEN_KEEPALIVE void WebTypeCharacter(unsigned code) {
    if (PlatformWindow* window = WebCurrentWindow()) QueueMessage(window, V_WM_CHAR, code, 0);
}
