// SDL's typed text as V_WM_CHAR: one message for each UTF-8 sequence, in
// order, through the backend's real event translation (SDL's dummy video
// driver: no display needed), and its text input on only while asked for.
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_characters.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(SdlCharacters, EachSequenceIsOneCharacter) {
    const struct {
        const char* text;
        std::vector<uint32_t> characters;
    } cases[] = {
        {"y = x^2", {'y', ' ', '=', ' ', 'x', '^', '2'}},
        {"\xc3\xa9", {0xE9}},                          // é
        {"\xe2\x82\xac", {0x20AC}},                    // the euro sign
        {"\xf0\x9f\x98\x80", {0x1F600}},               // past the basic plane
        {"a\xc3\xa9^", {'a', 0xE9, '^'}},
        {"\xc3" "A", {0xFFFD, 'A'}},                    // a sequence cut short
        {"\x80\xbf", {0xFFFD, 0xFFFD}},                 // continuation bytes alone
        {"\xf8\x88", {0xFFFD, 0xFFFD}},                 // no lead byte of UTF-8
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> got;
        const char* at = c.text;
        while (uint32_t character = TakeCharacter(&at)) got.push_back(character);
        EXPECT_EQ(got, c.characters) << c.text;
        EXPECT_EQ(at, c.text + std::strlen(c.text));
    }
}

class SdlTextInput : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        PlatformTextInput(0);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// What SDL hands over for a key typed: "A" for Shift and a, "^" for the dead
// key of ^ and then Space, "é" for a key of é or the dead key of ´ and e.
TEST_F(SdlTextInput, TextEventsBecomeCharacterMessagesInOrder) {
    PlatformMessage message;
    while (PlatformPeekMessage(&message)) {
    }
    for (const char* text : {"A", "^", "\xc3\xa9", "b"}) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    std::vector<uintptr_t> characters;
    while (PlatformPeekMessage(&message))
        if (message.message == V_WM_CHAR) characters.push_back(message.wParam);
    EXPECT_EQ(characters, (std::vector<uintptr_t>{'A', '^', 0xE9, 'b'}));
}

TEST_F(SdlTextInput, TextInputIsOnOnlyWhileAskedFor) {
    PlatformTextInput(0);
    EXPECT_FALSE(SDL_IsTextInputActive());
    PlatformTextInput(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    PlatformTextInput(0);
    EXPECT_FALSE(SDL_IsTextInputActive());
}
