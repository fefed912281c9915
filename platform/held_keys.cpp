#include "platform/held_keys.h"

#include "platform/message_queue.h"

namespace {
struct HeldKey {
    bool seen = true;  // a frame was shown since its last down message
    bool releasing;    // released before that frame: its up message waits
    unsigned message;  // WM_KEYUP or WM_SYSKEYUP
    PlatformWindow* window;
};
HeldKey Keys[256];

void QueueRelease(HeldKey& key, int vk) {
    key.releasing = false;
    QueueMessage(key.window, key.message, static_cast<uintptr_t>(vk), 0);
}
}  // namespace

void QueueKeyEvent(PlatformWindow* window, int vk, bool down, bool system, intptr_t lParam) {
    if (vk < 0 || vk > 255) return;
    HeldKey& key = Keys[vk];
    if (down) {
        // Down again before the frame: its release first, as it came.
        if (key.releasing) QueueRelease(key, vk);
        key.seen = false;
        QueueMessage(window, KeyMessage(true, system), static_cast<uintptr_t>(vk), lParam);
    } else if (key.seen) {
        QueueMessage(window, KeyMessage(false, system), static_cast<uintptr_t>(vk), lParam);
    } else {
        key.releasing = true;
        key.message = KeyMessage(false, system);
        key.window = window;
    }
}

void KeysFrameShown() {
    for (int vk = 0; vk < 256; vk++) {
        Keys[vk].seen = true;
        if (Keys[vk].releasing) QueueRelease(Keys[vk], vk);
    }
}

void ForgetHeldKeys() {
    for (HeldKey& key : Keys) key = HeldKey{};
}
