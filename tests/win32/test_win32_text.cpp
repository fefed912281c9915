// The Windows backend's typed text: the loop's TranslateMessage makes WM_CHAR
// of key-downs (with Shift or without) and dispatches it to the window
// procedure, a character of the code page as its byte, and the clipboard's
// first line is read as CF_TEXT. A real window of the class, under Wine (the
// dead keys of a layout that has them: tests/e2e/wine).
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<uintptr_t> Characters;

intptr_t Procedure(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (message == V_WM_CHAR) Characters.push_back(wParam);
    return PlatformDefWindowProc(window, message, wParam, lParam);
}

class Win32Text : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(PlatformRegisterClass(Procedure), 1);
        const PlatformPixelFormat format = {1, 16, 16};
        window = PlatformCreateWindow("text", 200, 100, STYLE_WINDOWED, &format);
        ASSERT_NE(window, nullptr);
        Characters.clear();
    }
    void TearDown() override {
        PlatformDestroyWindow(window);
        PlatformUnregisterClass();
    }
    // vk's key-down with the keyboard state given, through the loop's own
    // read and dispatch, then every message it made.
    void Press(int vk, bool shift) {
        BYTE state[256] = {};
        if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
        SetKeyboardState(state);
        const LPARAM scan = LPARAM(MapVirtualKeyA(UINT(vk), MAPVK_VK_TO_VSC)) << 16 | 1;
        PostMessageA(ToWin32(window), WM_KEYDOWN, WPARAM(vk), scan);
        PlatformMessage message;
        while (PlatformPeekMessage(&message)) PlatformDispatchMessage(&message);
    }
    PlatformWindow* window = nullptr;
};

TEST_F(Win32Text, KeyDownsBecomeCharactersAsTheKeyboardTypesThem) {
    Press('A', false);
    Press('A', true);
    Press('6', true);  // ^ on the US layout
    Press(VK_SPACE, false);
    EXPECT_EQ(Characters, (std::vector<uintptr_t>{'a', 'A', '^', ' '}));
}

TEST_F(Win32Text, ACharacterOfTheCodePageComesAsItsByte) {
    // What an é key of the ANSI window's code page makes (1252: 0xE9).
    PostMessageA(ToWin32(window), WM_CHAR, 0xE9, 1);
    PlatformMessage message;
    while (PlatformPeekMessage(&message)) PlatformDispatchMessage(&message);
    EXPECT_EQ(Characters, std::vector<uintptr_t>{0xE9});
}

void SetClipboard(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

TEST_F(Win32Text, TheClipboardsFirstLine) {
    const struct {
        const char* clipboard;
        size_t size;
        const char* line;
    } cases[] = {
        {"y = x^2\r\nsecond", 64, "y = x^2"},
        {"r = 2\nsecond", 64, "r = 2"},
        {"caf\xe9", 64, "caf\xe9"},
        {"x = sin(t), y = cos(t)", 8, "x = sin"},
        {"", 64, ""},
    };
    for (const auto& c : cases) {
        SetClipboard(c.clipboard);
        char line[64];
        EXPECT_EQ(PlatformClipboardLine(line, c.size), 1) << c.clipboard;
        EXPECT_STREQ(line, c.line);
    }
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    char line[8] = "kept";
    EXPECT_EQ(PlatformClipboardLine(line, sizeof line), 0) << "no text";
}

}  // namespace
