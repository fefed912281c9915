// SDL's key events as window messages: a press and its release read in one
// batch hold the key until a frame has been shown, so the frame's reading of
// the key table sees it down; a key already seen goes up at once.
#include "platform/held_keys.h"
#include "platform/platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Push(SDL_Keycode sym, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Every message read, as "down 51" or "up 51".
std::vector<std::string> Taken() {
    std::vector<std::string> taken;
    PlatformMessage message;
    while (PlatformPeekMessage(&message)) {
        const char* kind = message.message == V_WM_KEYDOWN ? "down " : message.message == V_WM_KEYUP ? "up " : "? ";
        taken.push_back(kind + std::to_string(message.wParam));
    }
    return taken;
}

using Messages = std::vector<std::string>;

class SdlMessages : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void TearDown() override {
        KeysFrameShown();
        Taken();
    }
};

}  // namespace

TEST_F(SdlMessages, APressAndReleaseInOneBatchLastOneFrame) {
    Push(SDLK_3, true);
    Push(SDLK_3, false);
    EXPECT_EQ(Taken(), Messages{"down 51"});
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{"up 51"});
}

TEST_F(SdlMessages, AKeySeenDownGoesUpAtOnce) {
    Push(SDLK_e, true);
    EXPECT_EQ(Taken(), Messages{"down 69"});
    KeysFrameShown();
    Push(SDLK_e, false);
    EXPECT_EQ(Taken(), Messages{"up 69"});
}

TEST_F(SdlMessages, TwoTapsInOneBatchKeepTheirOrderAndTheLastDown) {
    Push(SDLK_t, true);
    Push(SDLK_t, false);
    Push(SDLK_t, true);
    Push(SDLK_t, false);
    EXPECT_EQ(Taken(), (Messages{"down 84", "up 84", "down 84"}));
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{"up 84"});
}

TEST_F(SdlMessages, OnlyTheUnseenKeyWaits) {
    Push(SDLK_UP, true);
    EXPECT_EQ(Taken(), Messages{"down 38"});
    KeysFrameShown();
    Push(SDLK_1, true);
    Push(SDLK_UP, false);
    Push(SDLK_1, false);
    EXPECT_EQ(Taken(), (Messages{"down 49", "up 38"}));
    KeysFrameShown();
    EXPECT_EQ(Taken(), Messages{"up 49"});
}
