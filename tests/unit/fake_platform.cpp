// Scripted implementation of platform.h for the unit tests.
#include "fake_platform.h"

#include <cstdio>

FakePlatformState Fake;

static char windowTag, deviceTag, contextTag;
PlatformWindow* FakeWindow() { return reinterpret_cast<PlatformWindow*>(&windowTag); }
PlatformDevice* FakeDevice() { return reinterpret_cast<PlatformDevice*>(&deviceTag); }
PlatformContext* FakeContext() { return reinterpret_cast<PlatformContext*>(&contextTag); }

void FakeReset() { Fake = FakePlatformState(); }

static void Log(const std::string& call) { Fake.calls.push_back(call); }

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    Fake.boxes.push_back(FakeBox{text, caption, type});
    Log(std::string("MessageBox: ") + text);
    if (!Fake.boxAnswers.empty()) {
        int answer = Fake.boxAnswers.front();
        Fake.boxAnswers.pop_front();
        return answer;
    }
    return (type & 0x0F) == V_MB_YESNO ? V_IDNO : V_IDOK;
}

int PlatformRegisterClass(PlatformWindowProc proc) {
    Log("RegisterClass");
    if (Fake.registerResult) Fake.windowProc = proc;
    return Fake.registerResult;
}
int PlatformUnregisterClass() {
    Log("UnregisterClass");
    return Fake.unregisterResult;
}

int PlatformChangeDisplayMode(int width, int height, int bits) {
    Log("ChangeDisplayMode " + std::to_string(width) + "x" + std::to_string(height) + "x" +
        std::to_string(bits));
    if (Fake.displayModeResult == V_DISP_CHANGE_SUCCESSFUL) Fake.displayModeChanged = true;
    return Fake.displayModeResult;
}
void PlatformRestoreDisplayMode() {
    Log("RestoreDisplayMode");
    Fake.displayModeChanged = false;
}

PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat* format) {
    Log(std::string("CreateWindow ") + (style == STYLE_FULLSCREEN ? "fullscreen" : "windowed"));
    Fake.lastTitle = title;
    Fake.lastStyle = style;
    Fake.lastClientWidth = clientWidth;
    Fake.lastClientHeight = clientHeight;
    Fake.lastFormat = *format;
    return Fake.createWindowFails ? nullptr : FakeWindow();
}
void PlatformShowWindow(PlatformWindow*) { Log("ShowWindow"); }
void PlatformSetForegroundWindow(PlatformWindow*) { Log("SetForegroundWindow"); }
void PlatformSetFocus(PlatformWindow*) { Log("SetFocus"); }
int PlatformDestroyWindow(PlatformWindow*) {
    Log("DestroyWindow");
    return Fake.destroyWindowResult;
}
void PlatformGetClientSize(PlatformWindow*, int* width, int* height) {
    Log("GetClientSize");
    *width = Fake.clientWidth;
    *height = Fake.clientHeight;
}

PlatformDevice* PlatformGetDevice(PlatformWindow*) {
    Log("GetDevice");
    return Fake.getDeviceFails ? nullptr : FakeDevice();
}
int PlatformReleaseDevice(PlatformWindow*, PlatformDevice*) {
    Log("ReleaseDevice");
    return Fake.releaseDeviceResult;
}
int PlatformChoosePixelFormat(PlatformDevice*, const PlatformPixelFormat*) {
    Log("ChoosePixelFormat");
    return Fake.choosePixelFormatResult;
}
int PlatformSetPixelFormat(PlatformDevice*, int, const PlatformPixelFormat*) {
    Log("SetPixelFormat");
    return Fake.setPixelFormatResult;
}

PlatformContext* PlatformCreateContext(PlatformDevice*) {
    Log("CreateContext");
    return Fake.createContextFails ? nullptr : FakeContext();
}
int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context) {
    if (!device && !context) {
        Log("MakeCurrent null");
        if (Fake.releaseCurrentResult) Fake.contextCurrent = false;
        return Fake.releaseCurrentResult;
    }
    Log("MakeCurrent");
    if (Fake.makeCurrentResult) Fake.contextCurrent = true;
    return Fake.makeCurrentResult;
}
int PlatformDeleteContext(PlatformContext*) {
    Log("DeleteContext");
    return Fake.deleteContextResult;
}
void PlatformSwapBuffers(PlatformDevice*) {
    Fake.swaps++;
    if (Fake.onSwap) Fake.onSwap();
}

int PlatformPeekMessage(PlatformMessage* message) {
    if (Fake.queue.empty()) return 0;
    *message = Fake.queue.front();
    Fake.queue.pop_front();
    return 1;
}
intptr_t PlatformDispatchMessage(const PlatformMessage* message) {
    if (!Fake.windowProc) return 0;
    return Fake.windowProc(message->window, message->message, message->wParam, message->lParam);
}
intptr_t PlatformDefWindowProc(PlatformWindow*, unsigned message, uintptr_t, intptr_t) {
    Log("DefWindowProc " + std::to_string(message));
    return 0;
}
void PlatformPostQuitMessage(int exitCode) {
    Log("PostQuitMessage " + std::to_string(exitCode));
    Fake.queue.push_back(PlatformMessage{nullptr, V_WM_QUIT, uintptr_t(exitCode), 0});
}

void PlatformShowCursor(int show) {
    Log(show ? "ShowCursor 1" : "ShowCursor 0");
    Fake.cursorShown += show ? 1 : -1;
}
int PlatformGetCursorPos(int32_t* x, int32_t* y) {
    if (Fake.cursorReadFails) return 0;
    *x = Fake.cursorX;
    *y = Fake.cursorY;
    return 1;
}
int PlatformSetCursorPos(int32_t x, int32_t y) {
    Log("SetCursorPos " + std::to_string(x) + "," + std::to_string(y));
    Fake.cursorX = x;
    Fake.cursorY = y;
    return 1;
}

int PlatformQueryPerformanceFrequency(int64_t* frequency) {
    *frequency = Fake.counterFrequency;
    return Fake.counterFrequency != 0;
}
int PlatformQueryPerformanceCounter(int64_t* count) {
    *count = Fake.counter;
    return Fake.counterFrequency != 0;
}
uint32_t PlatformTimeGetTime() { return Fake.millis; }
