// What the files of the browser backend share: the page's one canvas, the
// message queue the event callbacks fill, and the input they attach to it.
#pragma once

#include "platform/platform.h"

// The CSS selector of the page's canvas, the "window".
extern const char* const CanvasSelector;

// The window that exists (null while none does) and its procedure.
PlatformWindow* WebCurrentWindow();
PlatformWindowProc WebWindowProc();

// Append a message for the current window to the queue.
void WebQueue(unsigned message, uintptr_t wParam, intptr_t lParam);
// Drop the window's messages still queued (posted quits stay).
void WebDropWindowMessages();

// Start (true) and stop the keyboard, button, focus and visibility callbacks on the canvas.
void WebSetInputCallbacks(bool on);
// Start and stop following the pointer (moves, pointer lock) on the canvas.
void WebAttachPointer();
void WebDetachPointer();
// Note a key or button press on the canvas: the gesture fullscreen needs.
void WebNoteGesture();

// Ask for the pointer lock; called from a button press, the gesture it needs.
void WebRequestPointerLock();
