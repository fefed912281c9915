// The key buttons' hold counts and the releases held back until a frame.
#include "platform/web/web_button_keys.h"

#include "platform/message_queue.h"

namespace {
struct ButtonKey {
    int holds;        // buttons holding the key down
    bool seen;        // a frame has been drawn since its down message
    bool releasing;   // released before that frame: the up message waits for it
};
}  // namespace

static ButtonKey Keys[256];

// No window, no key messages: they would outlive it as posted messages do.
static void QueueKey(PlatformWindow* window, int vk, bool down) {
    if (window) QueueMessage(window, KeyMessage(down, IsSystemKey(vk, false)), static_cast<uintptr_t>(vk), 0);
}

void PressButtonKey(PlatformWindow* window, int vk) {
    if (vk < 0 || vk > 255) return;
    ButtonKey& key = Keys[vk];
    if (key.holds++ > 0) return;
    // Pressed again before the frame that takes the last tap: that key is still down.
    if (key.releasing) {
        key.releasing = false;
        return;
    }
    key.seen = false;
    QueueKey(window, vk, true);
}

void ReleaseButtonKey(PlatformWindow* window, int vk) {
    if (vk < 0 || vk > 255) return;
    ButtonKey& key = Keys[vk];
    if (key.holds == 0 || --key.holds > 0) return;
    if (key.seen)
        QueueKey(window, vk, false);
    else
        key.releasing = true;
}

void ButtonKeysFrameShown(PlatformWindow* window) {
    for (int vk = 0; vk < 256; vk++) {
        ButtonKey& key = Keys[vk];
        key.seen = true;
        if (!key.releasing) continue;
        key.releasing = false;
        QueueKey(window, vk, false);
    }
}
