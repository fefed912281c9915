#include "platform/message_queue.h"

#include <algorithm>
#include <vector>

// Taken from the front by an index. The taken front is dropped once it is
// half of the block (all of it whenever the queue is empty, as it is at every
// frame), so the block never holds more than twice what waits.
static std::vector<PlatformMessage> Pending;
static size_t Next;

void QueueMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (Next > 0 && 2 * Next >= Pending.size()) {
        Pending.erase(Pending.begin(), Pending.begin() + Next);
        Next = 0;
    }
    Pending.push_back(PlatformMessage{window, message, wParam, lParam});
}

int TakeQueuedMessage(PlatformMessage* message) {
    if (Next == Pending.size()) return 0;
    *message = Pending[Next++];
    return 1;
}

void DropWindowMessages() {
    Pending.erase(Pending.begin(), Pending.begin() + Next);
    Next = 0;
    Pending.erase(std::remove_if(Pending.begin(), Pending.end(),
                                 [](const PlatformMessage& message) { return message.window != nullptr; }),
                  Pending.end());
}

bool IsSystemKey(int vk, bool alt) { return vk == V_VK_MENU || vk == V_VK_F10 || alt; }

unsigned KeyMessage(bool down, bool system) {
    if (system) return down ? V_WM_SYSKEYDOWN : V_WM_SYSKEYUP;
    return down ? V_WM_KEYDOWN : V_WM_KEYUP;
}
