#include "platform/message_queue.h"

#include <cstdlib>
#include <cstring>

// Taken from the front by an index. The taken front is dropped once it is
// half of the block (all of it whenever the queue is empty, as it is at every
// frame), so the block never holds more than twice what waits; the block
// doubles when it is full.
static PlatformMessage* Pending;
static size_t Count, Room, Next;

static void DropTaken() {
    std::memmove(Pending, Pending + Next, (Count - Next) * sizeof *Pending);
    Count -= Next;
    Next = 0;
}

void QueueMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (Next > 0 && 2 * Next >= Count) DropTaken();
    if (Count == Room) {
        const size_t room = Room ? 2 * Room : 1;
        void* grown = std::realloc(Pending, room * sizeof *Pending);
        if (!grown) std::abort();
        Pending = static_cast<PlatformMessage*>(grown);
        Room = room;
    }
    Pending[Count++] = PlatformMessage{window, message, wParam, lParam};
}

int TakeQueuedMessage(PlatformMessage* message) {
    if (Next == Count) return 0;
    *message = Pending[Next++];
    return 1;
}

void DropWindowMessages() {
    if (Next > 0) DropTaken();
    size_t kept = 0;
    for (size_t i = 0; i < Count; i++)
        if (!Pending[i].window) Pending[kept++] = Pending[i];
    Count = kept;
}

bool IsSystemKey(int vk, bool alt) { return vk == V_VK_MENU || vk == V_VK_F10 || alt; }

unsigned KeyMessage(bool down, bool system) {
    if (system) return down ? V_WM_SYSKEYDOWN : V_WM_SYSKEYUP;
    return down ? V_WM_KEYDOWN : V_WM_KEYUP;
}
