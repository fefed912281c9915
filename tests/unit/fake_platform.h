// The scripted platform: answers and failures chosen by the test, and a log of
// every message box and window-system call, so set-up and teardown can be
// checked without a display.
#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct FakeBox {
    std::string text;
    std::string caption;
    unsigned type;
};

struct FakePlatformState {
    // Scripted answers. Message boxes take answers from the front of the
    // queue; with none left, a Yes/No box answers V_IDNO and an OK box V_IDOK.
    std::deque<int> boxAnswers;
    int registerResult = 1;
    int unregisterResult = 1;
    int displayModeResult = V_DISP_CHANGE_SUCCESSFUL;
    bool createWindowFails = false;
    bool getDeviceFails = false;
    int choosePixelFormatResult = 1;
    int setPixelFormatResult = 1;
    bool createContextFails = false;
    int makeCurrentResult = 1;         // making a context current
    int releaseCurrentResult = 1;      // PlatformMakeCurrent(null, null)
    int deleteContextResult = 1;
    int releaseDeviceResult = 1;
    int destroyWindowResult = 1;
    int clientWidth = 800, clientHeight = 600;
    int64_t counterFrequency = 1000000;  // 0: no high-resolution counter
    int64_t counter = 0;
    uint32_t millis = 0;
    int32_t cursorX = 400, cursorY = 300;
    bool cursorReadFails = false;
    std::deque<PlatformMessage> queue;
    std::function<void()> onSwap;  // runs inside every PlatformSwapBuffers
    std::string picturesFolder = "/nonexistent";  // "" : there is none
    std::string urlFragment;                      // "" : the page has none
    bool urlFragmentChanged = false;              // given once, then false
    bool reducedMotion = false;
    uint64_t largestFile = UINT64_MAX;             // the most bytes a save's file holds
    std::string clipboard;                        // the clipboard's text, as it holds it
    bool clipboardEmpty = true;                   // no text at all

    // Records.
    std::string publishedType;  // the MIME type of the last file published
    std::vector<FakeBox> boxes;
    std::vector<std::string> calls;  // window-system calls and "MessageBox: text", in order
    std::set<int> usedKeys;          // the keys the program said it reads
    int textInput = 0;               // PlatformTextInput's last state
    std::vector<int> textInputCalls; // every PlatformTextInput call's argument
    // Every picture text given, as "caption|lines|marked|news".
    std::vector<std::string> pictureTexts;
    PlatformWindowProc windowProc = nullptr;
    int swaps = 0;
    int cursorShown = 0;   // net ShowCursor count
    bool contextCurrent = false;
    bool displayModeChanged = false;
    std::string lastTitle;
    PlatformWindowStyle lastStyle = STYLE_WINDOWED;
    int lastClientWidth = 0, lastClientHeight = 0;
    PlatformPixelFormat lastFormat{};
};

extern FakePlatformState Fake;

// Fresh answers and empty records.
void FakeReset();
// The fake's handles.
PlatformWindow* FakeWindow();
PlatformDevice* FakeDevice();
PlatformContext* FakeContext();
