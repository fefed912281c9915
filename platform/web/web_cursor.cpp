// The cursor in the browser. A page cannot move the pointer, so the backend
// keeps the position the camera reads: the screen point the last warp put
// it at, plus the pointer's movement over the canvas since then, in canvas
// pixels. With the pointer lock (taken when the canvas is clicked while the
// cursor is hidden) the movement comes without bounds, as from a desktop
// pointer that is warped back every frame; without it, from the positions
// of the moves over the canvas. One finger dragged over the canvas moves it
// the same way; a touch is never a click (the browser's mouse events for it
// are cancelled), so it neither flies nor asks for the pointer lock, and the
// page does not scroll under it. Hiding is the CSS cursor "none".
#include "platform/platform.h"
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

static int32_t CursorX, CursorY;
static bool CursorHidden;
// The last pointer position over the canvas, in canvas pixels; none after a leave.
static bool HaveLast;
static double LastX, LastY;

EM_JS(void, WebSetCanvasCursor, (int visible), {
    var canvas = document.getElementById("canvas");
    if (canvas) canvas.style.cursor = visible ? "default" : "none";
});

static bool PointerLocked() {
    EmscriptenPointerlockChangeEvent status;
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
           status.isActive;
}

// Canvas pixels per CSS pixel: the canvas keeps 800 x 600 pixels when the
// page or the fullscreen view scales it (fitted whole, as the browser shows it).
static double CanvasScale() {
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
    if (cssWidth <= 0 || cssHeight <= 0 || width <= 0 || height <= 0) return 1.0;
    double scaleX = cssWidth / width, scaleY = cssHeight / height;
    return 1.0 / (scaleX < scaleY ? scaleX : scaleY);
}

static EM_BOOL OnMove(int, const EmscriptenMouseEvent* mouse, void*) {
    if (PointerLocked()) {
        CursorX += static_cast<int32_t>(mouse->movementX);
        CursorY += static_cast<int32_t>(mouse->movementY);
        HaveLast = false;
        return EM_TRUE;
    }
    double scale = CanvasScale();
    double x = mouse->targetX * scale, y = mouse->targetY * scale;
    if (HaveLast) {
        CursorX += static_cast<int32_t>(x) - static_cast<int32_t>(LastX);
        CursorY += static_cast<int32_t>(y) - static_cast<int32_t>(LastY);
    }
    HaveLast = true;
    LastX = x;
    LastY = y;
    return EM_TRUE;
}

// The finger followed (the first one down), and its last position in canvas pixels.
static bool Touching;
static long TouchId;
static int32_t TouchX, TouchY;

static const EmscriptenTouchPoint* Followed(const EmscriptenTouchEvent* touch) {
    for (int i = 0; i < touch->numTouches; i++)
        if (touch->touches[i].isChanged && touch->touches[i].identifier == TouchId) return &touch->touches[i];
    return nullptr;
}

static void TouchPosition(const EmscriptenTouchPoint* point, int32_t* x, int32_t* y) {
    double scale = CanvasScale();
    *x = static_cast<int32_t>(point->targetX * scale);
    *y = static_cast<int32_t>(point->targetY * scale);
}

static EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* touch, void*) {
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
        for (int i = 0; i < touch->numTouches && !Touching; i++) {
            if (!touch->touches[i].isChanged) continue;
            Touching = true;
            TouchId = touch->touches[i].identifier;
            TouchPosition(&touch->touches[i], &TouchX, &TouchY);
        }
        return EM_TRUE;
    }
    const EmscriptenTouchPoint* point = Touching ? Followed(touch) : nullptr;
    if (!point) return EM_TRUE;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        int32_t x, y;
        TouchPosition(point, &x, &y);
        CursorX += x - TouchX;
        CursorY += y - TouchY;
        TouchX = x;
        TouchY = y;
    } else {
        Touching = false;
    }
    return EM_TRUE;
}

static EM_BOOL OnLeave(int, const EmscriptenMouseEvent*, void*) {
    HaveLast = false;
    return EM_FALSE;
}

static void SetPointerCallbacks(bool on) {
    em_touch_callback_func touch = on ? OnTouch : nullptr;
    emscripten_set_mousemove_callback(CanvasSelector, nullptr, EM_TRUE, on ? OnMove : nullptr);
    emscripten_set_mouseleave_callback(CanvasSelector, nullptr, EM_TRUE, on ? OnLeave : nullptr);
    emscripten_set_touchstart_callback(CanvasSelector, nullptr, EM_TRUE, touch);
    emscripten_set_touchmove_callback(CanvasSelector, nullptr, EM_TRUE, touch);
    emscripten_set_touchend_callback(CanvasSelector, nullptr, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(CanvasSelector, nullptr, EM_TRUE, touch);
}

void WebAttachPointer() {
    HaveLast = false;
    Touching = false;
    SetPointerCallbacks(true);
}

void WebDetachPointer() { SetPointerCallbacks(false); }

void WebRequestPointerLock() {
    if (CursorHidden && !PointerLocked()) emscripten_request_pointerlock(CanvasSelector, EM_TRUE);
}

void PlatformShowCursor(int show) {
    CursorHidden = !show;
    WebSetCanvasCursor(show);
    if (show && PointerLocked()) emscripten_exit_pointerlock();
}

int PlatformGetCursorPos(int32_t* x, int32_t* y) {
    *x = CursorX;
    *y = CursorY;
    return 1;
}

int PlatformSetCursorPos(int32_t x, int32_t y) {
    CursorX = x;
    CursorY = y;
    return 1;
}
