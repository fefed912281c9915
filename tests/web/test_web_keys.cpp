// The browser's key table: KeyboardEvent.code names to the virtual-key codes
// the key table is indexed by, and which keys keep their browser action.
#include "frame/key_actions.h"
#include "platform/platform.h"
#include "platform/web/web_keys.h"
#include "scene/scene_table.h"
#include "tools/page_keys/page_keys.h"

#include <gtest/gtest.h>

#include <string>

// Checks the page's key handling from both ends: VirtualKeyOfCode turns a browser key name into a
// number, CodeOfVirtualKey turns the number back into a name, and PageKeyRows turns the key and
// scene tables into the text of the page's key list. Several names may share one number, so the
// way back is tested for one chosen name. Which keys count as used is state kept between calls:
// PlatformUseKey adds to it and KeyIsUsed reads it, so the test of it needs a start where no key
// has been told.
TEST(WebKeys, CodesMapToTheirVirtualKeys) {
    static const struct {
        const char* code;
        // Letters and digits have the number of their upper-case character, so 'T' and 84 are the
        // same key. Left and right Shift share one number, as do the two Alt keys and the two
        // Enter keys.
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

// A name has to match whole and in its exact case: "Key" is too short, "KeyAB" too long, and
// "Keya" and "escape" differ from known names just in case. The answer is -1 and not 0, because 0
// lies within the range of key numbers that the tests below walk through.
TEST(WebKeys, NamesOutsideTheTableHaveNoCode) {
    for (const char* code : {"", "Key", "Keya", "KeyAB", "Digit", "Digit10", "IntlBackslash",
                             "MetaLeft", "F13", "escape", "Numpad"})
        EXPECT_EQ(VirtualKeyOfCode(code), -1) << '"' << code << '"';
}

TEST(WebKeys, EveryCodedKeyHasItsFirstName) {
    // The buffer is lent to each call and reused by the next, so every name is compared before
    // another one is asked for.
    char code[8];
    for (int vk = 0; vk < 256; vk++) {
        const char* name = CodeOfVirtualKey(vk, code);
        // Numbers without a name give null and are passed over. This loop would therefore also
        // pass if no number had a name; the table below is what pins down real names.
        if (name) {
            EXPECT_EQ(VirtualKeyOfCode(name), vk) << name;
        }
    }
    // Shift and Enter are the cases with two names each: the way back has to give "ShiftLeft" and
    // "Enter", not "ShiftRight" or "NumpadEnter".
    static const struct {
        int vk;
        const char* code;
    } Cases[] = {{'A', "KeyA"}, {'Z', "KeyZ"}, {'0', "Digit0"}, {'9', "Digit9"},
                 {V_VK_SHIFT, "ShiftLeft"}, {V_VK_RETURN, "Enter"}, {V_VK_ADD, "NumpadAdd"},
                 {V_VK_F12, "F12"}, {V_VK_OEM_COMMA, "Comma"}};
    for (const auto& c : Cases) EXPECT_STREQ(CodeOfVirtualKey(c.vk, code), c.code) << c.vk;
    // A braced list in a range for needs one element type, hence the cast to int. 0 and 255 are
    // the two ends of the range walked above.
    for (int vk : {0, int(V_VK_LBUTTON), 7, 255}) EXPECT_EQ(CodeOfVirtualKey(vk, code), nullptr) << vk;
}

// The keys are those the program tells before it starts (PlatformUseKey):
// here the key table's and the scene table's, as AppMain tells them; no other
// test tells them.
TEST(WebKeys, OnlyTheKeysTheProgramReadsLoseTheirBrowserAction) {
    // This has to run before the two loops below: once keys are told, a key that counted as used
    // from the start could not be noticed.
    for (int vk = 0; vk < 256; vk++) EXPECT_FALSE(KeyIsUsed(vk)) << vk << " before the program told its keys";
    for (const SceneEntry& row : SceneTable) PlatformUseKey(row.key);
    // Rows of EquationLineMode are left out, so a key found just in such rows stays with the
    // browser.
    for (const KeyRow& row : KeyRows)
        if (row.mode != EquationLineMode) PlatformUseKey(row.key);
    static const int Used[] = {'0', '5', '9', 'A', 'H', 'Q', 'R', 'W', 'Y', V_VK_RETURN, V_VK_SHIFT, V_VK_ESCAPE, V_VK_PRIOR,
                               V_VK_NEXT, V_VK_LEFT, V_VK_UP, V_VK_RIGHT, V_VK_DOWN, V_VK_ADD, V_VK_SUBTRACT,
                               V_VK_F1, V_VK_F12, 'E', 'N', 'C', 8, 188, 190,
                               'T', 32, 36, 'O', 'P', 'S', 'F', 'M'};
    // Having a name is not enough to be used: 17, 18 and 35 are Control, Alt and End in the first
    // test's table, and F10 is there too, yet all four stay free.
    static const int Free[] = {0, 'B', 'G', 'V', 'Z', 9, 17, 18, 35, 45, 46, V_VK_NUMPAD0, 106, 113, 116, V_VK_F10, 122};
    // The two lists do not cover all 256 numbers; 'D', for one, is in neither. A table row for a
    // new key fails here if its key is listed as free, and otherwise goes unchecked until it is
    // added to the used ones.
    for (int vk : Used) EXPECT_TRUE(KeyIsUsed(vk)) << vk;
    for (int vk : Free) EXPECT_FALSE(KeyIsUsed(vk)) << vk;
}

// The rows the build writes into the page's key list: the key table's with
// the scene table's, as the page's script had them written out by hand, with
// each row's mode flag, the buttons' spoken names and the scenes' names.
TEST(WebKeys, ThePageListsTheKeysOfTheTables) {
    const std::string rows =
        "[\"fly forward (also the left mouse button)\", 0, [\"Up\", \"fly forward\", \"ArrowUp\"]],\n"
        "[\"fly backward (also the right mouse button)\", 0, [\"Down\", \"fly backward\", \"ArrowDown\"]],\n"
        "[\"look up / down by 1 degree per frame\", 0, [\"Page Up\", \"look up\", \"PageUp\"], [\"Page Down\", \"look down\", \"PageDown\"]],\n"
        "[\"turn left / right by 1 degree per frame\", 0, [\"Left\", \"turn left\", \"ArrowLeft\"], [\"Right\", \"turn right\", \"ArrowRight\"]],\n"
        "[\"fly slowly (5 instead of 25 units per second)\", 0, [\"Shift\", \"fly slowly\", \"ShiftLeft\"]],\n"
        "[\"reset the camera\", 0, [\"R\", \"reset the camera\", \"KeyR\"]],\n"
        "[\"scenes 1 \\u2026 13\", 0, [\"1 Bezier\", \"\", \"Digit1\"], [\"2 circle\", \"\", \"Digit2\"], [\"3 ellipse\", \"\", \"Digit3\"], [\"4 parabola\", \"\", \"Digit4\"], [\"5 hyperbola\", \"\", \"Digit5\"], [\"6 cycloids\", \"\", \"Digit6\"], [\"7 epicycloids\", \"\", \"Digit7\"], [\"8 involute\", \"\", \"Digit8\"], [\"9 lemniscate\", \"\", \"Digit9\"], [\"0 folium\", \"\", \"Digit0\"], [\"Q spiral\", \"\", \"KeyQ\"], [\"W spinning spiral\", \"\", \"KeyW\"], [\"Y your curve\", \"\", \"KeyY\"]],\n"
        "[\"the gallery (scene 0)\", 0, [\"A gallery\", \"\", \"KeyA\"]],\n"
        "[\"next / previous scene (keypad + / \\u2212)\", 0, [\"+\", \"next scene\", \"NumpadAdd\"], [\"\\u2212\", \"previous scene\", \"NumpadSubtract\"]],\n"
        "[\"help screen (hold)\", 0, [\"H\", \"help screen\", \"KeyH\"]],\n"
        "[\"switch between fullscreen and windowed\", 0, [\"F1\", \"fullscreen\", \"F1\"]],\n"
        "[\"save the frame as a PNG picture (a download)\", 0, [\"F12\", \"save PNG\", \"F12\"]],\n"
        "[\"save the curves and captions as an SVG drawing (a download)\", 0, [\"Shift+F12\", \"save SVG\", \"ShiftLeft\", \"F12\"]],\n"
        "[\"quit\", 0, [\"Esc\", \"quit\", \"Escape\"]],\n"
        "[\"explore mode on / off: change the scene's curves live\", 1, [\"E\", \"explore mode\", \"KeyE\"]],\n"
        "[\"explore mode: next / previous parameter\", 1, [\"N\", \"next parameter\", \"KeyN\"], [\"Shift+N\", \"previous parameter\", \"ShiftLeft\", \"KeyN\"]],\n"
        "[\"explore mode: the parameter one step up / down (also the wheel; Shift: a tenth)\", 1, [\".\", \"step up\", \"Period\"], [\",\", \"step down\", \"Comma\"]],\n"
        "[\"explore mode: construction geometry as specified / on / off\", 1, [\"C\", \"construction lines\", \"KeyC\"]],\n"
        "[\"explore mode: the scene's parameters back to their start\", 1, [\"Backspace\", \"parameters to start\", \"Backspace\"]],\n"
        "[\"trace mode on / off: each curve drawn by its moving point and mechanism\", 1, [\"T\", \"trace mode\", \"KeyT\"]],\n"
        "[\"trace mode: pause / resume\", 1, [\"Space\", \"pause trace\", \"Space\"]],\n"
        "[\"trace mode: back to the start\", 1, [\"Home\", \"trace to start\", \"Home\"]],\n"
        "[\"trace mode, paused: the point one step back / forward (Shift: a tenth)\", 1, [\"O\", \"step back\", \"KeyO\"], [\"P\", \"step forward\", \"KeyP\"]],\n"
        "[\"trace mode: slower / faster (the period doubles / halves)\", 1, [\"S\", \"slower\", \"KeyS\"], [\"F\", \"faster\", \"KeyF\"]],\n"
        "[\"trace mode: save one whole period as an animated PNG (a download)\", 1, [\"M\", \"save animation\", \"KeyM\"]],\n"
        "[\"your curve (scene 13): open the equation line; Enter again draws the equation\", 0, [\"Enter\", \"open the equation line\", \"Enter\"]],\n";
    // One comparison of the whole text, so the order of rows, the spacing and the comma and line
    // break after the last row all count. Rewording a caption in the tables means changing it here
    // as well.
    EXPECT_EQ(PageKeyRows(), rows);
}
