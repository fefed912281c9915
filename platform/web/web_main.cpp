// The program's entry point in the browser: AppMain as on the desktop. Once
// the frame loop has yielded to the browser, main's return reaches no one, so
// the page is told the result itself.
#include "platform/platform.h"

#include <emscripten.h>

// Quoted names: the minifier renames every property it was not told of.
EM_JS(void, WebReportEnd, (int status), {
    if (Module["onProgramEnd"]) Module["onProgramEnd"](status);
});

int main() {
    int status = AppMain();
    WebReportEnd(status);
    return status;
}
