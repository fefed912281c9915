// Message boxes in the browser. A question (Yes/No) is asked with the page's
// own buttons (Module.ask: the caption, the text, a Yes and a No button),
// the program waiting for the answer as it waits for a frame (Asyncify: the
// functions on the stack of every question are in asyncify_only.txt); the
// answer is a click, the gesture the Fullscreen API asks for. Without the
// page's buttons a question is confirm() (OK is Yes, Cancel is No). Every
// other box is alert(), the caption above the text. Every box is also
// written to stderr (the console), as the desktop backend does.
#include "platform/message_echo.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>

EM_ASYNC_JS(int, WebAsk, (const char* caption, const char* text), {
    var title = UTF8ToString(caption), question = UTF8ToString(text);
    var ask = Module["ask"];
    if (!ask) return confirm(title + "\n\n" + question) ? 1 : 0;
    return (await ask(title, question)) ? 1 : 0;
});

EM_JS(void, WebAlert, (const char* caption, const char* text), {
    alert(UTF8ToString(caption) + "\n\n" + UTF8ToString(text));
});

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    EchoMessageBox(text, caption);
    if ((type & V_MB_TYPEMASK) == V_MB_YESNO) {
        const int yes = WebAsk(caption, text);
        WebNoteGesture();
        return yes ? V_IDYES : V_IDNO;
    }
    WebAlert(caption, text);
    return V_IDOK;
}
