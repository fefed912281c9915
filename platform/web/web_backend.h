// What the files of the browser backend share: the page's one canvas and the
// input the event callbacks attach to it.
#pragma once

#include "platform/platform.h"

// The CSS selector of the page's canvas, the "window".
extern const char* const CanvasSelector;

// The window that exists (null while none does).
PlatformWindow* WebCurrentWindow();

// Start (true) and stop the keyboard, button, focus and visibility callbacks on the canvas.
void WebSetInputCallbacks(bool on);
// Start and stop following the pointer (moves, pointer lock) on the canvas.
void WebAttachPointer();
void WebDetachPointer();
// Note a key or button press on the canvas, or a question answered: the gesture fullscreen needs.
void WebNoteGesture();

// Ask for the pointer lock; called from a button press, the gesture it needs.
void WebRequestPointerLock();

// Follow the loss and restoration of the WebGL context (an
// EMSCRIPTEN_WEBGL_CONTEXT_HANDLE) on the canvas: a restored context is
// rebuilt and drawn on as before; a loss that lasts is told to the page.
void WebWatchContextLoss(int context);
void WebUnwatchContextLoss();
