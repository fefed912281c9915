// The program's words and the user's preferences as the page has them: the
// overlay's text handed to the page's script (Module.onPictureText), the
// motion preference from the page's media query.
#include "platform/platform.h"

#include <emscripten.h>

// Quoted: the minifier renames every property it was not told of.
EM_JS(void, WebPictureText, (const char* caption, const char* lines, int marked, const char* news), {
    var show = Module["onPictureText"];
    if (show) show(UTF8ToString(caption), UTF8ToString(lines), marked, UTF8ToString(news));
});

EM_JS(int, WebPrefersReducedMotion, (), {
    return window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

void PlatformSetPictureText(const char* caption, const char* lines, int marked, const char* news) {
    WebPictureText(caption, lines, marked, news);
}

int PlatformPrefersReducedMotion() { return WebPrefersReducedMotion(); }
