// The window messages of the backends that make them from another system's
// events (SDL2, the browser). One event can give two messages and posted quits
// wait among them, so they are queued and handed out in order.
#pragma once

#include "platform/platform.h"

void QueueMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
// The oldest queued message into *message: 1, or 0 when the queue is empty.
int TakeQueuedMessage(PlatformMessage* message);
// Forgets the messages of windows; posted quits, which have none, stay.
void DropWindowMessages();

// Keys pressed with Alt, Alt itself and F10 are system keys and go to default
// handling, as on the desktop.
bool IsSystemKey(int vk, bool alt);
unsigned KeyMessage(bool down, bool system);
