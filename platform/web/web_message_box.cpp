// Message boxes in the browser: confirm() for Yes/No (OK is Yes, Cancel is
// No) and alert() for the rest. Both block the page as a modal box blocks a
// desktop program. A page cannot show an icon or rename the buttons, so the
// caption goes above the text. Every box is also written to stderr (the
// console), as the desktop backend does.
#include "platform/message_echo.h"
#include "platform/platform.h"

#include <emscripten.h>

EM_JS(int, WebConfirm, (const char* caption, const char* text), {
    return confirm(UTF8ToString(caption) + "\n\n" + UTF8ToString(text)) ? 1 : 0;
});

EM_JS(void, WebAlert, (const char* caption, const char* text), {
    alert(UTF8ToString(caption) + "\n\n" + UTF8ToString(text));
});

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    EchoMessageBox(text, caption);
    if ((type & V_MB_TYPEMASK) == V_MB_YESNO) return WebConfirm(caption, text) ? V_IDYES : V_IDNO;
    WebAlert(caption, text);
    return V_IDOK;
}
