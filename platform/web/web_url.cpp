// The page's URL fragment: read as the page opened it and whenever it is
// changed from outside (hashchange: a link, the address bar), replaced in
// place (history.replaceState, which fires no hashchange) so that the back
// button is not filled with steps.
// Neither side throws: a page without history or a fragment too long gives nothing.
#include "platform/platform.h"

#include <emscripten.h>

EM_JS(void, WebReplaceFragment, (const char* text), {
    try {
        var fragment = UTF8ToString(text);
        var url = location.href.split("#")[0] + (fragment ? "#" + fragment : "");
        history.replaceState(history.state, "", url);
    } catch (e) {
    }
});

EM_JS(int, WebReadFragment, (char* text, int size), {
    try {
        var fragment = location.hash.replace(/^#/, "");
        if (!fragment || lengthBytesUTF8(fragment) >= size) return 0;
        stringToUTF8(fragment, text, size);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Changes are watched from the first reading on (the start's).
EM_JS(void, WebWatchFragment, (), {
    if (Module["watchingFragment"]) return;
    Module["watchingFragment"] = 1;
    addEventListener("hashchange", function() { Module["fragmentChanged"] = 1; });
});

EM_JS(int, WebTakeFragmentChange, (), {
    var changed = Module["fragmentChanged"];
    Module["fragmentChanged"] = 0;
    return changed ? 1 : 0;
});

int PlatformUrlFragmentChanged() {
    WebWatchFragment();
    return WebTakeFragmentChange();
}

void PlatformSetUrlFragment(const char* text) { WebReplaceFragment(text); }

int PlatformUrlFragment(char* text, size_t size) {
    WebWatchFragment();
    if (size == 0 || size > 0x7FFFFFFF) return 0;
    return WebReadFragment(text, int(size));
}
