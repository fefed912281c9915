// The message queue in the browser: the page's event callbacks (the keys
// from the whole page, the rest from the canvas) queue the
// window messages the window procedure is written for, and the frame loop
// takes them off between frames. Focus loss is deactivation; a hidden page is
// a minimised window. The canvas never changes its size, so no size message
// comes but those of hiding and showing. There is no close message: closing
// the tab ends the page at once.
#include "platform/held_keys.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_keys.h"

#include <emscripten/html5.h>

static void Queue(unsigned message, uintptr_t wParam, intptr_t lParam) {
    QueueMessage(WebCurrentWindow(), message, wParam, lParam);
}

// A text field keeps every key; another element of the page with the focus
// (a button) keeps Tab and Enter, so that the page can be worked by keyboard.
EM_JS(int, WebPageKeepsKey, (int tabOrEnter), {
    var focused = document.activeElement;
    if (!focused || focused === document.body || focused.id === "canvas") return 0;
    if (focused.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(focused.tagName)) return 1;
    return tabOrEnter;
});

static EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* key, void*) {
    int vk = VirtualKeyOfCode(key->code);
    if (vk < 0 || vk > 255) return EM_FALSE;
    if (WebPageKeepsKey(vk == V_VK_TAB || vk == V_VK_RETURN)) return EM_FALSE;
    bool system = IsSystemKey(vk, key->altKey);
    bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    // Auto-repeats carry the key-was-down bit, as on Windows.
    intptr_t lParam = down && key->repeat ? V_KEY_WAS_DOWN : 0;
    QueueKeyEvent(WebCurrentWindow(), vk, down, system, lParam);
    if (down) WebNoteGesture();
    // The browser keeps its shortcuts (with Ctrl, Alt or Meta) and the keys we do not read.
    return !system && !key->ctrlKey && !key->metaKey && KeyIsUsed(vk);
}

static EM_BOOL OnButton(int eventType, const EmscriptenMouseEvent* mouse, void*) {
    bool down = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN;
    unsigned message;
    if (mouse->button == 0)
        message = down ? V_WM_LBUTTONDOWN : V_WM_LBUTTONUP;
    else if (mouse->button == 2)
        message = down ? V_WM_RBUTTONDOWN : V_WM_RBUTTONUP;
    else
        return EM_FALSE;
    Queue(message, 0, 0);
    if (!down) return EM_FALSE;
    WebNoteGesture();
    WebRequestPointerLock();
    return EM_TRUE;
}

static bool PageHidden() {
    EmscriptenVisibilityChangeEvent visibility;
    return emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
           visibility.hidden;
}

// One notch per wheel event whatever its unit (lines, pixels or pages), as
// a mouse wheel gives on the desktop; the page itself does not scroll.
static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* wheel, void*) {
    if (wheel->deltaY == 0) return EM_TRUE;
    Queue(V_WM_MOUSEWHEEL, WheelParam(wheel->deltaY < 0 ? 120 : -120), 0);
    return EM_TRUE;
}

static EM_BOOL OnFocus(int eventType, const EmscriptenFocusEvent*, void*) {
    int state = eventType == EMSCRIPTEN_EVENT_FOCUS ? V_WA_ACTIVE : V_WA_INACTIVE;
    Queue(V_WM_ACTIVATE, ActivateParam(state, PageHidden()), 0);
    return EM_FALSE;
}

static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* visibility, void*) {
    if (visibility->hidden) {
        Queue(V_WM_ACTIVATE, ActivateParam(V_WA_INACTIVE, true), 0);
        Queue(V_WM_SIZE, 0, 0);
    } else {
        int width = 0, height = 0;
        emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
        Queue(V_WM_ACTIVATE, ActivateParam(V_WA_ACTIVE, false), 0);
        Queue(V_WM_SIZE, 0, SizeParam(width, height));
    }
    return EM_FALSE;
}

void WebSetInputCallbacks(bool on) {
    em_key_callback_func key = on ? OnKey : nullptr;
    em_mouse_callback_func button = on ? OnButton : nullptr;
    em_focus_callback_func focus = on ? OnFocus : nullptr;
    // Keys wherever the focus is in the page, as the window's own (a page's
    // button keeps the focus it was given by Tab).
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, key);
    emscripten_set_mousedown_callback(CanvasSelector, nullptr, EM_TRUE, button);
    // A release is taken anywhere on the page, as a desktop window captures
    // the mouse while a button is held on it.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, button);
    emscripten_set_wheel_callback(CanvasSelector, nullptr, EM_TRUE, on ? OnWheel : nullptr);
    emscripten_set_focus_callback(CanvasSelector, nullptr, EM_TRUE, focus);
    emscripten_set_blur_callback(CanvasSelector, nullptr, EM_TRUE, focus);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, on ? OnVisibility : nullptr);
}

int PlatformPeekMessage(PlatformMessage* message) { return TakeQueuedMessage(message); }
