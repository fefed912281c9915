// The queue of window messages the SDL and browser backends make: first in,
// first out however queueing and taking interleave; dropping a window's
// messages keeps the posted ones (no window) in their order.
#include "platform/message_queue.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
PlatformWindow* const Window = reinterpret_cast<PlatformWindow*>(0x1000);

// The wParam of every message taken until the queue is empty.
std::vector<uintptr_t> TakeAll() {
    std::vector<uintptr_t> taken;
    PlatformMessage message;
    while (TakeQueuedMessage(&message)) taken.push_back(message.wParam);
    return taken;
}
}  // namespace

TEST(MessageQueue, InterleavedQueueingAndTakingKeepsTheOrder) {
    // Bursts of 1 to 5 in and 1 to 3 out: the queue fills and drains
    // unevenly, so its taken front is dropped at every size while messages
    // still wait.
    uintptr_t queued = 0, expected = 0;
    PlatformMessage message;
    for (int step = 0; step < 5000; step++) {
        for (int i = 0; i <= step % 5; i++) QueueMessage(Window, V_WM_KEYDOWN, queued++, 0);
        for (int i = 0; i <= step % 3 && expected < queued; i++) {
            ASSERT_EQ(TakeQueuedMessage(&message), 1);
            ASSERT_EQ(message.wParam, expected++) << "step " << step;
            ASSERT_EQ(message.window, Window);
            ASSERT_EQ(message.message, V_WM_KEYDOWN);
        }
    }
    std::vector<uintptr_t> rest = TakeAll();
    ASSERT_EQ(rest.size(), queued - expected);
    for (uintptr_t value : rest) EXPECT_EQ(value, expected++);
    EXPECT_EQ(TakeQueuedMessage(&message), 0);
    // Empty, then used again from the start.
    QueueMessage(nullptr, V_WM_QUIT, 7, 0);
    EXPECT_EQ(TakeAll(), std::vector<uintptr_t>{7});
}

TEST(MessageQueue, DroppingWindowMessagesKeepsThePostedOnesInOrder) {
    QueueMessage(Window, V_WM_KEYDOWN, 1, 0);
    QueueMessage(nullptr, V_WM_QUIT, 2, 0);
    QueueMessage(Window, V_WM_KEYUP, 3, 0);
    QueueMessage(nullptr, V_WM_QUIT, 4, 0);
    QueueMessage(Window, V_WM_KEYDOWN, 5, 0);
    PlatformMessage message;
    ASSERT_EQ(TakeQueuedMessage(&message), 1);  // the first is taken already
    EXPECT_EQ(message.wParam, 1u);
    QueueMessage(nullptr, V_WM_QUIT, 6, 0);
    DropWindowMessages();
    QueueMessage(Window, V_WM_KEYDOWN, 7, 0);
    EXPECT_EQ(TakeAll(), (std::vector<uintptr_t>{2, 4, 6, 7}));
    DropWindowMessages();
    EXPECT_EQ(TakeAll(), std::vector<uintptr_t>{});
}
