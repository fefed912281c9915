// The key buttons' hold counts; the releases wait for a frame as the keyboard's do.
#include "platform/web/web_button_keys.h"

#include "platform/held_keys.h"
#include "platform/message_queue.h"

static int Holds[256];  // buttons holding each key down

// No window, no key messages: they would outlive it as posted messages do.
static void QueueKey(PlatformWindow* window, int vk, bool down) {
    if (window) QueueKeyEvent(window, vk, down, IsSystemKey(vk, false), 0);
}

void PressButtonKey(PlatformWindow* window, int vk) {
    if (vk < 0 || vk > 255 || Holds[vk]++ > 0) return;
    QueueKey(window, vk, true);
}

void ReleaseButtonKey(PlatformWindow* window, int vk) {
    if (vk < 0 || vk > 255 || Holds[vk] == 0 || --Holds[vk] > 0) return;
    QueueKey(window, vk, false);
}
