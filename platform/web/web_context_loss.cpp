// A lost WebGL context (a GPU reset, a phone's background tab): the loss's
// default is prevented, so that the browser may give the context back; when
// it does, the GL subset rebuilds its objects and the frame loop, which kept
// running, draws the same picture again. A loss that lasts longer than
// LossPatience, or a context given back that the subset cannot rebuild, is
// told to the page (Module.onContextLost); a restore after that too
// (Module.onContextRestored).
#include "platform/web/gl/gl_subset.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

static const double LossPatience = 5000.0;  // ms
static int Watched;
static long LossTimer;
static bool LossReported;

// Quoted names: the minifier renames every property it was not told of.
EM_JS(void, WebReportContextLost, (), {
    if (Module["onContextLost"]) Module["onContextLost"]();
});
EM_JS(void, WebReportContextRestored, (), {
    if (Module["onContextRestored"]) Module["onContextRestored"]();
});

static void OnLossLasted(void*) {
    LossTimer = 0;
    LossReported = true;
    WebReportContextLost();
}

static EM_BOOL OnContextLost(int, const void*, void*) {
    if (LossTimer) emscripten_clear_timeout(LossTimer);
    LossTimer = emscripten_set_timeout(OnLossLasted, LossPatience, nullptr);
    return EM_TRUE;  // prevents the default: the context may come back
}

static EM_BOOL OnContextRestored(int, const void*, void*) {
    if (LossTimer) emscripten_clear_timeout(LossTimer);
    LossTimer = 0;
    if (!GlSubsetRestore(Watched)) {
        // Nothing can be drawn: the loss lasts, and no timer is left to tell it.
        OnLossLasted(nullptr);
        return EM_TRUE;
    }
    if (LossReported) WebReportContextRestored();
    LossReported = false;
    return EM_TRUE;
}

void WebWatchContextLoss(int context) {
    Watched = context;
    emscripten_set_webglcontextlost_callback(CanvasSelector, nullptr, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(CanvasSelector, nullptr, EM_FALSE,
                                                 OnContextRestored);
}

void WebUnwatchContextLoss() {
    emscripten_set_webglcontextlost_callback(CanvasSelector, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(CanvasSelector, nullptr, EM_FALSE, nullptr);
    if (LossTimer) emscripten_clear_timeout(LossTimer);
    LossTimer = 0;
    LossReported = false;
    Watched = 0;
}
