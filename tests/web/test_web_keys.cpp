// The browser's key table: KeyboardEvent.code names to the virtual-key codes
// the key table is indexed by, and which keys keep their browser action.
#include "platform/platform.h"
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

TEST(WebKeys, CodesMapToTheirVirtualKeys) {
    static const struct {
        const char* code;
        int vk;
    } Cases[] = {
        {"KeyA", 'A'}, {"KeyH", 'H'}, {"KeyZ", 'Z'}, {"Digit0", '0'}, {"Digit9", '9'},
        {"Escape", V_VK_ESCAPE}, {"ShiftLeft", V_VK_SHIFT}, {"ShiftRight", V_VK_SHIFT},
        {"PageUp", V_VK_PRIOR}, {"PageDown", V_VK_NEXT}, {"ArrowLeft", V_VK_LEFT},
        {"ArrowUp", V_VK_UP}, {"ArrowRight", V_VK_RIGHT}, {"ArrowDown", V_VK_DOWN},
        {"Numpad0", V_VK_NUMPAD0}, {"Numpad9", 105}, {"NumpadAdd", V_VK_ADD},
        {"NumpadSubtract", V_VK_SUBTRACT}, {"F1", V_VK_F1}, {"F10", V_VK_F10}, {"F12", 123},
        {"AltLeft", 18}, {"AltRight", 18}, {"ControlLeft", 17}, {"Enter", 13},
        {"NumpadEnter", 13}, {"Space", 32}, {"Period", 190}, {"Comma", 188}, {"Backspace", 8},
        {"Home", 36}, {"End", 35}, {"KeyT", 84}, {"KeyO", 79}, {"KeyP", 80}, {"KeyS", 83},
        {"KeyF", 70}, {"KeyM", 77},
    };
    for (const auto& c : Cases) EXPECT_EQ(VirtualKeyOfCode(c.code), c.vk) << c.code;
}

TEST(WebKeys, NamesOutsideTheTableHaveNoCode) {
    for (const char* code : {"", "Key", "Keya", "KeyAB", "Digit", "Digit10", "IntlBackslash",
                             "MetaLeft", "F13", "escape", "Numpad"})
        EXPECT_EQ(VirtualKeyOfCode(code), -1) << '"' << code << '"';
}

TEST(WebKeys, OnlyTheKeysTheProgramReadsLoseTheirBrowserAction) {
    static const int Used[] = {'0', '5', '9', 'A', 'H', 'Q', 'R', 'W', V_VK_SHIFT, V_VK_ESCAPE, V_VK_PRIOR,
                               V_VK_NEXT, V_VK_LEFT, V_VK_UP, V_VK_RIGHT, V_VK_DOWN, V_VK_ADD, V_VK_SUBTRACT,
                               V_VK_F1, V_VK_F12, 'E', 'N', 'C', 8, 188, 190,
                               'T', 32, 36, 'O', 'P', 'S', 'F', 'M'};
    static const int Free[] = {'B', 'G', 'Z', 9, 13, 17, 18, 35, V_VK_NUMPAD0, 106, 113, 116, V_VK_F10, 122};
    for (int vk : Used) EXPECT_TRUE(KeyIsUsed(vk)) << vk;
    for (int vk : Free) EXPECT_FALSE(KeyIsUsed(vk)) << vk;
}
