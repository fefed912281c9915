#include "platform/message_queue.h"

#include <deque>

static std::deque<PlatformMessage> Pending;

void QueueMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    Pending.push_back(PlatformMessage{window, message, wParam, lParam});
}

int TakeQueuedMessage(PlatformMessage* message) {
    if (Pending.empty()) return 0;
    *message = Pending.front();
    Pending.pop_front();
    return 1;
}

void DropWindowMessages() {
    std::deque<PlatformMessage> kept;
    for (const PlatformMessage& message : Pending)
        if (!message.window) kept.push_back(message);
    Pending.swap(kept);
}

bool IsSystemKey(int vk, bool alt) { return vk == V_VK_MENU || vk == V_VK_F10 || alt; }

unsigned KeyMessage(bool down, bool system) {
    if (system) return down ? V_WM_SYSKEYDOWN : V_WM_SYSKEYUP;
    return down ? V_WM_KEYDOWN : V_WM_KEYUP;
}
