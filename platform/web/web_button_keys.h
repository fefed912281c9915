// The page's key buttons as key messages, with no browser dependency (tested
// natively). A button's press queues its key's down message and its release
// the up message, but the up message never before a frame has been drawn with
// the key down: the program reads its keys once per frame, so a tap between
// two frames would be lost. Two buttons may hold one key (Shift latched, then
// Shift+F12): it goes down with the first and up with the last.
#pragma once

#include "platform/platform.h"

void PressButtonKey(PlatformWindow* window, int vk);
void ReleaseButtonKey(PlatformWindow* window, int vk);
// The frame loop presents a frame: it was drawn with every key pressed so far
// down, so the releases held back for that are queued now.
void ButtonKeysFrameShown(PlatformWindow* window);
