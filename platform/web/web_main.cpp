// The program's entry point in the browser: AppMain as on the desktop, once
// the backend knows the program's keys. Once the frame loop has yielded to the
// browser, main's return reaches no one, so the page is told the result itself.
#include "app/app_main.h"
#include "platform/web/page/page_keys.h"

#include <emscripten.h>

// Quoted names: the minifier renames every property it was not told of.
EM_JS(void, WebReportEnd, (int status), {
    if (Module["onProgramEnd"]) Module["onProgramEnd"](status);
});

int main() {
    UseProgramKeys();
    int status = AppMain();
    WebReportEnd(status);
    return status;
}
