// The page's key buttons as key messages: down at the press, up at the
// release, but never before a frame has been drawn with the key down; one key
// held by two buttons goes up with the last. A press again before that frame
// gets its release first: the messages as they came, the key down.
#include "platform/held_keys.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/web/web_button_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
PlatformWindow* const Window = reinterpret_cast<PlatformWindow*>(0x1000);

// Every queued message as "down 72" or "up 72", taking them off the queue.
std::vector<std::string> Taken() {
    std::vector<std::string> taken;
    PlatformMessage message;
    while (TakeQueuedMessage(&message)) {
        EXPECT_EQ(message.window, Window);
        EXPECT_EQ(message.lParam, 0);
        const char* kind = message.message == V_WM_KEYDOWN ? "down " : message.message == V_WM_KEYUP ? "up " : "? ";
        taken.push_back(kind + std::to_string(message.wParam));
    }
    return taken;
}

using Messages = std::vector<std::string>;
}  // namespace

TEST(WebButtonKeys, AHeldButtonIsDownUntilItsRelease) {
    PressButtonKey(Window, V_VK_H);
    EXPECT_EQ(Taken(), Messages{"down 72"});
    KeysFrameShown();
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{});
    ReleaseButtonKey(Window, V_VK_H);
    EXPECT_EQ(Taken(), Messages{"up 72"});
}

TEST(WebButtonKeys, ATapBetweenTwoFramesIsReleasedAfterTheNext) {
    PressButtonKey(Window, V_VK_5);
    ReleaseButtonKey(Window, V_VK_5);
    EXPECT_EQ(Taken(), Messages{"down 53"});
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{"up 53"});
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{});
}

TEST(WebButtonKeys, APressAgainBeforeTheFrameLeavesTheKeyDown) {
    PressButtonKey(Window, V_VK_UP);
    ReleaseButtonKey(Window, V_VK_UP);
    PressButtonKey(Window, V_VK_UP);
    EXPECT_EQ(Taken(), (Messages{"down 38", "up 38", "down 38"}));
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{});
    ReleaseButtonKey(Window, V_VK_UP);
    EXPECT_EQ(Taken(), Messages{"up 38"});
}

TEST(WebButtonKeys, AKeyHeldByTwoButtonsGoesUpWithTheLast) {
    // Shift latched, then Shift+F12 tapped: Shift stays down.
    PressButtonKey(Window, V_VK_SHIFT);
    KeysFrameShown();
    PressButtonKey(Window, V_VK_SHIFT);
    PressButtonKey(Window, V_VK_F12);
    ReleaseButtonKey(Window, V_VK_F12);
    ReleaseButtonKey(Window, V_VK_SHIFT);
    EXPECT_EQ(Taken(), (Messages{"down 16", "down 123"}));
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{"up 123"});
    ReleaseButtonKey(Window, V_VK_SHIFT);
    EXPECT_EQ(Taken(), Messages{"up 16"});
}

TEST(WebButtonKeys, AReleaseWithoutAPressOrAWindowQueuesNothing) {
    ReleaseButtonKey(Window, V_VK_R);
    PressButtonKey(nullptr, V_VK_R);
    ReleaseButtonKey(nullptr, V_VK_R);
    KeysFrameShown();
    KeysFrameShown();
    PressButtonKey(Window, -1);
    PressButtonKey(Window, 256);
    EXPECT_EQ(Taken(), Messages{});
}
