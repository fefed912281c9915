// Window, display mode, device and GL context in the browser.
// The "window class" is the page's canvas being there; the window is that
// canvas at 800 x 600 with our input attached; the display mode is the
// Fullscreen API, which the browser grants only right after a user gesture,
// so a request that does not follow a key or button press on the canvas or
// a click on a question's button is refused like a mode the display cannot
// set. The device is the canvas, the only pixel format is the
// WebGL context's (RGBA with a depth buffer; the colour depth is the
// browser's), and the context is a WebGL 1 context that the GL subset draws on.
#include "platform/emulated_window.h"
#include "platform/held_keys.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/web/gl/gl_subset.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

struct PlatformWindow {
    int unused;
};
struct PlatformDevice {
    int unused;
};

const char* const CanvasSelector = "#canvas";

static bool ModeChanged;
static PlatformWindow Canvas;
static PlatformDevice CanvasDevice;
static bool WindowExists;
// When the last key or button press reached the canvas (performance.now(), ms).
static double LastGesture = -1e300;
// Well inside the few seconds for which the browser honours a gesture.
static const double GestureLifetime = 1000.0;

void WebNoteGesture() { LastGesture = emscripten_get_now(); }

PlatformWindow* WebCurrentWindow() { return WindowExists ? &Canvas : nullptr; }

EM_JS(int, WebCanvasExists, (), { return document.getElementById("canvas") ? 1 : 0; });

EM_JS(int, WebMaySetFullscreen, (), {
    // Transient activation: a click or key press in the last few seconds.
    // Quoted: the minifier does not know this newer property and would rename it.
    var activation = navigator["userActivation"];
    var active = activation ? activation["isActive"] : false;
    return document.fullscreenEnabled && active ? 1 : 0;
});

EM_JS(void, WebEnterFullscreen, (), {
    var canvas = document.getElementById("canvas");
    // The answer comes later; a late refusal leaves the canvas in the page.
    canvas.requestFullscreen().catch(function(error) { console.warn("fullscreen: " + error); });
});

EM_JS(void, WebExitFullscreen, (), {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
});

EM_JS(int, WebShowCanvas, (const char* title, int width, int height), {
    var canvas = document.getElementById("canvas");
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    canvas.hidden = true;
    document.title = UTF8ToString(title);
    return 1;
});

EM_JS(void, WebSetCanvasVisible, (int visible), {
    var canvas = document.getElementById("canvas");
    if (canvas) canvas.hidden = !visible;
});

EM_JS(void, WebFocusCanvas, (), {
    var canvas = document.getElementById("canvas");
    if (canvas) canvas.focus();
});

int PlatformRegisterClass(PlatformWindowProc proc) {
    if (!WebCanvasExists()) return 0;
    RegisterWindowProc(proc);
    return 1;
}

int PlatformUnregisterClass() { return UnregisterWindowProc(); }

int PlatformChangeDisplayMode(int, int, int) {
    // The canvas keeps its 800 x 600 pixels in fullscreen (the browser
    // scales it); the colour depth is the browser's.
    bool gesture = emscripten_get_now() - LastGesture < GestureLifetime;
    if (!gesture || !WebMaySetFullscreen()) return V_DISP_CHANGE_BADMODE;
    ModeChanged = true;
    return V_DISP_CHANGE_SUCCESSFUL;
}

void PlatformRestoreDisplayMode() {
    WebExitFullscreen();
    ModeChanged = false;
}

PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat*) {
    if (WindowExists || !WebShowCanvas(title, clientWidth, clientHeight)) return nullptr;
    WindowExists = true;
    WebSetInputCallbacks(true);
    WebAttachPointer();
    if (style == STYLE_FULLSCREEN && ModeChanged) WebEnterFullscreen();
    return &Canvas;
}

void PlatformShowWindow(PlatformWindow*) { WebSetCanvasVisible(1); }
void PlatformSetForegroundWindow(PlatformWindow*) {}
void PlatformSetFocus(PlatformWindow*) { WebFocusCanvas(); }

int PlatformDestroyWindow(PlatformWindow* window) {
    if (window != &Canvas || !WindowExists) return 0;
    WebDetachPointer();
    WebSetInputCallbacks(false);
    DropWindowMessages();
    ForgetHeldKeys();
    WebSetCanvasVisible(0);
    WindowExists = false;
    return 1;
}

void PlatformGetClientSize(PlatformWindow*, int* width, int* height) {
    emscripten_get_canvas_element_size(CanvasSelector, width, height);
}

PlatformDevice* PlatformGetDevice(PlatformWindow* window) {
    return window == &Canvas && WindowExists ? &CanvasDevice : nullptr;
}
int PlatformReleaseDevice(PlatformWindow*, PlatformDevice* device) { return device == &CanvasDevice; }

static PlatformContext* ToContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle) {
    return reinterpret_cast<PlatformContext*>(static_cast<intptr_t>(handle));
}
static EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ToHandle(PlatformContext* context) {
    return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(context));
}

PlatformContext* PlatformCreateContext(PlatformDevice* device) {
    if (device != &CanvasDevice) return nullptr;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(CanvasSelector, &attributes);
    return handle > 0 ? ToContext(handle) : nullptr;
}

int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context) {
    if (!context) return GlSubsetMakeCurrent(0);
    if (device != &CanvasDevice) return 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = ToHandle(context);
    if (!GlSubsetMakeCurrent(handle) || !GlSubsetAttach(handle)) return 0;
    WebWatchContextLoss(handle);
    return 1;
}

int PlatformDeleteContext(PlatformContext* context) {
    if (!context) return 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = ToHandle(context);
    WebUnwatchContextLoss();
    GlSubsetDetach(handle);
    return emscripten_webgl_destroy_context(handle) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Resolves at the browser's next animation frame, after it has shown this one.
EM_ASYNC_JS(void, WebWaitForNextFrame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(resolve); });
});

void PlatformSwapBuffers(PlatformDevice* device) {
    if (device != &CanvasDevice) return;
    GlSubsetFlush();
    KeysFrameShown();
    WebWaitForNextFrame();
}
