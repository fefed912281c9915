// The SDL key table: key codes (the key's label on the layout) to the
// virtual-key codes the key table is indexed by.
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(SdlKeys, KeysMapToTheirVirtualKeys) {
    static const struct {
        SDL_Keycode sdl;
        int vk;
    } Cases[] = {
        {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'},
        {SDLK_t, 84}, {SDLK_o, 79}, {SDLK_p, 80}, {SDLK_s, 83}, {SDLK_f, 70}, {SDLK_m, 77},
        {SDLK_SPACE, 32}, {SDLK_HOME, 36}, {SDLK_END, 35}, {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
        {SDLK_ESCAPE, 27}, {SDLK_F12, 123}, {SDLK_PERIOD, 190}, {SDLK_COMMA, 188},
    };
    for (const auto& c : Cases) EXPECT_EQ(VirtualKeyOf(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}

TEST(SdlKeys, KeysOutsideTheTableHaveNoCode) {
    for (SDL_Keycode sdl : {SDLK_UNKNOWN, SDLK_LGUI, SDLK_F13, SDLK_SEMICOLON, SDLK_KP_EQUALS})
        EXPECT_EQ(VirtualKeyOf(sdl), -1) << sdl;
}
