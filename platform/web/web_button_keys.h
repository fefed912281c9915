// The page's key buttons as key messages, with no browser dependency (tested
// natively). A button's press queues its key's down message and its release
// the up message, which waits for a frame as a key's does (held_keys.h). Two
// buttons may hold one key (Shift latched, then Shift+F12): it goes down with
// the first and up with the last.
#pragma once

#include "platform/platform.h"

void PressButtonKey(PlatformWindow* window, int vk);
void ReleaseButtonKey(PlatformWindow* window, int vk);
